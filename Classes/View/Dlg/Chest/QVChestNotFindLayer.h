#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// Says that the herding dog has found no chest.
class QVChestNotFindLayer : public SharedDialog<QVChestNotFindLayer> {
public:
    QVChestNotFindLayer() : SharedDialog("chestNotFindLayer.ccbi", "QVChestNotFindLayer", PopupTag::kChestNotFound) {}

private:
    void bind(LayoutBindings& layout) override {
        layout.button("onClose", this, &QVChestNotFindLayer::onCloseButtonClick);
    }
};

}  // namespace Tolvane
