// What a tap on a fixed building opens.

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVActivityManager.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVGiftController.h"
#include "Controller/QVNpcManager.h"
#include "Controller/QVPeddlersManager.h"
#include "Controller/QVTrainManager.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetResult.h"
#include "Scene/Sprite.h"
#include "Tutorial/QVTAConfig.h"
#include "Tutorial/QVTAManager.h"
#include "Tutorial/QVTANewManager.h"
#include "Util/NotifyUtil.h"
#include "Util/OrderUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/QVUtilies.h"
#include "View/Dlg/Achievement/AchievementLayer.h"
#include "View/Dlg/Activity/QVWorShipLayer.h"
#include "View/Dlg/Envelope/EnvelopeLayer.h"
#include "View/Dlg/Facebook/FBShareActivityLayer.h"
#include "View/Dlg/Facebook/QVFbRewardLayer.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "View/Dlg/GlobalActivity/GlobalActivityLayer.h"
#include "View/Dlg/Lottery/LoginEveLayer2.h"
#include "View/Dlg/Mail/QVNewMailLayer.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/OrderCar/OrderCarLayer.h"
#include "View/Dlg/RainbowHorse/RainBowHorseLayer.h"
#include "View/Dlg/RainbowHorse/RainBowHorseLayer2.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "View/Dlg/TrainOrder/QVNextTrainOrderLayer.h"
#include "View/Dlg/TrainOrder/QVTrainOrderLayer.h"
#include "View/Dlg/TrainOrder/QVTrainOrderUtil.h"
#include "View/Dlg/TrainScore/TrainScoreUI.h"
#include "View/Iso/QVIsoTrain.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/ViewKit.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

// This is the neighbour's level, not the player's. A visitor must also pass the station's own gate
// of 18 in the table below.
constexpr int kLevelOfFriendsTrain = 17;
constexpr int kLastHorseHelperLevel = 10;
constexpr int kFreeGiftsTab = 103;

// A building without a row, such as the mail box, is open at any level. The lookup stops at the
// first matching row, so a second row for the same building would have no effect.
struct LevelGate {
    int itemId;
    int level;
    const char* introductionKey;
};
constexpr LevelGate kLevelGates[] = {
    {ItemId::kMarket, 5, "levelInfo_market"},       {ItemId::kHome, 5, "levelInfo_achieve"},
    {ItemId::kOrderBoard, 3, "levelInfo_orderCar"}, {ItemId::kNewspaper, 5, "levelInfo_news"},
    {ItemId::kPeddlerBox, 14, "levelInfo_peddler"}, {ItemId::kLottery, 5, "levelInfo_soltMachine"},
    {ItemId::kStation, 18, "levelInfo_train"},      {ItemId::kTrainRanking, 18, "levelInfo_trainRank"},
};

// The station case reads the neighbour, so call this only on a friend's farm, as onClick does. A
// neighbour at level 16 keeps the station shut to visitors, one at 17 opens it.
bool isOpenToVisitors(int itemId) {
    if (itemId == ItemId::kStation) return QVGameController::shared()->getNeighbor()->level >= kLevelOfFriendsTrain;
    return itemId == ItemId::kMarket || itemId == ItemId::kNewspaper;
}

// Tells the player, if so.
bool isLevelTooLowFor(int itemId) {
    const auto gate = std::ranges::find(kLevelGates, itemId, &LevelGate::itemId);
    // The market's gate holds on the own farm only: a player at level 3 is held back there but may
    // open a friend's market. The newspaper's gate of 5 holds on both farms.
    if (gate == std::end(kLevelGates) || (itemId == ItemId::kMarket && isOnFriendsFarm())) return false;
    return QVIsoEntity::levelCheck_function(gate->level, localized(gate->introductionKey));
}

// Runs before the level gate in onClick, so an arrow goes away even when the tap is then refused.
void tellTutorialsOfTap(int itemId) {
    if (itemId == ItemId::kOrderBoard) QVTANewManager::shared()->removeArrow();
    if (itemId == ItemId::kTrainRanking && gameSession()->trainGuide2 &&
        QVTAConfig::shared()->getActionState("train") == "3") {
        NotifyUtil::shared()->postText(Notification::kFeatureGuide, "clickTrain3");
        QVTAManager::shared()->removeArrow();
    }
}

void openMarket() {
    // The Facebook offer takes the place of the market only when all four conditions hold. One
    // that fails, such as being on a friend's farm, leads to the trade popup.
    const bool asksForFacebook = !isOnFriendsFarm() && !QVUtilies::fbIsLogin() &&
                                 QVStaticData::shared()->getInt("canOpenMarketFbShow") == 0 &&
                                 QVActivityManager::shared()->isCanShowFbRelated();
    asksForFacebook ? QVFbRewardLayer::shared()->open() : TradePopup::shared()->open();
}

// A missing train or model counts as out of service, which lets openStation use the train pointer
// without a test of its own once this returns true.
bool isInService(const QVIsoTrain* train) {
    if (!QVTrainManager::shared()->gethasTrain() || !train || !train->getModel()) return false;
    return !train->getModel()->isConstructing() && !train->getModel()->isConstructionComplete();
}

}  // namespace

void QVIsoUnmoveable::onClick() {
    // Both are needed further on: the bounce belongs to the picture, and openLottery reads the
    // model's position.
    if (!getSkinNode() || !getModel()) return;
    if (isOnFriendsFarm() && !isOpenToVisitors(getItemId())) return;
    if (!isOnFriendsFarm()) bounce();
    tellTutorialsOfTap(getItemId());
    if (!isLevelTooLowFor(getItemId())) openFeature();
}

void QVIsoUnmoveable::bounce() {
    // The flag is tested and set in one step, so a second tap during the bounce starts no second
    // animation. Without a sprite the test ends early and the flag stays as it was.
    if (!m_sprite || std::exchange(m_isBouncing, true)) return;
    // The two vertical scales multiply to 1 (1.2 times 1 / 1.2), so the sprite ends at the height
    // it began with. Changing one factor alone would make the building grow or shrink with each
    // tap.
    m_sprite->runAction(act::sequence({act::scaleBy(0.1f, 1, 1.2f), act::scaleBy(0.1f, 1, 1 / 1.2f),
                                       act::call(this, &QVIsoUnmoveable::stopIgnoreAction)}));
}

// Expects that onClick has already applied the visitor and level checks, since most cases open
// their dialog without asking again. An item that is not listed does nothing.
void QVIsoUnmoveable::openFeature() {
    switch (getItemId()) {
        case ItemId::kMarket: return openMarket();
        case ItemId::kHome: return AchievementLayer::shared()->setBuilding(this)->open();
        case ItemId::kOrderBoard: return openOrderBoard();
        case ItemId::kPeddlerBox: return QVPeddlersManager::shared()->onClick(this);
        case ItemId::kLottery: return openLottery();
        case ItemId::kStation: return openStation();
        case ItemId::kGiftBuilding: return openGiftBox();
        case ItemId::kSignInBox: return QVFreeGiftBoxLayer::shared()->setBuilding(this)->open();
        case ItemId::kMailBox: return QVNewMailLayer::shared()->open();
        case ItemId::kActivityBuilding: return GlobalActivityLayer::shared()->open();
        case ItemId::kShareBuilding: return FBShareActivityLayer::shared()->open();
        case ItemId::kWorshipBuilding: return QVWorShipLayer::shared()->open();
        case ItemId::kRainbowHorseBuilding: return openRainbowHorse();
        case ItemId::kNewspaper:
            _openMailbox();
            QVAudioEngine::shared()->playEffect("EmailClick");
            return;
        case ItemId::kTrainRanking:
            if (QVTrainOrderUtil::hasOrderData()) TrainScoreUI::shared()->setBuilding(this)->open();
            return;
        default: return;
    }
}

void QVIsoUnmoveable::openOrderBoard() {
    QVNpcManager* visitors = QVNpcManager::shared();
    // A visitor with a reward to give takes the tap before the orders do, unless it is already
    // leaving.
    if (visitors->getcanGetReward() && !visitors->getisLeaving()) return visitors->clickTruck();
    if (gameSession()->orders.empty()) return;
    OrderCarLayer::shared()->setbuilding(this);
    OrderCarLayer::shared()->open();
}

// This opens the newspaper, not the mail dialog; the mail box has its own case in openFeature.
void QVIsoUnmoveable::_openMailbox() {
    Newspaper::shared()->setbuilding(this);
    Newspaper::shared()->openNextListOrSaySo();
}

void QVIsoUnmoveable::openLottery() {
    // The hint is used up by the tap itself, even if the lottery has no data and only the
    // maintenance text appears.
    useUpHint(kLotteryUsed);
    if (gameSession()->getLotteryData()) {
        LoginEveLayer2::shared()->setQVIsoEntity(this);
        LoginEveLayer2::shared()->open();
    } else {
        QVShowScrollingText::showKey("maintenance", GridPoint{getModel()->iso_x, getModel()->iso_y}.getCCPoint());
    }
}

void QVIsoUnmoveable::openStation() {
    // Without order data the tap ends silently, before the train is looked at.
    if (!QVTrainOrderUtil::hasOrderData()) return;
    QVIsoTrain* train = QVTrainManager::shared()->gettrain();
    // This must come first, because it also catches a null train, which the branches below would
    // dereference.
    if (!isInService(train)) {
        QVShowScrollingText::showKey("needToRepairTrain");
    } else if (train->getIsMoving()) {
        return;
    } else if (QVTrainOrderUtil::isTrainLeaving()) {
        // A friend's train that is away takes no load; only its owner may call it back.
        if (isOnFriendsFarm()) return;
        // This dialog is created anew for each tap and shown through the popup manager, unlike the
        // shared layers used elsewhere here.
        auto* nextOrders = QVNextTrainOrderLayer::create();
        nextOrders->initData(train);
        QVPopupManager::shared()->showPopup(nextOrders);
    } else if (!isOnFriendsFarm() || QVTrainOrderUtil::needHelp()) {
        // On the own farm this opens whenever the train stands ready; on a friend's farm only if
        // the train needs help.
        QVTrainOrderLayer::shared()->initData(this, train);
        QVTrainOrderLayer::shared()->open();
    }
}

void QVIsoUnmoveable::openGiftBox() {
    // One tap serves one gift, in this order: gift card, envelope, free gifts. A player with a
    // gift card reward waiting reaches the envelope only at a later tap.
    if (gameSession()->getGiftCardReward()) {
        QVNpcManager::shared()->getGiftCardReward();
    } else if (gameSession()->getgodReward()) {
        EnvelopeLayer::shared()->setBuilding(this)->open();
    } else if (QVGiftController::shared()->canGetGift()) {
        QVNewMailLayer::shared()->open();
        QVNewMailLayer::shared()->jumpToTab(kFreeGiftsTab);
    }
}

void QVIsoUnmoveable::openRainbowHorse() {
    useUpHint(kHorseUsed);
    // Missing horse data counts as not having helped. A player at level 10 who has not helped gets
    // the second layer; at level 11, or after helping, the first one opens.
    const bool hasHelped = Dictionary::orEmpty(gameSession()->getRainbowHorseData()).intValue("helpData") != 0;
    if (hasHelped || activePlayer()->level > kLastHorseHelperLevel) return RainBowHorseLayer::shared()->open();
    RainBowHorseLayer2::shared()->setBuilding(this);
    RainBowHorseLayer2::shared()->open();
}

// Completes the truck order without cash; buyNeedSourceBack is the same step paid with cash. Both
// ignore buildings they do not know.
void QVIsoUnmoveable::useLastSeedBack() {
    if (getItemId() == ItemId::kOrderBoard) completeTruckOrder(false);
}

void QVIsoUnmoveable::buyNeedSourceBack() {
    if (getItemId() == ItemId::kOrderBoard) completeTruckOrder(true);
    if (getItemId() == ItemId::kStation) QVTrainOrderUtil::shared()->loadCargo(true);
}

void QVIsoUnmoveable::completeTruckOrder(bool useCash) {
    OrderUtil::doCompleteAction(Callback::create(this, &QVIsoUnmoveable::orderFinish), useCash);
    // The truck leaves at once, without waiting for the server; the reply reaches orderFinish
    // later.
    QVNpcManager::shared()->truckLeave();
}

void QVIsoUnmoveable::orderFinish(QVNetResult* result) {
    OrderUtil::finishBack(result);
}

}  // namespace Tolvane
