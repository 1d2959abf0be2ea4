#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoNewAnimalHouse;

// The zoo house's dialog: its animals, and its upgrade.
class NewAniLayer : public SharedDialog<NewAniLayer> {
public:
    void open() { NOT_BUILT(); }
    void setBuilding(QVIsoNewAnimalHouse*) { NOT_BUILT(); }
};

}  // namespace Tolvane
