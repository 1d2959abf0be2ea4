#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The settings: sound, language, help and accounts.
class QVSettingLayer : public SharedDialog<QVSettingLayer> {
public:
    void open() { NOT_BUILT(); }
};

}  // namespace Tolvane
