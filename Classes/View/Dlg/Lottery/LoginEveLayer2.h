#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVIsoEntity;

// The lottery wheel.
class LoginEveLayer2 : public SharedDialog<LoginEveLayer2> {
public:
    void open() { NOT_BUILT(); }
    void setQVIsoEntity(QVIsoEntity*) { NOT_BUILT(); }
};

}  // namespace Tolvane
