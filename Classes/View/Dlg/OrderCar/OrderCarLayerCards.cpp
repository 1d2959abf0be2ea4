// Drawing and touching the order board's cards, and the panel beside them.

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVGlobalActivityController.h"
#include "Controller/QVItemTipController.h"
#include "Core/Random.h"
#include "Input/Touch.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/OrderUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/OrderCar/OrderCarLayer.h"
#include "View/Dlg/OrderCar/OrderLabels.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

// Three rows of the three columns in cardPosition.
constexpr int kMaxCards = 9;
constexpr int kMaxInputs = 6;
constexpr int kFirstCardTag = 888;
constexpr float kCardFontSize = 22;
// Tied to mpublicAction, whose first step multiplies by 1.25 to come from here to full size.
constexpr float kPressedScale = 0.8f;
constexpr Size kInputSize{90, 90};
constexpr float kInputScale = 1;
constexpr Color3 kRaisedPay{255, 100, 255};
constexpr char kTickImage[] = "right.png";

// Fills rows from the top left. Index 4 is column 1, row 1: x = 150 + 185 = 335, y = 545 - 130 =
// 415.
Point cardPosition(int index) {
    return {150 + 185 * (index % 3), 545 - 130 * (index / 3)};
}

// The same order as the cards, in two rows for the six inputs. The last, index 5, lands at x = 690
// + 220 = 910, y = 450 - 110 = 340.
Point inputPosition(int index) {
    return {690 + 110 * (index % 3), 450 - 110 * (index / 3)};
}

bool paysDouble() {
    return QVGlobalActivityController::shared()->isOrderCarDoubleReward();
}

void showPay(const QVUserOrder& order, Label& coins, Label& exp) {
    const Dictionary* pay = OrderUtil::getOneOrderOutput(order.order_output);
    const auto show = [pay](Label& label, const char* key, int buff) {
        label.setString(pay->text(key));
        // The amounts are shown as the order states them; just the colour tells of a raise. The
        // double reward activity tints both labels, a buff only its own.
        label.setColor(paysDouble() || gameSession()->isBuffActive(buff) ? kRaisedPay : colors::kWhite);
    };
    show(coins, Reward::kCoin, QVGameSession::kDoubleCoinBuff);
    show(exp, Reward::kExp, QVGameSession::kDoubleExpBuff);
}

void addPay(Sprite& card, const QVUserOrder& order) {
    const auto [width, height] = card.getContentSize();
    Label* coins = addOrderLabel(card, "", kCardFontSize, {width / 3, height / 1.5f - 7});
    Label* exp = addOrderLabel(card, "", kCardFontSize, {width / 3, height / 2.5f - 6});
    // The labels are created empty and filled here, before they are measured for the icons below.
    showPay(order, *coins, *exp);

    // The longer amount sets the x of both icons, so that they stand in one column. If the coins
    // end at 95 and the experience at 80, both icons start at 95.
    const float right = std::max(coins->boundingBox().maxX(), exp->boundingBox().maxX());
    for (const auto& [label, itemId] : {std::pair{coins, ItemId::kCoin}, {exp, ItemId::kExp}}) {
        addOrderPicture(card, iconOf(itemId), {right, label->getPositionY()}, 0.4f)->setAnchorPoint({0, 0.5f});
    }
}

void addTicket(Sprite& card) {
    const auto [width, height] = card.getContentSize();
    const Label* count = addOrderLabel(card, "1", kCardFontSize, {width / 3, height / 6 - 6});
    const Point beside = count->getPosition() + Point{2 * count->getContentSize().width, 0};
    addOrderPicture(card, "randomTicket.png", beside, 0.8f)->setAnchorPoint({0.2f, 0.45f});
}

void addDoubleBadge(Sprite& card) {
    Sprite* badge = addOrderPicture(card, "doubleRewardTip.png", {});
    const Size size = badge->getContentSize();
    const auto [width, height] = card.getContentSize();
    // Placed in a second step because the position depends on the picture's size, known once the
    // image is set.
    badge->setPosition(width - size.width / 2, (height - size.height / 2) * 0.82f);
}

ControlButton* makeInputButton(ItemAmount input) {
    ControlButton* button = ControlButton::create();
    button->setPreferredSize(kInputSize);
    button->addName(std::to_string(input.id));
    // A slot for no item still gets a button, with a placeholder picture.
    const std::string image = input.id == ItemId::kNothing ? "empty.png" : iconOf(input.id);
    addOrderPicture(*button, image, kInputSize.center() - Point{0, 12}, kInputScale);
    showStockUnder(*button, input);
    if (gameSession()->packageItemIsEnough(input.id, input.count)) {
        // In the corner above the end of the count's line, inside what takes the touch, and clear of the goods.
        addOrderPicture(*button, kTickImage, {kInputSize.width * 0.9f, 8}, 0.75f);
    }
    return button;
}

}  // namespace

void OrderCarLayer::buildCards() {
    // The exchange leaves m_cards empty for the rebuild, while the old vector keeps its sprites
    // referenced until each has left its parent.
    for (Sprite* card : std::exchange(m_cards, {})) card->removeFromParent();
    // Ends at the first index without an order, so a list of four gives four cards. Index i in
    // m_cards therefore matches index i in the order list.
    for (int index = 0; index < kMaxCards && orderAt(index); ++index) {
        Sprite* card = m_cards.emplace_back(Sprite::create());
        // The anchor near the top edge is the point the card turns about when mpublicAction swings
        // it.
        card->setAnchorPoint({0.5f, 0.9f});
        card->setPosition(cardPosition(index));
        card->addName("card" + std::to_string(index + 1));
        getNode()->addChild(card, 0, kFirstCardTag + index);
        drawCard(index, Drawing::Fresh);
    }
}

void OrderCarLayer::drawCard(int index, Drawing drawing) {
    Sprite& card = *m_cards[index];
    const QVUserOrder& order = *orderAt(index);
    // Labels, badge and ticks are children of the card, so a redraw has to drop them first or they
    // would pile up.
    card.removeAllChildren();
    // A waiting slot shows the clock alone; its pay and goods are gone.
    if (order.cool_time > 0) return showImage(&card, "clock.png");

    showImage(&card, "order" + std::to_string(order.order_type) + ".png");
    if (paysDouble()) addDoubleBadge(card);
    if (!order.order_output.empty()) {
        addPay(card, order);
        if (drawing == Drawing::Fresh ? order.order_type != OrderKind::kPlain : order.order_type == OrderKind::kOre) {
            addTicket(card);
        }
    }
    const auto [width, height] = card.getContentSize();
    // Asked without the dialog: passing true here would close the board while it is being drawn.
    if (itemEnough(index, false)) addOrderPicture(card, kTickImage, {width / 1.1f, height / 3});
}

void OrderCarLayer::refreshCard(int index) {
    // Refills go on without an open board, so a reply may name a slot that has no card. The index
    // is checked against both the cards and the orders before drawCard dereferences them.
    if (index < 0 || index >= std::ssize(m_cards) || !orderAt(index)) return;
    drawCard(index, Drawing::Refreshed);
    // The panel shows the same order as this card, so the two are redrawn together.
    if (index == m_selected) showSelectedOrder();
}

// The card bounces and swings on its pin.
void OrderCarLayer::mpublicAction(Node& card) {
    card.stopAllActions();
    // The steps are relative and rely on this start. The scale runs 0.8 * 1.25 = 1, then 0.9, then
    // back to 1; the turns of 10, -10, -3 and 3 degrees add up to 0. Without the reset, a tap
    // during a bounce would leave the card at a wrong size or angle.
    card.setScale(kPressedScale);
    card.setRotation(0);
    const float side = Random::below(2) == 1 ? -1 : 1;
    card.runAction(
        act::sequence({act::scaleBy(0.15f, 1.25f), act::scaleBy(0.13f, 0.9f), act::scaleBy(0.13f, 1 / 0.9f)}));
    card.runAction(act::sequence({act::rotateBy(0.3f, 10 * side), act::delay(0.3f), act::rotateBy(0.3f, -10 * side),
                                  act::rotateBy(0.2f, -3 * side), act::delay(0.2f), act::rotateBy(0.3f, 3 * side)}));
}

bool OrderCarLayer::isOnCard(int index, const Touch& touch) const {
    // At its full size, so that a card does not shrink away from under the finger.
    const Size size = m_cards[index]->getContentSize();
    // The position is that of the anchor, so the anchor's offset is taken off to get the corner.
    // For a 160 by 120 card at (150, 545) the offset is (80, 108) and the box starts at (70, 437).
    const Rect box{cardPosition(index) - m_cards[index]->getAnchorPointInPoints(), size};
    return box.contains(getNode()->convertToNodeSpace(touch.getLocation()));
}

// Needs a valid m_touchedCard, as it indexes m_cards without a check.
void OrderCarLayer::pressCard(bool pressed) {
    m_isCardPressed = pressed;
    Sprite& card = *m_cards[m_touchedCard];
    card.setZOrder(pressed ? 1 : 0);
    // A bounce may still be running from the last tap. It is cut off and the card set upright at
    // full size before the press shrinks it.
    card.stopAllActions();
    card.setScale(1);
    card.setRotation(0);
    if (pressed) card.runAction(act::scaleTo(0.15f, kPressedScale));
}

bool OrderCarLayer::onTouchBegan(Touch* touch) {
    for (int index = 0; index < std::ssize(m_cards); ++index) {
        if (!isOnCard(index, *touch)) continue;
        m_touchedCard = index;
        pressCard(true);
        break;
    }
    // Also true when no card was hit; m_touchedCard is then kNoCard, and the move and end handlers
    // do nothing.
    return true;
}

void OrderCarLayer::onTouchMoved(Touch* touch) {
    // Acts only when the finger crosses the card's edge: sliding off lets the card go, sliding
    // back presses it again.
    if (m_touchedCard != kNoCard && isOnCard(m_touchedCard, *touch) != m_isCardPressed) pressCard(!m_isCardPressed);
}

// The selection changes together with the panel, so the buttons always act on the order that is shown.
void OrderCarLayer::onTouchEnded(Touch* touch) {
    if (m_touchedCard == kNoCard) return;
    // Has to run before the exchange below, since pressCard reads m_touchedCard.
    pressCard(false);
    const int index = std::exchange(m_touchedCard, kNoCard);
    // Let go outside the card, the touch selects nothing and the old selection stays.
    if (!isOnCard(index, *touch)) return;
    m_selected = index;
    // Once this is above zero, onActive opens on the first order and no longer on the hint.
    ++gameSession()->boardTouchCount;
    mpublicAction(*m_cards[index]);
    showSelectedOrder();
}

void OrderCarLayer::showSelectedOrder() {
    const QVUserOrder* order = orderAt(m_selected);
    if (!order) return;
    if (order->order_input.empty()) {
        showCountdown(*order);
        showPanel(Panel::Wait);
        // After showPanel, which has just made both visible. A replacement that is paid for hides
        // them again, and the countdown stays.
        for (Node* offer : std::initializer_list<Node*>{m_buyButton, m_priceLabel}) {
            offer->setVisible(!isBeingReplaced(*order));
        }
        return;
    }
    showPanel(Panel::Order);
    showPay(*order, *m_goldLabel, *m_starLabel);
    // Must follow showPanel, which empties m_inputs.
    orderInput();
    updateSendBtnTwink();
}

void OrderCarLayer::orderInput() {
    int slot = 0;
    for (const ItemAmount input : ItemAmount::parseList(orderAt(m_selected)->order_input)) {
        if (slot == kMaxInputs) break;
        using enum ControlEvent;
        ControlButton* button = makeInputButton(input);
        button->setPosition(inputPosition(slot));
        button->addHandler(this, &OrderCarLayer::onInputBtn,
                           TouchDown | DragEnter | DragExit | TouchUpInside | TouchUpOutside);
        // The tag is the input's place counted from 1, while the position above uses the count
        // from 0. The third input sits at inputPosition(2) with tag 3, and onInputBtn subtracts
        // the 1 again.
        m_inputs->addChild(button, 0, ++slot);
    }
}

void OrderCarLayer::onInputBtn(ControlButton* button, ControlEvent event) {
    const QVUserOrder* order = orderAt(m_selected);
    const std::vector<ItemAmount> inputs = ItemAmount::parseList(order ? order->order_input : "");
    const bool isHeld = includes(ControlEvent::TouchDown | ControlEvent::DragEnter, event);
    // Any event other than a press or a drag back in takes the tip away. So does a tag beyond the
    // list, which can happen if the order was emptied after its buttons were made.
    if (!isHeld || button->getTag() > std::ssize(inputs)) return QVItemTipController::shared()->disableItemTip();

    const Point above = m_inputs->convertToWorldSpace(button->getPosition() + Point{-10, 150});
    QVItemTipController::shared()->addItemTip(getNode(), above, inputs[button->getTag() - 1].id);
}

// Every panel starts without inputs.
void OrderCarLayer::showPanel(Panel panel) {
    m_inputs->removeAllChildren();
    using Nodes = std::initializer_list<Node*>;
    for (Node* node : Nodes{m_sendButton, m_trashButton, m_goldLabel, m_starLabel, m_goldSprite, m_starSprite}) {
        node->setVisible(panel == Panel::Order);
    }
    // Overrides the loop above, which has already shown the button for every order.
    m_trashButton->setVisible(panel == Panel::Order && !isLesson());
    for (Node* node : Nodes{m_timeLabel, m_buyButton, m_waitLabel, m_priceLabel})
        node->setVisible(panel == Panel::Wait);
    m_detailsLabel->setVisible(panel != Panel::Order);
    m_detailsLabel->setString(localized(panel == Panel::Hint ? "orderCarfirstOpen" : "order_waitInfo"));
}

void OrderCarLayer::showCountdown(const QVUserOrder& order) {
    m_timeLabel->setString(CommUtil::getClockTimeString(order.cool_time - CommUtil::getCurrentTime()));
}

}  // namespace Tolvane
