#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;

// A letter with a reward from the game's team.
class EnvelopeLayer : public SharedDialog<EnvelopeLayer> {
public:
    void open() { NOT_BUILT(); }
    EnvelopeLayer* setBuilding(QVIsoEntity*) {
        NOT_BUILT();
        return this;
    }
};

}  // namespace Tolvane
