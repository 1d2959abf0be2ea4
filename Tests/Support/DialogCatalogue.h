#pragma once

#include <span>

#include "Support/GameDriver.h"

namespace support {

// One dialog of the game, or one page of it, and the way to it on a farm that has something to show there.
struct DialogSample {
    std::string name;
    void (*opener)(GameDriver&);
    GameDriver::Texts buttons = {};            // pressed in turn once it is open
    void (*edit)(server::Account&) = nullptr;  // for what the common farm cannot have at the same time

    // Leaves the dialog on screen, and settled.
    void open(GameDriver& game) const;
};

// Every dialog, tab and page. A new dialog gets its row here.
std::span<const DialogSample> dialogCatalogue();

// Starts the game in the language and window of `from`, and hands over each sample whose name contains `wanted`, with
// nothing open and the farm ready for its open().
void forEachDialog(GameDriver& game, const Start& from, const std::string& wanted,
                   const std::function<void(const DialogSample&)>& visit);

}  // namespace support
