#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;

// Lists the goods that an action lacks and offers them for cash, or warns of using up a seed.
class QVWarnLayer : public SharedDialog<QVWarnLayer> {
public:
    void show([[maybe_unused]] QVIsoEntity* view, [[maybe_unused]] Dictionary* items, [[maybe_unused]] bool canBuy,
              [[maybe_unused]] bool overOpenDialog) {
        NOT_BUILT();
    }
};

}  // namespace Tolvane
