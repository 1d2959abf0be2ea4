#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoNewAnimal;
class QVNewAnimal;

// Chooses a mate for a zoo animal.
class QVNewAnimalChooseLayer : public SharedDialog<QVNewAnimalChooseLayer> {
public:
    void open() { NOT_BUILT(); }
    void setPetData(QVIsoNewAnimal* /*asking*/, const std::vector<RefPtr<QVNewAnimal>>& /*mates*/) { NOT_BUILT(); }
};

}  // namespace Tolvane
