/*
 * Shows a popup with a title and two texts about the herding dog and plays its sound; the layout
 * supplies the labels, and the texts are filled in when the dialog becomes active.
 */
#include "View/Dlg/HerdingDog/QVHerdingDogLayer.h"

#include "Controller/QVAudioEngine.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/PopupTag.h"

namespace Tolvane {

QVHerdingDogLayer::QVHerdingDogLayer()
    : SharedDialog("HerdingDogLayer.ccbi", "QVHerdingDogLayer", PopupTag::kHerdingDog) {}

QVHerdingDogLayer::~QVHerdingDogLayer() = default;

void QVHerdingDogLayer::bind(LayoutBindings& layout) {
    layout.member("m_ShepherdDogTitle", m_title);
    layout.member("m_ShepherdDogInfo1", m_info1);
    layout.member("m_ShepherdDogInfo2", m_info2);
    layout.button("onClose", this, &QVHerdingDogLayer::onCloseButtonClick);
}

// Uses the labels from bind(), so it must run after it. The sound plays again with each
// activation.
void QVHerdingDogLayer::onActive() {
    UIUtil::fitlabelForHeight(m_title, localized("ShepherdDogTitle"));
    UIUtil::fitlabelForHeight(m_info1, localized("ShepherdDogInfo1"));
    UIUtil::fitlabelForHeight(m_info2, localized("ShepherdDogInfo2"));
    QVAudioEngine::shared()->playEffect("HerdingDog");
}

}  // namespace Tolvane
