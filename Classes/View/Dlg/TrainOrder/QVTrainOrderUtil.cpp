/*
 * Reads the train's boxes out of the session and carries a load from tap to reply. loadCargo()
 * takes the goods at once, notes what they cost in m_pendingLoads and sends the order;
 * doFinishAction() then closes the box and either pays its reward or gives the cost back. In
 * between the box is still open but counts as loading, which keeps it from being loaded twice.
 * giveUp() swaps the whole own train for the one in the reply.
 */
#include "View/Dlg/TrainOrder/QVTrainOrderUtil.h"

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/ReadFields.h"
#include "Net/QVNetCommand.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/OrderUtil.h"
#include "Util/Reward.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Dlg/TrainOrder/QVTrainOrderLayer.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {
namespace {

// Data ids follow the order of the list: 1001 is the box at index 0 and 1012 the one at index 11.
constexpr int kFirstBoxId = 1001;
constexpr int kSomeoneElseLoaded = 9;  // a reply's "code"
constexpr int kScoreForHelping = 2;

QVPlayer* host() {
    return QVGameController::shared()->getNeighbor();
}

}  // namespace

Dictionary* QVTrainOrderUtil::parseCargoStr(std::string_view text, Text kind) {
    if (kind == Text::Cargo) {
        const Array* parts = CommUtil::split(text, ":");
        Dictionary* cargo = Dictionary::create();
        cargo->setText("itemId", parts->text(0));
        cargo->setText("needNum", parts->text(1));
        return cargo;
    }
    // "item:7,coin:20" keeps the coin entry, while item 7 becomes a package entry. The "item" key
    // has to go afterwards, or flyEach() would fly it as an entry of its own.
    Dictionary* reward = CommUtil::strToDic(text, ",", ":");
    if (reward->contains("item")) {
        reward->set(Reward::kPackage, Reward::item(reward->text("item"), 1)->object(Reward::kPackage));
        reward->remove("item");
    }
    return reward;
}

std::string QVTrainOrderUtil::getCargoType(const QVUserOrder* box) {
    if (isLoaded(box)) return host() ? "closeLabel_visit.png" : "closeLabel.png";
    if (box->helped == 1) return "needHelpLabel.png";
    return host() ? "openLabel_visit.png" : "openLabel.png";
}

QVUserOrder* QVTrainOrderUtil::boxAt(int index) {
    const QVGameSession::Orders& boxes = gameSession()->getTrainOrderlist();
    return index >= 0 && index < std::ssize(boxes) ? boxes[index].get() : nullptr;
}

bool QVTrainOrderUtil::isLoaded(const QVUserOrder* box) {
    return box->order_output.empty();
}

bool QVTrainOrderUtil::isLoading(const QVUserOrder* box) const {
    return m_pendingLoads.contains(box->dataid);
}

bool QVTrainOrderUtil::isTrainLeaving() {
    const int start = gameSession()->getTrainOrderStart();
    // Also true while no start is set. A start of 1000 counts as leaving until the clock reaches
    // 1000.
    return start == 0 || start > CommUtil::getCurrentTime();
}

bool QVTrainOrderUtil::needHelp() {
    return host() && std::ranges::any_of(gameSession()->getTrainOrderlist(),
                                         [](const QVUserOrder* box) { return box->helped == 1 && !isLoaded(box); });
}

bool QVTrainOrderUtil::hasOrderData() {
    return !gameSession()->trainOrderReward.empty() && gameSession()->trainOrderStart != 0;
}

void QVTrainOrderUtil::setbuilding(QVIsoEntity* station) {
    m_building = station;
}

void QVTrainOrderUtil::settrainLayer(QVTrainOrderLayer* dialog) {
    m_dialog = dialog;
}

Point QVTrainOrderUtil::positionOf(int index) const {
    return m_dialog ? m_dialog->getOrderBoxPosition(index) : Point{};
}

void QVTrainOrderUtil::loadCargo(bool useCash) {
    const QVUserOrder* box = boxAt(m_selectIndex);
    if (!box || isLoaded(box) || isLoading(box)) return;
    const ItemAmount cargo = OrderUtil::firstInputOf(*box);
    // With 5 needed and 2 missing, 3 leave the stock, and the price, if cash is used, is for the
    // other 2. Count and price are both worked out before the stock goes down.
    const int taken = cargo.count - missingOf(cargo);
    m_pendingLoads[box->dataid] = {cargo.id, taken, useCash ? priceOfMissing(cargo) : 0};
    gameSession()->updatePackageItemCountById(cargo.id, -taken);

    QVNetCommand* command = OrderUtil::commandFor(OrderCommand::kFinish, *box)->add("use_cash", useCash);
    if (host()) {
        command->add("friendUid", host()->gameuid);
        gameSession()->updateNeedHelpFrind(host()->gameuid);
        flyEach(*Reward::amount(Reward::kCharm, 1), positionOf(m_selectIndex));
    }
    command->onSuccess(this, &QVTrainOrderUtil::doFinishAction)->send();
    if (m_dialog) m_dialog->refreshBox(m_selectIndex);
}

void QVTrainOrderUtil::doFinishAction(QVNetResult* result) {
    if (!result) return;
    const int dataId = result->reply().intValue("dataid");
    const int index = dataId - kFirstBoxId;
    QVUserOrder* box = boxAt(index);
    // Only a load that is still pending is settled. A repeated reply, or one that comes after
    // dropPendingLoads(), changes nothing, and extract() below needs the entry to be there.
    if (!box || !m_pendingLoads.contains(dataId)) return;

    const PendingLoad load = m_pendingLoads.extract(dataId).mapped();
    // Emptying the output is what marks the box as loaded, so the reward text is moved out in the
    // same step. This happens for either reply code, before the notification and the refresh.
    const std::string reward = std::exchange(box->order_output, "");
    if (result->reply().intValue("code") == kSomeoneElseLoaded) {
        if (load.itemCount > 0) gameSession()->updatePackageItemCountById(load.itemId, load.itemCount);
        if (load.usePoint > 0) activePlayer()->updateCashAndCoin(-load.usePoint, 0);
    } else {
        giveReawrds(reward, index);
    }
    NotifyUtil::shared()->postNotification(Notification::kTrainStation);
    if (m_dialog) m_dialog->refreshBox(index);
}

void QVTrainOrderUtil::giveReawrds(std::string_view reward, int index) {
    Dictionary* entries = parseCargoStr(reward, Text::Reward);
    if (host()) entries->setInt(Reward::kTrainScore, kScoreForHelping);
    flyEach(*entries, positionOf(index));
}

void QVTrainOrderUtil::flyEach(const Dictionary& reward, Point start) {
    if (!m_building) return;
    for (const auto& [key, value] : reward) {
        Dictionary* single = Dictionary::create();
        single->set(key, value);
        m_building->flyReward(single, true, start);
    }
}

void QVTrainOrderUtil::giveUp(bool byPlayer, Callback* onDone) {
    // The lambda holds its own reference to the callback, which keeps it alive until the reply.
    const auto giveUpSuccess = [onDone = RefPtr(onDone)](Ref* object) {
        const auto* result = dynamic_cast<QVNetResult*>(object);
        if (!result || result->reply().empty()) return;
        // Cleared here because takeNextTrain() replaces the boxes only when the reply has a list;
        // otherwise those of the old train would stay.
        gameSession()->ownTrainOrders.clear();
        takeNextTrain(result->reply());
        if (onDone) onDone->execute();
    };
    QVNetCommand::create(OrderCommand::kDelete)
        ->add("ordertype", OrderKind::kTrain)
        ->add("itemindex", 0)
        ->add("order_input", "")
        ->add("ore_order_count", 0)
        ->add("userDelete", byPlayer ? 1 : 0)
        ->onSuccess(shared(), giveUpSuccess)
        ->send();
}

void QVTrainOrderUtil::takeNextTrain(const Dictionary& data) {
    QVGameSession* session = gameSession();
    if (const Dictionary* boxes = data.dictionary("trainOrderlist")) {
        session->ownTrainOrders = readRecords<QVUserOrder>(boxes);
    }
    // Reward and start change together or not at all, so a reply with only one of them leaves both
    // as they were. The boxes above are taken either way.
    if (!data.contains("trainOrderReward") || !data.contains("trainOrderStart")) return;
    session->trainOrderReward = data.text("trainOrderReward");
    session->trainOrderStart = data.intValue("trainOrderStart");
}

}  // namespace Tolvane
