/*
 * Sends the player to the Facebook login or, when closed, opens TradePopup, and stores the
 * player's tick under kForbiddenKey.
 */
#include "View/Dlg/Facebook/QVFbRewardLayer.h"

#include "Scene/Sprite.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/TradePopup/TradePopup.h"

namespace Tolvane {

QVFbRewardLayer::QVFbRewardLayer() : SharedDialog("fbReward2.ccbi", "QVFbRewardLayer", PopupTag::kFbReward) {}

QVFbRewardLayer::~QVFbRewardLayer() = default;

void QVFbRewardLayer::bind(LayoutBindings& layout) {
    layout.member("m_forbidOKSp", m_forbidTick);
    layout.button("onforbidClick", this, &QVFbRewardLayer::onforbidClick);
    layout.button("onFbLoginRewardClick", this, [] { QVUtilies::fbLogin(); });
    layout.button("onClosedClick", this, [] { TradePopup::shared()->open(); });
}

void QVFbRewardLayer::onforbidClick() {
    m_forbidTick->setVisible(!m_forbidTick->isVisible());
    // The tick's visibility serves as the state of the check box: it is flipped first, then saved
    // as 1 if it now shows and 0 if not.
    QVStaticData::shared()->setInt(kForbiddenKey, m_forbidTick->isVisible() ? 1 : 0);
}

}  // namespace Tolvane
