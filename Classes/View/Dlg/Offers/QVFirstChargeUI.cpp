#include "View/Dlg/Offers/QVFirstChargeUI.h"

#include "Model/QVGameSession.h"
#include "Text/Label.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

QVFirstChargeUI::QVFirstChargeUI()
    : TickingDialog("firstChargeUI.ccbi", "QVFirstChargeUI", PopupTag::kFirstCharge, "FirstChargeUI") {}

int QVFirstChargeUI::GetLeftTime() {
    return gameSession()->rechargeStart;
}

std::string QVFirstChargeUI::getLeftTime() {
    return localized("SpecialLbTime") + CommUtil::getClockTime(secondsUntil(GetLeftTime()));
}

void QVFirstChargeUI::bind(LayoutBindings& layout) {
    layout.member("m_infoTxt", m_info);
    layout.member("m_timeTxt", m_countdown);
    layout.member("m_rechargeBtn", m_rechargeButton);
    layout.button("onRechargeBtnBtn", this, &QVFirstChargeUI::onRechargeBtnBtn);
    layout.button("onCloseBtn", this, &QVFirstChargeUI::onCloseButtonClick);
}

void QVFirstChargeUI::initialize() {
    UIUtil::setButtonTitle(m_rechargeButton, localized("BuyNow"), 0.9f, 0.75f, false, true);
}

// The offer is read again at every show: a new login may have brought another. Its text wraps in a box made for
// three lines, at its full size.
void QVFirstChargeUI::onActive() {
    const QVGameSession& offer = *gameSession();
    m_info->setString(localized("firstRechargeInfo", offer.rechargeValue, offer.rechargeRewardcount,
                                localized(offer.rechargeRewarditem)));
    onGameTick();
    startTicking();
}

void QVFirstChargeUI::onGameTick() {
    m_countdown->setString(getLeftTime());
}

void QVFirstChargeUI::onRechargeBtnBtn() {
    QVGameController::shared()->statAction("click_frc1");
    RechargeLayer::showCash();
}

}  // namespace Tolvane
