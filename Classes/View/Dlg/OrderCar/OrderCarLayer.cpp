/*
 * Runs the order board's dialog: opening it, sending or deleting the selected order, and filling
 * emptied slots again. The orders live in the game session's list and are looked up by card index.
 * Deleting clears an order's goods and pay and sets the time its wait ends. A new order then comes
 * by one of two paths: onEnergyClick pays to cut the wait short, or onGameTick asks for one when
 * the wait of an id in m_refills is over. Both replies end in buySuccess, which fills the slot and
 * redraws the card and the map.
 */
#include "View/Dlg/OrderCar/OrderCarLayer.h"

#include "Controller/QVNpcManager.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/OrderUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kReplacementPrice = 3;  // cash

struct Wait {
    int fromLevel;
    int seconds;
};
// Highest level first, because getNeedTime takes the first row that the player's level reaches.
// Level 8 fails 16 and 11 and stops at 6, so it waits 360 seconds; the row for level 0 catches the
// rest.
constexpr Wait kWaits[] = {{16, 900}, {11, 600}, {6, 360}, {0, 180}};

void refreshBoardOnMap() {
    NotifyUtil::shared()->postNotification(Notification::kBoard);
}

}  // namespace

OrderCarLayer::OrderCarLayer() : SharedDialog("orderCar.ccbi", "OrderCarLayer", PopupTag::kOrderCar) {
    setAllowCleanOnClose(false);  // the refills outlast the show
}

void OrderCarLayer::bind(LayoutBindings& layout) {
    layout.member("goldsprite", m_goldSprite);
    layout.member("starsprite", m_starSprite);
    layout.member("goldLabel", m_goldLabel);
    layout.member("starLabel", m_starLabel);
    layout.member("waitLabel", m_waitLabel);
    layout.member("timeLabel", m_timeLabel);
    layout.member("diamondLabel", m_priceLabel);
    layout.member("waitDetailsLabel", m_detailsLabel);
    layout.member("carbtn", m_sendButton);
    layout.member("trashbtn", m_trashButton);
    layout.member("energybtn", m_buyButton);
    layout.button("onCarClick", this, &OrderCarLayer::onCarClick);
    layout.button("onTrashClick", this, &OrderCarLayer::onTrashClick);
    layout.button("onEnergyClick", this, &OrderCarLayer::onEnergyClick);
    layout.button("onClosedClick", this, &OrderCarLayer::onClosedClick);
}

void OrderCarLayer::initialize() {
    m_inputs = Node::create();
    getNode()->addChild(m_inputs);
    // Taken once the layout is read, before any pulse has changed it.
    m_sendButtonScale = {m_sendButton->getScaleX(), m_sendButton->getScaleY()};
    m_priceLabel->setString(std::to_string(kReplacementPrice));
}

void OrderCarLayer::onActive() {
    m_selected = 0;
    m_touchedCard = kNoCard;
    // No order can be sent while the truck is driving off, so the button opens disabled then.
    m_sendButton->setEnabled(!QVNpcManager::shared()->getisLeaving());
    buildCards();
    // The hint stays until a card has been tapped once in this session's count. The check for no
    // cards also protects front() below.
    if (gameSession()->boardTouchCount == 0 || m_cards.empty()) return showPanel(Panel::Hint);
    mpublicAction(*m_cards.front());
    showSelectedOrder();
}

// The newbie tutorial's orders are its lessons: the guide asks for each until it is sent, so none may be thrown away.
bool OrderCarLayer::isLesson() {
    return gameSession()->useGuide1;
}

void OrderCarLayer::setbuilding(QVIsoEntity* board) {
    m_building = board;
}

const std::vector<RefPtr<QVUserOrder>>& OrderCarLayer::getOrderList() {
    return gameSession()->orders;
}

// Null for an index outside the list, so callers test the result before they use it.
QVUserOrder* OrderCarLayer::orderAt(int index) {
    return index >= 0 && index < std::ssize(getOrderList()) ? getOrderList()[index].get() : nullptr;
}

int OrderCarLayer::getNeedTime() {
    for (const Wait& wait : kWaits) {
        if (activePlayer()->level >= wait.fromLevel) return wait.seconds;
    }
    return 0;
}

bool OrderCarLayer::itemEnough(int index, bool showDialog) {
    const QVUserOrder* order = orderAt(index);
    // A deleted order has no inputs left. It counts as not enough, which keeps an empty slot from
    // being sent, ticked or pulsed.
    if (!order || order->order_input.empty()) return false;
    if (OrderUtil::isOrderReady(order)) return true;
    if (!showDialog) return false;

    Dictionary* missing = Dictionary::create();
    for (const ItemAmount input : ItemAmount::parseList(order->order_input)) {
        // Goods that are already covered stay out, so the warning dialog gets just the shortfall,
        // keyed by item id.
        if (missingOf(input) > 0) missing->setInt(input.id, missingOf(input));
    }
    close();
    QVWarnLayer::shared()->show(m_building, missing, true, false);
    return false;
}

void OrderCarLayer::updateSendBtnEnable(bool enabled) {
    // Public, so it may be called before the layout has bound the button.
    if (m_sendButton) m_sendButton->setEnabled(enabled);
}

void OrderCarLayer::effectTruckButton() {
    CommUtil::twinkSprite(m_sendButton, 0.8f, 0.8f);
}

void OrderCarLayer::calmSendButton() {
    // Stopping a pulse leaves the button at whatever size and tint it had reached, so both are put
    // back by hand.
    m_sendButton->stopAllActions();
    m_sendButton->setScaleX(m_sendButtonScale.x);
    m_sendButton->setScaleY(m_sendButtonScale.y);
    m_sendButton->setColor(colors::kWhite);
}

void OrderCarLayer::updateSendBtnTwink() {
    // Calmed first in every case: the order selected before may have started a pulse that this one
    // does not deserve.
    calmSendButton();
    if (m_sendButton->isEnabled() && itemEnough(m_selected, false)) CommUtil::twinkSprite(m_sendButton, 0.5f, 1.2f);
}

void OrderCarLayer::onCarClick() {
    OrderUtil::report("carok");
    calmSendButton();
    QVUserOrder* order = orderAt(m_selected);
    *OrderUtil::selectTab = order;
    // Passing this also proves that the order is not null, which the next line relies on. When
    // goods are short, itemEnough has already closed this dialog and opened the warning.
    if (!itemEnough(m_selected, true)) return;
    if (activePlayer()->isLastSeed(m_building, OrderUtil::getOneOrderOutput(order->order_input))) return;

    close();
    OrderUtil::doCompleteAction(Callback::create(this, &OrderCarLayer::finishSuccess), 0);
    QVNpcManager::shared()->truckLeave();
}

void OrderCarLayer::finishSuccess(QVNetResult* result) {
    OrderUtil::finishBack(result);
}

void OrderCarLayer::onTrashClick() {
    QVUserOrder* order = orderAt(m_selected);
    // The buttons are back as soon as a replacement is bought, but the order only with the reply.
    if (!order || OrderUtil::isCoolOrder(order) || isLesson()) return;
    OrderUtil::report("cardelete");
    // Empty inputs are what mark the slot as waiting, for showSelectedOrder as well as itemEnough.
    // They have to be cleared before refreshCard, or the panel would still show the old goods.
    order->order_input.clear();
    order->order_output.clear();
    // An end time, not a duration: deleted at 5000 by a level 12 player, the slot waits until 5000
    // + 600 = 5600.
    order->cool_time = CommUtil::getCurrentTime() + getNeedTime();
    refreshBoardOnMap();
    refreshCard(m_selected);
    OrderUtil::addBoardSummary(OrderUtil::commandFor(OrderCommand::kDelete, *order))->add("userDelete", 0)->send();
}

void OrderCarLayer::onEnergyClick() {
    const QVUserOrder* order = orderAt(m_selected);
    // The payment comes last in the condition, so a slot that is already paid for is turned away
    // before any cash is taken.
    if (!order || isBeingReplaced(*order) || !payCashOrRecharge(kReplacementPrice)) return;
    m_replacing[order->dataid] = order->cool_time;
    showPanel(Panel::Order);
    // The reply finds its slot by data id, copied into the callback, and not by m_selected, which
    // may have moved on to another card by then.
    const auto onReply = [this, dataId = order->dataid](Ref* result) {
        buySuccess(dataId, dynamic_cast<QVNetResult*>(result));
    };
    OrderUtil::addBoardSummary(OrderUtil::commandFor(OrderCommand::kSpeedUp, *order))->onSuccess(this, onReply)->send();
}

void OrderCarLayer::buySuccess(int dataId, QVNetResult* result) {
    // When the reply is missing, empty or not accepted by refillSlot, both records stay as they
    // are and nothing is redrawn.
    if (!result || result->reply().empty() || !OrderUtil::refillSlot(dataId, result->reply())) return;
    m_refills.erase(dataId);
    m_replacing.erase(dataId);
    refreshCard(dataId - 1);
    refreshBoardOnMap();
}

bool OrderCarLayer::isBeingReplaced(const QVUserOrder& order) const {
    const auto replacing = m_replacing.find(order.dataid);
    // The stored wait must match the current one, so an old entry does not hide the offer for a
    // later deletion. If the wait until 5600 was paid for and the slot now waits until 9000, the
    // two differ and the offer shows.
    return replacing != m_replacing.end() && replacing->second == order.cool_time && OrderUtil::isCoolOrder(&order);
}

void OrderCarLayer::onClosedClick() {
    calmSendButton();
    close();
}

void OrderCarLayer::onGameTick() {
    for (const QVUserOrder* order : getOrderList()) {
        if (!m_refills.contains(order->dataid) || order->cool_time == 0) continue;
        if (order->cool_time < CommUtil::getCurrentTime()) {
            // Taken out before the request goes off, so the next tick does not ask for the same
            // slot again.
            m_refills.erase(order->dataid);
            addNewOrder(order->dataid);
        } else if (order->dataid == m_selected + 1 && !m_cards.empty()) {
            // Without cards the board has not been shown yet, and there may be no time label to
            // write to.
            showCountdown(*order);
        }
    }
}

void OrderCarLayer::addNewOrder(int dataId) {
    const QVUserOrder* order = orderAt(dataId - 1);
    if (!order) return;
    OrderUtil::addBoardSummary(OrderUtil::commandFor(OrderCommand::kAddNew, *order))
        ->onSuccess(this, &OrderCarLayer::addSuccess)
        ->send();
}

void OrderCarLayer::addSuccess(QVNetResult* result) {
    // This request carries no id of its own in the callback, so the slot is read from the reply.
    if (result) buySuccess(result->reply().intValue("dataid"), result);
}

}  // namespace Tolvane
