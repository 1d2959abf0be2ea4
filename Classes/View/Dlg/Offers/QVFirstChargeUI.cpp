#include "View/Dlg/Offers/QVFirstChargeUI.h"

#include "Model/QVGameSession.h"
#include "Text/Label.h"
#include "View/Dlg/Recharge/RechargeLayer.h"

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
    layout.button("onRechargeBtnBtn", this, &QVFirstChargeUI::onRechargeBtnBtn);
    layout.button("onCloseBtn", this, &QVFirstChargeUI::onCloseButtonClick);
}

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
