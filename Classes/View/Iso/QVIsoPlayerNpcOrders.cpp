// Serving and refusing a visitor's order.

#include "Action/Actions.h"
#include "Controller/QVGlobalActivityController.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Util/CommUtil.h"
#include "Util/OrderUtil.h"
#include "Util/Reward.h"
#include "View/Iso/QVIsoPlayerNpc.h"

namespace Tolvane {
namespace {

// Added to the current time to give the cool_time of the order that takes the place of a finished
// or refused one.
constexpr int kSecondsBetweenOrders = 300;
constexpr float kBonusDelaySeconds = 1;

bool paysDouble() {
    return QVGlobalActivityController::shared()->isOrderNpcDoubleReward();
}

// Half of each of the first two rewards.
std::string halved(const std::string& output) {
    // The division drops the remainder, so an amount of 25 becomes 12 and an amount of 1 becomes
    // 0; entries after the second are left out.
    std::string half;
    int taken = 0;
    for (const auto& [key, value] : *CommUtil::strToDic(output, ",", ":")) {
        if (++taken > 2) break;
        half += (half.empty() ? "" : ",") + key + ':' + std::to_string(intOf(value) / 2);
    }
    return half;
}

}  // namespace

QVUserOrder* QVIsoPlayerNpc::orderAt(int index) {
    const QVGameSession::Orders& orders = gameSession()->npcOrders;
    // std::ssize is signed, so the comparison with an int index stays a signed one. The list keeps
    // the order; the caller gets a bare pointer.
    return index >= 0 && index < std::ssize(orders) ? orders[index].get() : nullptr;
}

QVUserOrder* QVIsoPlayerNpc::replaceOrder(int index, const Dictionary& data) {
    QVUserOrder* order = QVUserOrder::create();
    order->setData(&data);
    QVGameSession::Orders& orders = gameSession()->npcOrders;
    if (orderAt(index)) {
        orders[index] = order;
    } else {
        // An index with no order appends instead: with one order in the list, index 3 puts the new
        // one at index 1.
        orders.emplace_back(order);
    }
    return order;
}

void QVIsoPlayerNpc::completeOrderAction(int useCash) {
    const QVUserOrder* order = orderAt(m_orderIndex);
    if (!order) return;
    const ItemAmount wanted = OrderUtil::firstInputOf(*order);
    // The goods go and the reward flies before the server answers. The order itself stays in the
    // list until finishSuc has a reply to put in its place.
    gameSession()->updatePackageItemCountById(wanted.id, -wanted.count);
    giveReward(order->order_output);
    npcHappy();

    QVNetCommand* command = OrderUtil::commandFor(OrderCommand::kFinish, *order)->add("use_cash", useCash);
    if (paysDouble()) command->add("useBuff", gameSession()->npcOrderDoubleBuff);
    command->onSuccess(this, &QVIsoPlayerNpc::finishSuc)->send();
}

void QVIsoPlayerNpc::completeOrderAction2() {
    const QVUserOrder* order = orderAt(m_orderIndex);
    if (!order) return;
    const int itemId = OrderUtil::firstInputOf(*order).id;
    // The change is relative: with 7 in the package it is 1 - 7 = -6, which leaves 1.
    gameSession()->updatePackageItemCountById(itemId, 1 - gameSession()->getItemCountInPackageById(itemId));
    // Half the pay comes without the merchants' buff.
    gameSession()->skipBuffOnce = true;
    giveReward(halved(order->order_output));
    npcHappy();

    OrderUtil::commandFor(OrderCommand::kFinish, *order)
        ->add("use_cash", 0)
        ->add("new_order", 1)
        ->onSuccess(this, &QVIsoPlayerNpc::finishSuc)
        ->send();
}

void QVIsoPlayerNpc::deleteOrderAction() {
    // Comes before the lookup, so the visitor's pose ends even when there is no order to refuse.
    npcStateOver(m_skin);
    const QVUserOrder* order = orderAt(0);
    if (!order) return;
    OrderUtil::commandFor(OrderCommand::kDelete, *order)->onSuccess(this, &QVIsoPlayerNpc::deletefinishSuc)->send();
}

void QVIsoPlayerNpc::giveReward(const std::string& output) {
    for (const auto& [key, value] : *OrderUtil::getOneOrderOutput(output)) {
        if (key == Reward::kCoin && paysDouble()) {
            // flyFirstHalf sends off one half and hands back the other, which waits in m_bonus
            // until addBonus flies it after the delay. Other rewards fly at once and undoubled.
            m_bonus = OrderUtil::flyFirstHalf(*this, key, intOf(value));
            runAction(act::sequence({act::delay(kBonusDelaySeconds), act::call(owe([this] { addBonus(); }))}));
        } else {
            flyReward(Reward::amount(key, intOf(value)));
        }
    }
}

void QVIsoPlayerNpc::finishSuc(QVNetResult* result) {
    gameSession()->publicMerchants(MissionId::kNpcOrder);
    awaitNextOrder(m_orderIndex, result);
}

void QVIsoPlayerNpc::awaitNextOrder(int index, QVNetResult* result) {
    // A missing or empty reply leaves the old order and its cool_time as they were.
    if (!result || result->reply().empty()) return;
    // Set after setData has read the reply, so this time wins: a reply at 1000 gives 1300.
    replaceOrder(index, result->reply())->cool_time = CommUtil::getCurrentTime() + kSecondsBetweenOrders;
}

}  // namespace Tolvane
