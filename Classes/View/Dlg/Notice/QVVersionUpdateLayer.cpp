/*
 * Fills the update dialog's three labels on activation and answers OK with the app's rating call,
 * while cancel and close share the inherited close handler.
 */
#include "View/Dlg/Notice/QVVersionUpdateLayer.h"

#include "Ext/QVDevice.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"

namespace Tolvane {

QVVersionUpdateLayer::QVVersionUpdateLayer()
    : SharedDialog("versionUpdateLayer.ccbi", "QVVersionUpdateLayer", PopupTag::kVersionUpdate) {}

void QVVersionUpdateLayer::bind(LayoutBindings& layout) {
    layout.member("infoTF", m_infoLabel);
    layout.member("okText", m_okLabel);
    layout.member("canelText", m_cancelLabel);
    layout.button("onOkClick", this, &QVVersionUpdateLayer::onOkBtnclick);
    layout.button("onCancelClick", this, &GameUIFactory::onCloseButtonClick);
    layout.button("onCloseClick", this, &GameUIFactory::onCloseButtonClick);
}

void QVVersionUpdateLayer::onActive() {
    // Translations differ in length, so each text is fitted to the height of its label.
    UIUtil::fitlabelForHeight(m_infoLabel, localized("versionUpdateInfo"));
    UIUtil::fitlabelForHeight(m_okLabel, localized("marketPopupConfirm"));
    UIUtil::fitlabelForHeight(m_cancelLabel, localized("cancel"));
}

void QVVersionUpdateLayer::onOkBtnclick() {
    // There is no close() in this handler, so it does not itself take the dialog down.
    QVDevice::rateApp();
}

}  // namespace Tolvane
