/*
 * Runs the shared life of a daily-offer board: the activity data fills the slots, a purchase or a
 * claimed award changes that data, and the derived board redraws from it. onActive() loads the
 * award and the offers, then calls the virtual showSlots() and updateBtn(). onBuyClick() takes
 * payment, records the day, redraws, tells the server and delivers, in that order. Slot indices
 * become day numbers by adding 1.
 */
#include "View/Dlg/EverydaySpecial/SpecialBoard.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/NumberList.h"
#include "Net/QVNetCommand.h"
#include "Scene/Director.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "View/Dlg/Activity/ActivityKit.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

// m_slots is declared before m_kind and so is built first; its size has to come from the
// parameter.
SpecialBoard::SpecialBoard(const Kind& kind)
    : GameUIFactory(kind.layoutFile, kind.className), m_slots(kind.slotCount), m_kind(kind) {}

SpecialBoard::~SpecialBoard() = default;

void SpecialBoard::bind(LayoutBindings& layout) {
    layout.member("receivePointLb", m_awardLabel);
    layout.member("specialTimeLb", m_timeLabel);
    layout.member("receivebtn", m_awardButton);
    for (int index = 0; index < slotCount(); ++index) {
        Slot& slot = m_slots[index];
        layout.member("sprite", index, slot.picture);
        layout.member("countLb", index, slot.count);
        layout.member("newCoinLb", index, slot.price);
        layout.member("oldCoinLb", index, slot.originalPrice);
        layout.member("btn", index, slot.buyButton);
    }
    layout.button("onCloseBtnClick", this, &SpecialBoard::onCloseButtonClick);
    layout.button("onBuyClick", this, &SpecialBoard::onBuyClick);
    layout.button("onEmptyClick", this, &SpecialBoard::onEmptyClick);
    layout.button("onReceiveClick", this, &SpecialBoard::onReceiveClick);
}

void SpecialBoard::initialize() {
    // Reports the opening once: the mark written below makes later calls with the same data return
    // here.
    if (data().intValue("openboard") != 0) return;
    QVNetCommand::create(m_kind.command)->add("action", "clickBoard")->send();
    m_data->setText("openboard", "999");
}

// The award threshold has to be loaded first, as onloadSpecials() ends in updateBtn(), which may
// ask isAwardReady().
void SpecialBoard::onActive() {
    onloadFont();
    onloadSpecials();
}

void SpecialBoard::onloadFont() {
    m_timeLabel->setString(ActivityKit::timeLeftText(data().intValue("lastTime")));
    // If the section has several entries, the last one visited sets both threshold and cash.
    for (const auto& [threshold, award] : data().section("awardDef")) {
        m_awardThreshold = toInt(threshold);
        m_awardCash = ItemAmount::parse(Dictionary::orEmpty(award).text("itemList")).count;
    }
    m_awardLabel->setString(fmt::format("X{}", m_awardCash));
}

void SpecialBoard::onloadSpecials() {
    for (int index = 0; index < slotCount(); ++index) {
        // Clearing first keeps an earlier offer from surviving in a slot whose day is absent from
        // the data.
        m_slots[index].offer.reset();
        if (const Dictionary* offer = data().section("itemDef").dictionary(index + 1)) fillSlot(m_slots[index], *offer);
    }
    showSlots();
    updateBtn();
}

void SpecialBoard::fillSlot(Slot& slot, const Dictionary& offer) {
    const ItemAmount item = ItemAmount::parse(offer.text("itemList"));
    const ItemAmount originalPrice = ItemAmount::parse(offer.text("originalPrice"));
    // The currency of "price" is not read.
    slot.offer = {item, ItemAmount::parse(offer.text("price")).count, offer.text("originalPrice").starts_with("coin:")};

    showImage(slot.picture, iconOf(item.id));
    slot.count->setString(fmt::format("x{}", item.count));
    slot.count->setVisible(item.count != 1);
    slot.price->setString(std::to_string(slot.offer->price));
    slot.originalPrice->setString(std::to_string(originalPrice.count));
    // Offers not priced in coins keep the icons they have.
    if (!slot.offer->costsCoins) return;
    for (Sprite* icon : slot.currencyIcons) {
        showImage(icon, "gold.png");
        icon->setScale(0.5f);
    }
}

bool SpecialBoard::isBought(int slot) const {
    return NumberList::contains(data().text("buydays"), slot + 1);
}

void SpecialBoard::onBuyClick(Node* sender) {
    const int index = sender->getTag();
    if (index < 0 || index >= slotCount()) return;
    const std::optional<Offer>& chosen = m_slots[index].offer;
    if (!chosen) return;
    // A copy stays usable even if the slot's offer is reset before delivery.
    const Offer offer = *chosen;
    // A payment that returns false ends the purchase before the activity data changes or the
    // command goes out.
    if (!(offer.costsCoins ? payCoinsOrRecharge(offer.price) : payCashOrRecharge(offer.price))) return;

    // Written before the redraw, which reads these values through isBought() and isAwardReady().
    // With "1,2" bought, slot 2 makes it "1,2,3".
    m_data->setText("buydays", fmt::format("{},{}", data().text("buydays"), index + 1));
    m_data->setInt("buytimes", data().intValue("buytimes") + 1);
    showSlots();
    updateBtn();

    // Drawn once, so the id sent and the item delivered are the same.
    const int bonus = drawBonusItem();
    QVNetCommand* command = QVNetCommand::create(m_kind.command)->add("action", "buyItem")->add("butkey", index + 1);
    if (bonus != 0) command->add("addid", std::to_string(bonus));
    command->send();

    deliverItem(offer.item);
    if (bonus != 0 && QVDatabaseDefault::shared()->itemForKey(offer.item.id)) deliverBonus(bonus);
}

void SpecialBoard::onEmptyClick(Node* sender) {
    const int index = sender->getTag();
    if (index < 0 || index >= slotCount() || !m_slots[index].offer) return;
    m_slots[index].picture->stopAllActions();
    m_slots[index].buyButton->setVisible(true);
    showPrice(index);
}

void SpecialBoard::deliverBonus(int itemId) {
    const Size window = Director::shared()->getWinSize();
    grantItem({itemId, 1});
    flyToHud({.item = {itemId, 1}, .start = Point{window.width / 3, window.height / 3}, .ratio = 15});
}

void SpecialBoard::onReceiveClick() {
    // Raised first so that isAwardTaken() holds when updateBtn() runs and the award no longer
    // counts as ready.
    m_data->setInt("hasreward", data().intValue("hasreward") + 1);
    updateBtn();
    deliverItem({ItemId::kCash, m_awardCash});
    QVNetCommand::create(m_kind.command)->add("action", "getAward")->add("key", slotCount())->send();
}

}  // namespace Tolvane
