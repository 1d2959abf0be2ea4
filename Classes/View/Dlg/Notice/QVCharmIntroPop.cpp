/*
 * Shows one localized text, fitted to the label's height on each activation, and closes through
 * the inherited close handler.
 */
#include "View/Dlg/Notice/QVCharmIntroPop.h"

#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"

namespace Tolvane {

QVCharmIntroPop::QVCharmIntroPop() : SharedDialog("charmIntroPop.ccbi", "QVCharmIntroPop", PopupTag::kCharmIntro) {}

void QVCharmIntroPop::bind(LayoutBindings& layout) {
    layout.member("charmPopTitle", m_textLabel);
    layout.button("onClose", this, &GameUIFactory::onCloseButtonClick);
}

void QVCharmIntroPop::onActive() {
    UIUtil::fitlabelForHeight(m_textLabel, localized("charmIntroTf"));
}

}  // namespace Tolvane
