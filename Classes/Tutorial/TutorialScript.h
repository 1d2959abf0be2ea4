#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Tolvane {

// One row of a tutorial's script.
struct TutorialStep {
    // So many steps directly before and after this one.
    struct Reach {
        int before = 0;
        int after = 0;
    };

    std::string_view verb() const { return action.substr(0, action.find(':')); }

    std::string_view action;        // "verb:argument", performed in every frame while the step is current
    std::string_view message = {};  // counts once for the step whenever it is posted; also the step's name
    int count = 1;                  // how many counts finish it
    // The steps that only lead up to this one and tidy up after it; a player who has done it needs none of them.
    std::optional<Reach> relation = {};
    bool isAutomatic = false;         // counts itself in every frame
    std::optional<Reach> skips = {};  // finished as soon as this step is current
};

// A step's number is its row.
using TutorialScript = std::span<const TutorialStep>;

TutorialScript newbieScript();
TutorialScript featureGuideScript();

}  // namespace Tolvane
