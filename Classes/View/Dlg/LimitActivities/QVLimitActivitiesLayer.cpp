/*
 * Runs the sale of super pigs: it fetches the offer, keeps its counters moving and carries out a
 * purchase. The reply to onRefresh() fills the fields, from which the labels, the buy button and
 * the timers follow. Until the next reply, outoRefresh() changes the counts on this device alone.
 * A purchase takes the cash, closes the dialog and puts the pig into its house before the server
 * is told.
 */
#include "View/Dlg/LimitActivities/QVLimitActivitiesLayer.h"

#include "Action/Actions.h"
#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Ext/QVViewport.h"
#include "Map/QVMap.h"
#include "Model/QVGameSession.h"
#include "Model/QVPetBuilding.h"
#include "Model/QVPlayer.h"
#include "Net/ActivityCommand.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/Activity/ActivityKit.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Node/QVSuperPigUINode.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kActivityKey[] = "SuperPigActivity";
// At this pace outoRefresh() counts one more pig as sold, whether or not anyone bought one.
constexpr float kSecondsPerSale = 15;
constexpr int kSoldDigits = 7;
constexpr int kPigCharacter = 1;
constexpr GridPoint kGateCell{24, 9};

void showPig(Node& holder, QVSuperPigUINode::State state, Point position) {
    QVSuperPigUINode* pig = QVSuperPigUINode::create();
    pig->setState(state, true);
    pig->setPosition(position);
    pig->setScale(0.9f);
    // The dialog shows its pigs anew each time it opens, so the old one has to make way.
    holder.removeAllChildren();
    holder.addChild(pig);
}

void showAnimalBook() {
    QVAnimalBookLayer::shared()->open();
}

}  // namespace

void QVLimitActivitiesLayer::bind(LayoutBindings& layout) {
    layout.member("titleText", m_titleLabel);
    layout.member("limitInfo", m_infoLabel);
    layout.member("pointLb", m_priceLabel);
    layout.member("surplusNumLbTwo", m_leftLabel);
    layout.member("timeText", m_timeLabel);
    layout.member("btnText", m_buyLabel);
    layout.member("soldbtn", m_buyButton);
    layout.member("numSoldLayer", m_soldDigits);
    layout.member("supigOneLayer", m_littlePigHolder);
    layout.member("supigTwoLayer", m_bigPigHolder);
    layout.button("onCloseBtnClick", this, &QVLimitActivitiesLayer::onCloseButtonClick);
    layout.button("onSoldClick", this, &QVLimitActivitiesLayer::onSoldClick);
}

void QVLimitActivitiesLayer::initialize() {
    constexpr float kFontSize = 30;
    m_titleLabel->setFontSize(kFontSize);
    m_priceLabel->setFontSize(kFontSize);
}

void QVLimitActivitiesLayer::onActive() {
    // Nothing can be bought until a reply has brought the price and the number left.
    m_buyButton->setEnabled(false);
    onRefresh();
    showPig(*m_littlePigHolder, QVSuperPigUINode::State::Little, {100, 10});
    showPig(*m_bigPigHolder, QVSuperPigUINode::State::Big, {90, 5});
}

void QVLimitActivitiesLayer::onRefresh() {
    // Runs on opening and, once the pigs are sold out, again from the timer set in sucCallBack().
    activityCommand(kActivityKey, "getUserActivityData")->onSuccess(this, &QVLimitActivitiesLayer::sucCallBack)->send();
}

void QVLimitActivitiesLayer::sucCallBack(QVNetResult* result) {
    const Dictionary* sale = result->reply().dictionary(kActivityKey);
    // A reply without the sale changes neither the display nor the timers.
    if (!sale) return;
    const std::pair<const char*, int*> fields[] = {
        {"number_config", &m_offered},      {"cost", &m_price}, {"id", &m_pigId}, {"remain", &m_left},
        {"timerefresh", &m_refreshSeconds},
    };
    for (const auto& [key, field] : fields) {
        // Negative numbers count as 0, which the clamp below needs: its upper bound, m_left, must
        // not be less than 0.
        if (sale->contains(key)) *field = std::max(sale->intValue(key), 0);
    }
    // With 10 remaining and 3 under "self", 7 are left; with 12 under "self" the clamp stops at 0.
    // Of 50 offered, 7 left then means 43 sold.
    m_left -= std::clamp(sale->section("buy_number").intValue("self"), 0, m_left);
    m_sold = m_offered - m_left;

    // Multiplied as a 64-bit number, so that a large offer does not overflow an int.
    m_infoLabel->setString(localized("limitInfo", 4LL * m_offered));
    m_priceLabel->setString(std::to_string(m_price));
    if (sale->contains("endtime"))
        m_timeLabel->setString(
            ActivityKit::timeLeftText(secondsUntil(sale->intValue("endtime"), CommUtil::getCurrentTime())));
    m_buyButton->setEnabled(m_left > 0);
    m_buyLabel->setString(localized(m_left > 0 ? "limitPanicBuy" : "limitSoldOut"));
    showCounters();

    // The old timers go first, so that replies do not stack them and the intervals start afresh. A
    // reply may also arrive when this dialog is no longer the current popup, and then no timer is
    // started.
    unscheduleAll();
    if (QVPopupManager::shared()->getCurrentPopup() != this) return;
    schedule(&QVLimitActivitiesLayer::outoRefresh, kSecondsPerSale);
    // With none left the offer is asked for again after the server's interval. An interval of 0
    // sets no timer, for it would ask without pause.
    if (m_left == 0 && m_refreshSeconds > 0)
        schedule(&QVLimitActivitiesLayer::onRefresh, static_cast<float>(m_refreshSeconds));
}

void QVLimitActivitiesLayer::outoRefresh() {
    m_left = std::max(m_left - 1, 0);
    ++m_sold;
    showCounters();
}

void QVLimitActivitiesLayer::showCounters() {
    m_leftLabel->setString(std::to_string(m_left));
    onSoldNum();
}

// A digit's tag is its power of ten.
void QVLimitActivitiesLayer::onSoldNum() {
    int rest = std::max(m_sold, 0);
    // The lowest digit comes first: 42 puts 2 on tag 0, 4 on tag 1 and 0 on the rest. Of a number
    // longer than seven digits the upper ones are not shown, and a tag missing from the layout is
    // skipped.
    for (int tag = 0; tag < kSoldDigits; ++tag, rest /= 10) {
        if (auto* digit = m_soldDigits->getChildByTag<Label>(tag)) digit->setString(std::to_string(rest % 10));
    }
}

void QVLimitActivitiesLayer::onSoldClick() {
    if (!activePlayer()->playerPointIsEnough(m_price)) return RechargeLayer::shared()->setShowCash()->open();
    QVIsoNewAnimalHouse* house = PetManger::shared()->getIsoNewAnimalHouse();
    // Without a house, or with one that does not accept the offer, the click does nothing and no
    // cash is taken.
    if (house && house->acceptsOffer()) buyInto(*house);
}

void QVLimitActivitiesLayer::buyInto(QVIsoNewAnimalHouse& house) {
    activePlayer()->updateCashAndCoin(m_price, 0);
    m_buyButton->setEnabled(false);
    // Closing also stops the counters' timers, through onClose().
    close();

    QVViewport* camera = QVGameController::shared()->getMapViewport();
    // When collect() returns true, the animal book opens one and a half seconds later, leaving
    // time for the camera to reach the gate in half a second.
    if (QVAnimalBookLayer::shared()->collect(m_pigId)) {
        // The house waits, as this dialog may be gone by then.
        house.runAction(act::sequence({act::delay(1.5f), act::call(Callback::create([] { showAnimalBook(); }))}));
    }
    camera->scrollToSmooth(camera->positionToCenter(QVMap::gridToOpengl(kGateCell)), nullptr, 0.5f);
    // The marker is in the session before addNewAnimal() runs.
    gameSession()->newPetMarker = QVGameSession::kPetArrivesAtGate;
    house.addNewAnimal(m_pigId, kPigCharacter);

    Dictionary* arguments = Dictionary::create();
    arguments->setInt("dataid", house.getModel()->dataid);
    activityCommand(kActivityKey, "buySuperPig", arguments)
        ->onSuccess(this, &QVLimitActivitiesLayer::sucBuyCallBack)
        ->send();
}

void QVLimitActivitiesLayer::sucBuyCallBack(QVNetResult* result) {
    if (result->getResultData()) m_buyButton->setEnabled(true);
}

}  // namespace Tolvane
