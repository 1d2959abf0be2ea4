// What the HUD's buttons open.

#include "Action/Actions.h"
#include "Controller/QVActivityManager.h"
#include "Controller/QVGameController.h"
#include "Ext/QVViewport.h"
#include "Model/ItemId.h"
#include "SNS/SNSAmountChannels.h"
#include "Tutorial/BushVisit.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/NotifyUtil.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Activity/QVGuideActivityLayer.h"
#include "View/Dlg/Activity/QVNextDayLoginLayer.h"
#include "View/Dlg/Facebook/QVFansActivity.h"
#include "View/Dlg/Friend/FriendLayer.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Gui/GuiWidgets.h"
#include "View/Dlg/HerdingDog/QVHerdingDogLayer.h"
#include "View/Dlg/Notice/QVCharmIntroPop.h"
#include "View/Dlg/Offers/CashDiscountUI.h"
#include "View/Dlg/Offers/QVBuyGiftBagLayer.h"
#include "View/Dlg/Offers/QVDiscountLayer.h"
#include "View/Dlg/Offers/QVEnergyBuyLayer.h"
#include "View/Dlg/Offers/QVFirstChargeUI.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Setting/QVRenameFarmLayer.h"
#include "View/Dlg/Setting/QVSettingLayer.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/Storage/QVTicketLayer.h"
#include "View/Dlg/Storage/StorageLayer.h"

namespace Tolvane {
namespace {

// Connects the layout's button names to handlers, which mostly report the click, stop the button's
// pulse and open a shared dialog through this helper. bindButtons() runs while the layout is being
// bound, and its handlers reach m_ui only when pressed. The shop and the friend bar are opened
// first and then slid up from the bottom edge, since the slide needs the node that opening gives
// them. Going home from a visit may first close a tutorial stage, whose state Gui::doOnGameTick()
// picks up.
template <class Dialog>
void openDialog() {
    Dialog::shared()->open();
}

// A bar starts with that share of its height below the window, and stops `overlap` points short of its bottom edge.
void slideUp(const QVPopup* bar, float hiddenShare, float overlap) {
    Node* layout = bar->getNode();
    if (!layout || !layout->getParent()) return;
    // For a shop bar 200 high, a share of 0.5 and an overlap of 10, it starts at -100, rises by 90
    // and rests at -10. The friend bar, with 1 and 5, would start at -200 and rest at -5.
    const float depth = hiddenShare * layout->getContentSize().height;
    // The move is relative, so one still running from an earlier press would add its distance to
    // the new one.
    layout->stopAllActions();
    layout->setPosition(0, -depth);
    layout->runAction(act::easeBackOut(act::moveBy(0.3f, {0, depth - overlap})));
}

void leaveBushForTutorial() {
    const std::string stage = QVStaticData::shared()->getVisitBush();
    // Outside these two stages going home has nothing to do with the tutorial, and the
    // notification, the highlight and the map's zoom are left alone.
    if (stage != "closeTradeShop" && stage != BushVisit::kArrived) return;
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, BushVisit::kGoingHome);
    QVStaticData::shared()->setVisitBush(BushVisit::kGoingHome);
    QVTAConfig::shared()->setAction("Gui,0");
    QVGameController::shared()->getMapViewport()->zoomToSmooth(QVViewport::getResolutionRate(), 0);
}

}  // namespace

void Gui::bindButtons(LayoutBindings& layout) {
    layout.button("onShopBtn", this, &Gui::onShopBtn);
    layout.button("onFriendBtn", this, &Gui::onFriendBtn);
    layout.button("onGoHomeBtn", this, &Gui::onGoHomeBtn);
    layout.button("onVisitFriendClick", this, &Gui::onVisitFriendClick);
    layout.button("onUpgradeBtnClick", this, &Gui::onUpgradeBtnClick);

    const auto on = [&](const char* name, std::function<void()> handler) {
        layout.button(name, this, std::move(handler));
    };
    on("onTicketBtn", openDialog<QVTicketLayer>);
    on("onSettingsClick", openDialog<QVSettingLayer>);
    on("onfansLikeBtn", openDialog<QVFansActivity>);
    on("onGuideActBtn", openDialog<QVGuideActivityLayer>);
    on("onMiCenterBtnClick", [] { SNSAndroidMiChannel::shared()->showMiCenter(); });
    on("onFarmInfoBtn", [] {});
    // On a visit the portrait is the friend's, drawn by showHeadImg(), so a tap on it must not
    // offer to rename the player's own farm.
    on("onHeadImgClicked", [] {
        if (!QVGameController::shared()->isVisitFriendHome()) openDialog<QVRenameFarmLayer>();
    });
    on("onAddCoinBtn", [] {
        reportClick("chongzhi-coin");
        RechargeLayer::showCoin();
    });
    on("onAddPointBtn", [this] {
        reportClick("chongzhi-point");
        // Ends the pulse that updateFirstRechargeBtn() started on this button.
        calmDown(m_ui->addCashButton);
        RechargeLayer::showCash();
    });
    on("onEnergyAddClick", [] {
        reportClick("tili");
        openDialog<QVEnergyBuyLayer>();
    });
    on("onUpdateEnergyClick", [this] {
        // Hides the reminder and also stops its countdown, which would otherwise go on behind the
        // dialog.
        remindLayerCB(m_ui->energyReminder);
        openDialog<QVEnergyBuyLayer>();
    });
    on("onCharmIntroBtnClick", [] {
        reportClick("meilizhi");
        openDialog<QVCharmIntroPop>();
    });
    on("onCashDiscountBtn", [] {
        // A press passes true to both activities, where the refresh in updateCashDiscount() passes
        // false.
        QVActivityManager::shared()->doCashDiscountAct(true);
        QVActivityManager::shared()->doCashDiscountActNew(true);
        openDialog<CashDiscountUI>();
    });
    on("onfirstChargeBtnBtn", [this] {
        m_ui->firstRechargeButton->stopAllActions();
        openDialog<QVFirstChargeUI>();
    });
    on("onSpecialActTwoClick", [this] {
        m_ui->specialOfferButton->stopAllActions();
        openDialog<QVDiscountLayer>();
    });
    on("onBuyGiftBagBtn", [this] {
        // The pulse returns with the next showBuyGiftBagBtn(true).
        m_ui->giftBagButton->stopAllActions();
        openDialog<QVBuyGiftBagLayer>();
    });
}

void Gui::onShopBtn() {
    reportClick("shangdian");
    // Other code calls this too, perhaps before the layout is read, hence the test that the bound
    // handlers do without.
    if (m_ui) calmDown(m_ui->shopButton);
    openDialog<ShopUI>();
    slideUp(ShopUI::shared(), 0.5f, 10);
}

void Gui::onFriendBtn() {
    reportClick("haoyou");
    FriendLayer* bar = FriendLayer::shared();
    bar->open();
    bar->setFriendBtnEnabled(bar->getIsFriendTab());
    slideUp(bar, 1, 5);
}

void Gui::onGoHomeBtn() {
    reportClick("huijia");
    // The tutorial step uses the map's viewport, so it comes before the world is loaded again. At
    // home the button's action is just the reload.
    if (QVGameController::shared()->isVisitFriendHome()) leaveBushForTutorial();
    QVGameController::shared()->loadWorld();
}

void Gui::onUpgradeBtnClick() {
    // The strip's last storage decides the page: the material storage opens its own, and any other
    // value, including the 0 from before the first strip, opens the seed storage's. A train score
    // leaves the id as it was.
    StorageLayer::openUpgradePage(m_stripStorageId == ItemId::kMaterialStorage ? m_stripStorageId
                                                                               : ItemId::kSeedStorage);
}

void Gui::onNextDayBtnclick() {
    openDialog<QVNextDayLoginLayer>();
}

void Gui::onHerdingDogBtnClick() {
    openDialog<QVHerdingDogLayer>();
}

}  // namespace Tolvane
