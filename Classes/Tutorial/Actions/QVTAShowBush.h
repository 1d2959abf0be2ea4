#pragma once

#include "Tutorial/QVTAction.h"

namespace Tolvane {

// "showBush:Come" walks the neighbour up the driveway, and "showBush:Exit" down it again.
class QVTAShowBush : public OncePerArgument {
public:
    void enterAction() override;

private:
    void walkIn();
    void postNotify();
    void removeNpc();
};

}  // namespace Tolvane
