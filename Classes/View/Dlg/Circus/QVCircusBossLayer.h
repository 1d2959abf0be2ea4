/*
 * Declares a small shared dialog that names its layout and popup tag and adds only button
 * bindings.
 */
#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The circus owner's introduction.
class QVCircusBossLayer : public SharedDialog<QVCircusBossLayer> {
public:
    QVCircusBossLayer() : SharedDialog("circusBossLayer.ccbi", "QVCircusBossLayer", PopupTag::kCircusBoss) {}

private:
    void bind(LayoutBindings& layout) override;
};

}  // namespace Tolvane
