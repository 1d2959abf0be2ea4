/*
 * Wires the introduction's two buttons: one opens the circus dialog, the other closes this dialog.
 */
#include "View/Dlg/Circus/QVCircusBossLayer.h"

#include "View/Dlg/Circus/QVCircusLayer.h"

namespace Tolvane {

void QVCircusBossLayer::bind(LayoutBindings& layout) {
    layout.button("onOkBtnclick", this, [] { QVCircusLayer::shared()->open(); });
    layout.button("onCalBtnclick", this, &QVCircusBossLayer::onCloseButtonClick);
}

}  // namespace Tolvane
