/*
 * Runs the daily purchase and its two cash boxes from one shared dictionary, m_data. "buyday"
 * counts the purchases, "isbuy" marks today's and "hasaward" holds the count at which a box was
 * last paid. Each action writes to m_data first and then calls updateDatebase, which derives the
 * buttons, lights, box and offer from it. Opening a box only draws an amount; waitTime pays it,
 * whether called by the timer, the button or the closing of the dialog.
 */
#include "View/Dlg/Offers/QVDiscountLayer.h"

#include <algorithm>

#include "Controller/QVActivityManager.h"
#include "Controller/QVTextureController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Net/ActivityCommand.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kActivity[] = "BuyTenDay";
constexpr int kFirstBoxDay = 3;
constexpr int kLastDay = 10;
constexpr int kDigits = 7;
constexpr int kHudButton = 2;
constexpr float kOpenBoxSeconds = 5;

// Divides the window's size, so a larger divisor lies nearer the origin: 1.7 in a window 850 wide
// gives x = 500.
Point inWindow(float widthDivisor, float heightDivisor) {
    const Size window = Director::shared()->getWinSize();
    return {window.width / widthDivisor, window.height / heightDivisor};
}

void playAni(ItemAmount item, Point start) {
    // What is not in the item table, such as a building, has no flight to the HUD and is delivered
    // directly.
    if (!QVDatabaseDefault::shared()->itemForKey(item.id)) return deliverItem(item);
    // Visit energy is a value of the player, so it is raised there and does not pass through
    // grantItem.
    if (item.id == ItemId::kVisitEnergy) {
        activePlayer()->updatePlayerData(PlayerValue::kVisitEnergy, item.count);
        return flyToHud({item, HudTarget::kVisitEnergy, start});
    }
    grantItem(item);
    flyToHud({item, item.id == ItemId::kLotteryTicket ? HudTarget::kTicket : hudTargetOf(item.id), start});
}

void showLid(ControlButton& box, bool isOpen) {
    box.setBackgroundSpriteFrame(QVTextureController::shared()->createSpriteFrameTryFromSheet(
        isOpen ? "discount_openBox.png" : "discount_closeBox.png"));
    // A pulse stopped midway leaves the box at the size it had reached, so the scale is put back
    // to 1.
    box.stopAllActions();
    box.setScale(1);
}

}  // namespace

QVDiscountLayer::QVDiscountLayer() : SharedDialog("discountLayer.ccbi", "QVDiscountLayer", PopupTag::kDiscount) {}

void QVDiscountLayer::bind(LayoutBindings& layout) {
    layout.members("m_cellSp", m_pictures, 0);
    layout.member("m_Cell0CountLb", m_counts[0]);
    layout.member("m_Cell1CountLb", m_counts[1]);
    layout.member("m_introInfo2", m_intro);
    layout.member("m_oldCoinLb0", m_oldPrice);
    layout.member("m_newCoinLb0", m_newPrice);
    layout.member("buyBtn", m_buyButton);
    layout.member("closeBtn", m_closeButton);
    layout.member("m_attendNumLayer", m_odometer);
    layout.member("m_lightLayer", m_firstLights);
    layout.member("m_lightLayerTwo", m_laterLights);
    layout.member("m_receiveBtn", m_box);
    layout.member("boxInfoLayer", m_boxTip);
    layout.member("m_rewardinfo", m_boxTipText);
    layout.member("m_rewardLayer", m_openBoxView);
    layout.member("m_rainbowSp", m_rays);
    layout.member("m_receivePointLb", m_boxCashLabel);
    layout.button("onCloseBtnClick", this, &QVDiscountLayer::onCloseButtonClick);
    layout.button("onBuyClick", this, &QVDiscountLayer::onBuyClick);
    layout.button("onReceiveClick", this, &QVDiscountLayer::onReceiveClick);
    layout.button("onlastReceiveClick", this, &QVDiscountLayer::waitTime);
}

void QVDiscountLayer::initialize() {
    UIUtil::fitLabelText(m_intro, localized("discountIntroInfo2", kFirstBoxDay));
    // The tip goes away however the touch ends, including when the finger slides off the button.
    m_box->addHandler(this, &QVDiscountLayer::onReceiveBtnUp,
                      ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::DragOutside);
}

void QVDiscountLayer::onActive() {
    m_data = QVActivityManager::shared()->getFarmSpecialTenData();
    // An empty dictionary stands in when there is no activity data, so the methods below can read
    // and write m_data without testing for null.
    if (!m_data) m_data = Dictionary::create();
    m_openBoxView->setVisible(false);
    m_boxTip->setVisible(false);
    itemDateSvae();
    updateDatebase();
    onloadAttendNum();
}

bool QVDiscountLayer::isBoxDay() const {
    return daysBought() == kFirstBoxDay || daysBought() == kLastDay;
}

// "hasaward" is compared with the count itself: after the first box it holds 3, so at 10 purchases
// the second box waits, and once 10 is stored nothing does.
bool QVDiscountLayer::isBoxWaiting() const {
    return isBoxDay() && m_data->intValue("hasaward") != daysBought();
}

void QVDiscountLayer::itemDateSvae() {
    m_offers.clear();
    for (const Dictionary* day : m_data->section("itemconfig").dictionaries()) {
        // The text lists id and count of the first item, then id and count of the second, at
        // positions 0 to 3.
        const AttributeList pair(day->text("item"));
        m_offers.push_back({{{{pair.intValue(0), pair.intValue(1)}, {pair.intValue(2), pair.intValue(3)}}},
                            day->intValue("price"),
                            day->intValue("oPrice")});
    }
}

void QVDiscountLayer::updateDatebase() {
    const int days = daysBought();
    // The upper bound keeps the index in onBuyClick within m_offers. With no offers the limit is 0
    // and the button stays disabled.
    m_buyButton->setEnabled(!hasBoughtToday() && days >= 0 && days < std::min<int>(kLastDay, m_offers.size()));
    onloadLightSp();
    showBox();
    showOffer();
}

// A light's tag is its day, counted from 0.
void QVDiscountLayer::onloadLightSp() {
    const int days = daysBought();
    // After the third purchase the first row stays while its box waits on the same day. It gives
    // way to the later lights once the box is paid or a new day begins.
    const bool isPastFirstBox = days > kFirstBoxDay || (days == kFirstBoxDay && (!hasBoughtToday() || !isBoxWaiting()));
    m_firstLights->setVisible(!isPastFirstBox);
    m_laterLights->setVisible(isPastFirstBox);
    for (int day = 0; day < kLastDay; ++day) {
        Node* light = (day < kFirstBoxDay ? m_firstLights : m_laterLights)->getChildByTag(day);
        if (light) light->setVisible(day < days);
    }
}

void QVDiscountLayer::showBox() {
    // The lid comes first because showLid stops every action on the box, including a pulse started
    // before it.
    showLid(*m_box, false);
    // Between box days the box can be tapped for its tip; on a box day it is enabled only until it
    // is paid.
    m_box->setEnabled(!isBoxDay() || isBoxWaiting());
    if (isBoxWaiting()) runActionScaleBox();
}

void QVDiscountLayer::runActionScaleBox() {
    m_box->runAction(pulseForever(0.8f, 1, 0.6f));
}

// Once today's pair is bought it stays on show.
void QVDiscountLayer::showOffer() {
    if (m_offers.empty()) return;
    // With 3 days bought, today's included, the index is 2, the pair just bought; on the next day
    // it is 3. The clamp keeps the last pair on show when the count reaches the end of the list.
    const Offer& offer = m_offers[std::clamp<int>(daysBought() - hasBoughtToday(), 0, m_offers.size() - 1)];
    for (std::size_t i = 0; i < offer.items.size(); ++i) {
        showImage(m_pictures[i], iconOf(offer.items[i].id));
        m_counts[i]->setString(fmt::format("x{}", offer.items[i].count));
    }
    m_newPrice->setString(std::to_string(offer.price));
    m_oldPrice->setString(std::to_string(offer.oldPrice));
}

// Tag 0 shows the units.
void QVDiscountLayer::onloadAttendNum() {
    // The number is padded with zeros on the left: "1234" becomes "0001234", and tag 0 takes index
    // 6, the "4".
    const std::string digits = fmt::format("{:0>{}}", m_data->text("number").substr(0, kDigits), kDigits);
    for (int tag = 0; tag < kDigits; ++tag) {
        auto* label = dynamic_cast<Label*>(m_odometer->getChildByTag(tag));
        if (label) label->setString(digits.substr(kDigits - 1 - tag, 1));
    }
}

void QVDiscountLayer::onBuyClick() {
    // The count before the purchase is the index of today's pair, so the offer must be taken
    // before "buyday" goes up.
    const Offer offer = m_offers[daysBought()];
    if (!payCashOrRecharge(offer.price)) return;
    m_data->setInt("isbuy", 1);
    m_data->setInt("buyday", daysBought() + 1);
    updateDatebase();
    // On a box day the HUD button stays on, since the box is still to be opened; waitTime switches
    // it off after the payout.
    if (!isBoxDay()) Gui::shared()->updateActivityBtn(kHudButton, false);

    Dictionary* arguments = Dictionary::create();
    arguments->setInt("day", daysBought() + 1);  // the server expects the day that comes next
    activityCommand(kActivity, "buyItemByDay", arguments, ActionMember::Last)->send();
    playAni(offer.items[0], inWindow(1.7f, 1.8f));
    playAni(offer.items[1], inWindow(1.3f, 1.8f));
}

void QVDiscountLayer::onReceiveClick() {
    if (isBoxWaiting()) return runActionBox();
    const bool isSmallBox = daysBought() < kFirstBoxDay;
    m_boxTipText->setString(isSmallBox ? localized("disCountboxTip", 5, 20) : localized("disCountboxTip", 20, 50));
    m_boxTip->setVisible(true);
}

void QVDiscountLayer::onReceiveBtnUp() {
    m_boxTip->setVisible(false);
}

void QVDiscountLayer::runActionBox() {
    // Nothing may be bought while the box is open, as the payout reads the purchase count again.
    // waitTime enables the close button itself and leaves the other two to updateDatebase.
    for (ControlButton* button : {m_closeButton, m_buyButton, m_box}) button->setEnabled(false);
    showLid(*m_box, true);
    m_boxCash = daysBought() <= kFirstBoxDay ? Random::between(5, 20) : Random::between(20, 49);
    m_boxCashLabel->setString(fmt::format("x{}", m_boxCash));
    m_openBoxView->setVisible(true);
    m_rays->runAction(turnForever(2));
    scheduleOnce(&QVDiscountLayer::waitTime, kOpenBoxSeconds);
}

void QVDiscountLayer::waitTime() {
    // Taking the amount and leaving 0 makes the payout happen once: a later call from the timer,
    // the button or onClose finds 0 and returns.
    const ItemAmount cash{ItemId::kCash, std::exchange(m_boxCash, 0)};
    if (cash.count == 0) return;
    unschedule(&QVDiscountLayer::waitTime);
    // This must precede updateDatebase, which would otherwise find the box still waiting and start
    // its pulse again.
    m_data->setInt("hasaward", daysBought());
    m_rays->stopAllActions();
    m_openBoxView->setVisible(false);
    m_closeButton->setEnabled(true);
    updateDatebase();
    Gui::shared()->updateActivityBtn(kHudButton, false);

    grantItem(cash);
    flyToHud({cash, HudTarget::kCash, inWindow(1.2f, 4.3f)});
    Dictionary* arguments = Dictionary::create();
    arguments->setInt("key", daysBought());
    arguments->setInt("add", cash.count);
    activityCommand(kActivity, "getAwardByKey", arguments, ActionMember::Last)->send();
}

}  // namespace Tolvane
