/*
 * Keeps the peddler's data, derives his state from it and runs his errands. The dialogs' choices
 * set him off as busy, his view then calls sendCommandAction to send the search or purchase, and
 * the reply updates the data and lets comeBack turn him round once his walk has ended as well.
 * setPeddlerState has to follow a change of the data, since onClick picks its dialog by the stored
 * state. A tick watches for the end of a rest or of the service, and a farm stay is bracketed by
 * start and stop, which leaves the data in place.
 */
#include "Controller/QVPeddlersManager.h"

#include "Controller/QVGameController.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/QVPlayerNpc.h"
#include "Net/QVNetCommand.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Peddler/PeddlerChooseUI.h"
#include "View/Dlg/Peddler/PeddlersBackUI.h"
#include "View/Dlg/Peddler/PeddlersBeginUI.h"
#include "View/Dlg/Peddler/PeddlersBuyTimesUI.h"
#include "View/Dlg/Peddler/PeddlersRestUI.h"
#include "View/Dlg/Peddler/QVPeddlerIntroLayer.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {
namespace {

// He appears from level 5, but taps are stopped by the level check until 14, so in between he is
// only to be seen.
constexpr int kArrivalLevel = 5;
constexpr int kServiceLevel = 14;
constexpr int kPeddlerItemId = 4;
constexpr GridPoint kHomeCell{23, 6};
constexpr char kReminder[] = "tomReady";

// The keys of the data.
constexpr char kRestStart[] = "perUseTime";
// Holds the moment the service ends, whereas "perUseTime" holds the moment a rest began and needs
// kRestSeconds added.
constexpr char kServiceEnd[] = "serviceTime";
constexpr char kOffers[] = "selectItem";
// At most one entry, item id to count, when filled by onBought; an empty dictionary means that
// nothing waits at the stall.
constexpr char kBatch[] = "finalItem";

QVNetCommand* errand(const char* method) {
    return QVNetCommand::create("ExpressCommand")->add("method", method);
}

// Used for activation and for declining the offers; the other errands are sent without the resend
// flag.
void sendResendable(QVNetCommand* command) {
    command->setCanResend(true);
    command->send();
}

// The server's lists arrive as dictionaries.
Array* listOf(const Dictionary& records) {
    Array* list = Array::create();
    for (Dictionary* record : records.dictionaries()) list->add(record);
    return list;
}

void refreshStall() {
    NotifyUtil::shared()->postNotification(Notification::kPeddlersBox);
}

}  // namespace

bool QVPeddlersManager::init() {
    NotifyUtil::shared()->addObserver(this, &QVPeddlersManager::forgetAccount, Notification::kSessionReplaced);
    return true;
}

// Dropping the data matters most: start asks the session for it only when none is held, and would
// otherwise go on with the previous account's.
void QVPeddlersManager::forgetAccount() {
    m_data.reset();
    m_state.clear();
    m_isActivated = false;
}

void QVPeddlersManager::start() {
    if (activePlayer()->level < kArrivalLevel) return;
    if (!m_data) m_data = gameSession()->getPeddlersData();
    // getOffers reads an array, so offers that came as a dictionary are converted before the state
    // is derived from them.
    if (const Dictionary* offers = data().dictionary(kOffers)) m_data->set(kOffers, listOf(*offers));
    m_isActivated = true;
    refreshStall();
    setPeddlerState();
    addPeddlersNpc();
    startTicking();
    // Without data the service end reads as 0 and the state comes out as kClose. Lowering the flag
    // makes onClick open the begin dialog instead of the one that sells service days.
    if (!m_data) m_isActivated = false;
}

void QVPeddlersManager::stop() {
    m_building.reset();
    m_peddler.reset();
    stopTicking();
}

void QVPeddlersManager::setBuilding(QVIsoEntity* building) {
    m_building = building;
}

void QVPeddlersManager::addPeddlersNpc() {
    // One peddler at a time, and none on a friend's farm.
    if (m_peddler || QVGameController::shared()->isVisitFriendHome()) return;
    auto* record = make<QVPlayerNpc>();
    record->setbaseCacheKey("Peddler");
    record->setType(NpcType::kPeddler);
    record->itemid = kPeddlerItemId;
    record->iso_x = kHomeCell.x;
    record->iso_y = kHomeCell.y;
    record->setassetposinfo(Dictionary::create());
    record->getassetposinfo()->setText("idle", "0,60,0,0");
    record->setBuildingState(QVEntity::BuildingState::ConstructionComplete);

    m_peddler = QVIsoPlayerNpc::create();
    m_peddler->initData(record);
    m_peddler->_initSkin();
    QVGameController::shared()->addToIsoStageLayer(m_peddler, 0, true);
}

void QVPeddlersManager::startTicking() {
    Scheduler::shared()->schedule(this, &QVPeddlersManager::onTick, 1);
}

void QVPeddlersManager::stopTicking() {
    Scheduler::shared()->unschedule(this, &QVPeddlersManager::onTick);
}

void QVPeddlersManager::onTick() {
    // While he rests within his service time there is nothing to change yet. With a rest begun at
    // 1000, it ends at 8200, and the first tick from then on passes this line.
    if (isCool() && isAtService()) return;
    // During an errand the state must stay kBusy until the reply comes, as deriving it here would
    // overwrite it. The tick then stops only when rest and service are both over.
    if (m_state != PeddlerState::kBusy) {
        setPeddlerState();
        if (m_peddler) m_peddler->npcHappy();
        stopTicking();
    } else if (!isCool() && !isAtService()) {
        stopTicking();
    }
}

int QVPeddlersManager::getRestSecondsLeft() const {
    // A rest start of 0 lies so far back that no rest is left, which is how initData and
    // gotoBuyTime cancel one.
    return secondsUntilEnd(data().intValue(kRestStart), kRestSeconds, CommUtil::getCurrentTime());
}

int QVPeddlersManager::getServiceSecondsLeft() const {
    return secondsUntil(data().intValue(kServiceEnd), CommUtil::getCurrentTime());
}

bool QVPeddlersManager::isFinish() const {
    return !data().section(kBatch).empty();
}

bool QVPeddlersManager::isAvaiable() const {
    return getOffers() && !getOffers()->empty();
}

// Everything must be out of the way: no batch, no offers, no rest, and service time remaining.
bool QVPeddlersManager::isOpen() const {
    return !isFinish() && !isAvaiable() && !isCool() && isAtService();
}

bool QVPeddlersManager::isClose() const {
    return !isFinish() && !isAtService();
}

// The order matters: a batch and offers outlast the service, and its end outranks a rest.
void QVPeddlersManager::setPeddlerState() {
    // kCool needs no test of its own: with no batch, no offers and service left, only a running
    // rest keeps isOpen from being true.
    m_state = isFinish()     ? PeddlerState::kFinish
              : isAvaiable() ? PeddlerState::kAvailable
              : isOpen()     ? PeddlerState::kOpen
              : isClose()    ? PeddlerState::kClose
                             : PeddlerState::kCool;
}

void QVPeddlersManager::onClick(QVIsoEntity* tapped) {
    if (QVGameController::shared()->isVisitFriendHome()) return;
    if (QVIsoEntity::levelCheck_function(kServiceLevel, localized("levelInfo_peddler"))) return;
    // The player was below his level when the farm was built.
    if (!m_peddler) start();

    if (m_state == PeddlerState::kBusy || m_peddler->getIsMoving()) {
        QVShowScrollingText::showKey("peddlersBusyText");
    } else if (!m_isActivated || m_state == PeddlerState::kOpen) {
        // The activation flag is tested ahead of the remaining states, so a player who has not
        // spoken to him gets the introduction whatever state was derived.
        openBeginPopup();
    } else if (m_state == PeddlerState::kAvailable) {
        openBackPopup();
    } else if (m_state == PeddlerState::kCool) {
        openCoolPopup();
    } else if (m_state == PeddlerState::kClose) {
        openBuyTimesPopup();
    } else {
        collectBatch(tapped);
    }
}

void QVPeddlersManager::initData() {
    m_isActivated = true;
    // Must exist before clearGoods, which writes into it.
    m_data = Dictionary::create();
    m_data->setInt(kRestStart, 0);
    m_data->setInt(kServiceEnd, CommUtil::getCurrentTime() + kSecondsPerDay);
    // Days to price: one day costs 15, five cost 60 and ten cost 100.
    m_data->set("buyTimeData", CommUtil::strToDic("1:15,5:60,10:100", ",", ":"));
    clearGoods();
    sendResendable(errand("doActivate"));
    // With no goods, no rest and a day of service ahead, this gives kOpen.
    setPeddlerState();
}

void QVPeddlersManager::clearGoods() {
    // Empty containers are stored instead of removing the keys, because onBought writes straight
    // into the batch dictionary.
    m_data->set(kOffers, Array::create());
    m_data->set(kBatch, Dictionary::create());
}

void QVPeddlersManager::gotoSearchItem(const std::string& itemId) {
    // Stored before he sets off, since sendCommandAction reads it when the view calls back.
    m_searchedItem = itemId;
    setOff();
}

void QVPeddlersManager::gotoBuyItem(const Dictionary* offer, int number) {
    const int price = offer->intValue("price");
    // Too few coins leave the state and the offers as they are, so he can be asked again.
    if (!activePlayer()->playerCoinIsEnough(price)) {
        RechargeLayer::showCoin();
        QVShowScrollingText::showKey("coinNotEnough");
        return;
    }
    m_offerNumber = number;
    setOff();  // the purchase goes out with the coins held before it
    activePlayer()->updateCashAndCoin(0, price);
}

void QVPeddlersManager::setOff() {
    // Has to come before peddlersGo, because sendCommandAction ignores a call in any other state.
    m_state = PeddlerState::kBusy;
    if (m_peddler) m_peddler->peddlersGo();
}

void QVPeddlersManager::sendCommandAction() {
    if (m_state != PeddlerState::kBusy) return;
    // The data tells the errand: offers on hand mean that one is being bought, none and no batch
    // mean a search. With a batch waiting nothing is sent.
    if (isAvaiable()) {
        errand("doBuy")->add("itemIndex", m_offerNumber)->onSuccess(this, &QVPeddlersManager::onBought)->send();
    } else if (!isFinish()) {
        errand("doSearch")
            ->add("itemId", std::exchange(m_searchedItem, {}))
            ->onSuccess(this, &QVPeddlersManager::onSearched)
            ->send();
    }
}

void QVPeddlersManager::onSearched(QVNetResult* result) {
    // The data may have been dropped by a change of session while the request was under way.
    if (!m_data) return;
    m_data->set(kOffers, listOf(result->reply().section(kOffers)));
    setPeddlerState();
    // m_canBack is already set when his walk ended before this reply, so his tip is renewed here.
    if (m_canBack && m_peddler) m_peddler->initNpcTip();
    comeBack();
}

void QVPeddlersManager::onBought(QVNetResult* result) {
    const int number = std::exchange(m_offerNumber, 0);
    // Numbers start at 1 and the array at 0: offer 3 is element 2. The counted reference keeps the
    // record alive when clearGoods replaces the array.
    const RefPtr<Dictionary> offer = getOffers() ? getOffers()->get<Dictionary>(number - 1) : nullptr;
    if (!offer) return;

    // Here a code other than 0 means success, the reverse of the payment replies.
    if (result->reply().intValue("code") != 0) {
        clearGoods();
        m_data->dictionary(kBatch)->setText(offer->text("id"), offer->text("cnt"));
        // The rest begins with the purchase, so it runs while the batch waits; kFinish hides it
        // until the batch is collected.
        m_data->setInt(kRestStart, CommUtil::getCurrentTime());
        startTicking();
    } else {
        // gotoBuyItem took the price in advance, so the negative amount gives it back. The offers
        // remain and the state returns to kAvailable.
        activePlayer()->updateCashAndCoin(0, -offer->intValue("price"));
    }
    setPeddlerState();
    comeBack();
}

void QVPeddlersManager::comeBack() {
    // Called once per condition: the first call only sets the flag, and the second finds it set
    // and sends him back.
    if (!m_canBack) {
        m_canBack = true;
    } else if (m_peddler) {
        m_peddler->peddlersBack();
    }
}

void QVPeddlersManager::collectBatch(QVIsoEntity* tapped) {
    if (!isFinish()) return;
    if (!m_building) m_building = tapped;
    if (!m_building) {
        // With no stall known and no view tapped, the batch flies from the first stall on the
        // stage, or from the peddler himself if there is none.
        const auto stalls = QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kPeddlerBox);
        m_building = stalls.empty() ? m_peddler.get() : stalls.front();
    }
    // isFinish has shown that there is a first entry. The names refer into the batch, so the
    // reward must be built before the batch is replaced below.
    const auto& [itemId, count] = *data().section(kBatch).begin();
    m_building->flyReward(Reward::item(itemId, intOf(count)));

    m_data->set(kBatch, Dictionary::create());
    // The state falls to kCool if the rest is still running, to kOpen if it is over, or to kClose
    // if the service has ended.
    setPeddlerState();
    errand("doHarvest")->send();
    refreshStall();
}

void QVPeddlersManager::doNoChooseAction() {
    m_data->setInt(kRestStart, CommUtil::getCurrentTime());
    clearGoods();
    QVLocalNotification* reminders = QVLocalNotification::shared();
    // A reminder already pending is kept, so declining again does not queue a second one.
    if (reminders->getNotifyCount(kReminder) == 0) reminders->send(localized(kReminder), kRestSeconds, kReminder);
    setPeddlerState();
    startTicking();
    sendResendable(errand("doNochoose"));
    // The rest and the command do not depend on a view; only the tip and the animation need him on
    // the farm.
    if (!m_peddler) return;
    m_peddler->initNpcTip();
    m_peddler->peddlersRest();
}

void QVPeddlersManager::gotoBuyTime(const std::string& days, int choice) {
    m_data->setInt(kRestStart, 0);
    // Counted from now, not from the former end: "5" gives five times kSecondsPerDay from this
    // moment. The rest is cancelled as well, so he can be sent out at once.
    m_data->setInt(kServiceEnd, CommUtil::getCurrentTime() + toInt(days) * kSecondsPerDay);
    clearGoods();
    setPeddlerState();
    errand("doBuyTime")->add("timeId", choice)->send();
}

void QVPeddlersManager::openBeginPopup() {
    PeddlersBeginUI::shared()->open();
}

void QVPeddlersManager::openIntroPop() {
    QVPeddlerIntroLayer::shared()->open();
}

void QVPeddlersManager::openChooseItemPopup() {
    PeddlerChooseUI::shared()->open();
}

void QVPeddlersManager::openBackPopup() {
    PeddlersBackUI::shared()->open();
}

void QVPeddlersManager::openCoolPopup() {
    PeddlersRestUI::shared()->open();
}

void QVPeddlersManager::openBuyTimesPopup() {
    PeddlersBuyTimesUI::shared()->open();
}

}  // namespace Tolvane
