#pragma once

#include <string>
#include <vector>

namespace Tolvane {

// What dragging a tool out of the tool menu does.
enum class ToolKind {
    Item = 0,  // a seed, a recipe or a clearing tool
    HarvestField = 1,
    HarvestPasture = 2,
    FeedPasture = 3,
    HarvestFruit = 4,
    Revive = 5,
    Horn = 6,
    Steal = 8,
    Whistle = 9,
    Rotate = 11,
    Store = 13,
    MonkeyNet = 14,
    Catch = 15,
    Caress = 17,
    Mate = 18,
    FeedZooAnimal = 20,
};

// One button of the tool menu.
struct ActionTool {
    std::string id;  // an item id, or the name of the tool's picture
    ToolKind kind = ToolKind::Item;

    bool operator==(const ActionTool&) const = default;
};

// What a map view offers in the tool menu.
struct ActionTools {
    std::vector<ActionTool> usable = {};
    std::vector<ActionTool> locked = {};  // at most one: the next thing to unlock, shown greyed
};

}  // namespace Tolvane
