#pragma once

#include "Prelude.h"

namespace Tolvane {

// A letter from a player whom this one has helped.
struct ThanksLetter {
    static constexpr int kTexts = 6;

    // Those that wait in the session, day after day. The first five of a day bring a gift card.
    static std::vector<ThanksLetter> received();
    // One of the texts, by any number that is not negative.
    static std::string text(int number);

    std::string gameuid;
    bool hascard = false;
};

}  // namespace Tolvane
