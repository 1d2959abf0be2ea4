#pragma once

#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "showNpc:place" or "showNpc:itemId" puts the newbie tutorial's guide there. "showNpc:Exit" takes her away, which
// ends the tutorial.
class QVTAShowNpc : public OncePerArgument {
public:
    void enterAction() override;

private:
    struct Place {
        std::string_view name;
        GridPoint cell;
        float facing = 1;
    };

    Place initPos();
};

}  // namespace Tolvane
