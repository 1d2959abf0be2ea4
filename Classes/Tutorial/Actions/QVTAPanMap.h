#pragma once

#include <optional>

#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "panMap:place" or "panMap:itemId" closes the current popup and brings its target to the middle of the window.
class QVTAPanMap : public QVTAction {
public:
    void enterAction() override;

private:
    struct Pan {
        Point target;  // on the stage
        float seconds = 0;
    };

    // None when there is no such item on the map.
    std::optional<Pan> getTargetPos();

    GridPoint m_lastPlace;
};

}  // namespace Tolvane
