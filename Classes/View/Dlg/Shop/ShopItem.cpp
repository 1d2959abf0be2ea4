/*
 * Draws one row of the shop's current list and redraws itself for another record when the row
 * changes. drawCell first settles the record, its unlock level and its limit, and the methods that
 * paint picture, texts, count and price then work from these. isUnlock and owned are asked again
 * by nearly every part, so they decide the look throughout. As a cell is used for many records,
 * each part must also undo what the last one left. The price area takes one of several forms,
 * chosen by priceForm.
 */
#include "View/Dlg/Shop/ShopItem.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/ShopUtil.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Shop/QVSpeTreePop.h"
#include "View/Dlg/Shop/ShopTutorialTarget.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Palette.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr int kHandleTouchPriority = 32;
// The picture's resting scale, to which both a redraw and the bounce in onCellHighlight return.
constexpr float kPictureScale = 1.2f;
constexpr float kCountFontSize = 20;
constexpr float kNameFontSize = 18;
constexpr float kPriceHeight = 26;

// The price's box grows with its digits, but is never narrower than three of them.
Size priceBox(const std::string& price) {
    // "50" counts as three digits and gets 98 * 3 / 7 = 42 in width; "12500" has five and gets 70.
    const int digits = price.size() < 4 ? 3 : static_cast<int>(price.size());
    return {98.f * static_cast<float>(digits) / 7, kPriceHeight};
}

bool isAnimal(const QVDBBaseDefault* record) {
    return dynamic_cast<const QVAnimalDefault*>(record) != nullptr;
}

}  // namespace

ShopItem::ShopItem() : QVCellBase("shopItem.ccbi") {}

ShopItem::~ShopItem() = default;

void ShopItem::bind(LayoutBindings& layout) {
    layout.member("m_clickBtn", m_handle);
    layout.member("testImg", m_picture);
    layout.member("arrow", m_arrow);
    layout.member("hotItem", m_hotMark);
    layout.member("nameText", m_name);
    layout.member("infoText", m_info);
    layout.member("num", m_ownedCount);
    layout.member("unlockText", m_storedCount);
    layout.member("coinImg", m_currency);
    layout.member("priceText", m_price);
    layout.member("saleText", m_priceBeforeSale);
    layout.member("disCountText", m_salePrice);
    layout.member("saleImg", m_saleMarks[0]);
    layout.member("saleOffImg", m_saleMarks[1]);
    layout.member("ticket2_bar", m_ticketBar);
    layout.members("txt2_", m_ticketCounts);
    layout.members("icon2_", m_ticketIcons);
    layout.member("speIntroSp", m_introButton[0]);
    layout.member("speIntroBtn", m_introButton[1]);
    layout.button("onClickBtn", this, &ShopItem::onClickBtn);
    layout.button("onSpeIntroBtnClick", this, &ShopItem::onSpeIntroBtnClick);
}

void ShopItem::onNodeLoaded(Node*) {
    m_handle->setTouchPriority(kHandleTouchPriority);
}

int ShopItem::getItemId() const {
    // 0 stands for a cell that has not drawn a record yet.
    return m_record ? m_record->id : 0;
}

void ShopItem::drawCell(int row) {
    const ShopUI::Records& records = ShopUI::shared()->getCurListEx();
    // A row outside the list leaves the cell with its former record and look.
    if (row < 0 || row >= std::ssize(records)) return;
    m_record = records[row];
    m_unlockLevel = m_record->unlock_level;
    // The order matters: updateByStepby compares the owned count with this limit and may replace
    // m_unlockLevel, which each isUnlock call below depends on.
    m_limit = activePlayer()->getShopItemLimitById(m_record->id);
    updateByStepby();

    m_handle->setEnabled(isUnlock());
    m_arrow->setVisible(isUnlock());
    // -1 marks a record that is not hot; any other value shows the mark on an unlocked item.
    m_hotMark->setVisible(isUnlock() && m_record->isHotItem != -1);
    for (Node* part : m_introButton) part->setVisible(m_record->isspecialFruit == 1);
    showPicture();
    initStaticText();
    showOwnedCount();
    initDynamicText();
}

// Some items unlock in steps, each with its own level. The list is read in strides of three, with
// a level first and a count second. For 5, 2, 0, 10, 4, 0 at index 0 the unlock level becomes 5,
// and the hint for the next step is level 10 with count 4.
void ShopItem::updateByStepby() {
    // Zero means no hint. Without the reset a redrawn cell would keep the hint of its former
    // record.
    m_nextStepLevel = m_nextStepCount = 0;
    const std::vector<int> steps = QVPlayer::getItemStepBy(m_record->id);
    // An item without steps keeps the unlock level of its record.
    if (steps.empty()) return;
    const int step = QVPlayer::getItemStepByIndex(m_record->id);
    const int next = step + 3;
    m_unlockLevel = steps[step];
    // The hint is meant for a player who has reached this step's level and owns as many as the
    // limit allows, and only if another step follows.
    if (activePlayer()->level < m_unlockLevel || owned() < m_limit || next >= std::ssize(steps)) return;
    m_nextStepLevel = steps[next];
    m_nextStepCount = steps[next + 1];
}

int ShopItem::owned() const {
    return activePlayer()->getBuyableItemCount(m_record->id);
}

// Needs a record, so callers that may run before the first draw check m_record themselves. A
// decoration in storage is already the player's and ignores levels. Anything else needs both the
// level, which may come from a step, and the charm level.
bool ShopItem::isUnlock() const {
    if (m_record->type == ItemType::kDecoration && ShopUtil::isInStorage(*m_record)) return true;
    return activePlayer()->level >= m_unlockLevel && activePlayer()->getCharmLevel() >= m_record->unlock_charmLevel;
}

// An item that the shop points out has its tab to itself.
bool ShopItem::isUnlockItem() const {
    // While the shop points at an item, newly unlocked ones with the same in_store value stay
    // still, so that only the target twinkles there. useGuide1 silences them everywhere.
    const QVDBBaseDefault* target = QVDatabaseDefault::shared()->objectForKey(ShopUI::shared()->getcurrentItemId());
    if (gameSession()->useGuide1 || (target && target->in_store == m_record->in_store)) return false;
    return std::ranges::count(gameSession()->newUnlockItems, m_record) > 0;
}

bool ShopItem::newbieTwink() const {
    const auto target = ShopTutorialTarget::current();
    return target && target->itemId == m_record->id;
}

void ShopItem::showPicture() {
    showImage(m_picture, iconOf(m_record->id));
    // A twinkle or bounce of the former record may still be running, so it is stopped before color
    // and scale are reset; otherwise it would go on changing them.
    m_picture->stopAllActions();
    m_picture->setColor(colors::kWhite);
    m_picture->setScale(kPictureScale);
    if (!isUnlock()) return CommUtil::disableSprite(m_picture);
    CommUtil::enableSprite(m_picture);
    const bool isPointedOut = m_record->id == ShopUI::shared()->getcurrentItemId() || newbieTwink() || isUnlockItem();
    // Nothing twinkles once the limit is reached, even if the shop or the tutorial points at it.
    if (isPointedOut && owned() < m_limit) CommUtil::twinkSprite(m_picture, 0.8f, 1.3f);
}

void ShopItem::initStaticText() {
    if (m_record->name.empty()) {
        m_name->setString({});
        m_info->setString({});
        return;
    }
    // Set back before fitting, so that a long name in this cell earlier does not leave the next
    // one small.
    m_name->setFontSize(kNameFontSize);
    UIUtil::fitLabelText(m_name, localized(m_record->name));
    // The description has two lines to wrap in before it shrinks, so a long one stays readable.
    m_info->setColor(isUnlock() ? kInk : colors::kGray);
    m_info->setString(description());
}

// The first case that applies wins: the next step's hint, then what is still needed to unlock,
// then a text by type. Animals never show the hint.
std::string ShopItem::description() const {
    if (m_nextStepLevel > 0 && m_nextStepCount > 0 && !isAnimal(m_record)) {
        return localized("unLockcountatlevel", m_nextStepLevel, m_nextStepCount);
    }
    if (!isUnlock()) {
        // A charm level above 0 is the one shown; otherwise it is m_unlockLevel, which
        // updateByStepby may have taken from a step.
        return m_record->unlock_charmLevel > 0 ? localized("Store_levelOpen", m_record->unlock_charmLevel)
                                               : fmt::format("{} {}", localized("requiresLevel"), m_unlockLevel);
    }
    if (m_record->type == ItemType::kDecoration) {
        return localized(m_record->interaction.empty() ? "Bench_desc" : "animal_rides_desc");
    }
    if (m_record->type == ItemType::kFruit) {
        return localized(m_record->specialuid.empty() ? "AppleTree_desc" : "Plumtree_desc");
    }
    // Other types build the key from the record's name: "cow" looks up "cow_desc".
    return localized(m_record->name + "_desc");
}

void ShopItem::showOwnedCount() {
    // An animal with singleOwnNum 1 shows just the number owned, without "/limit".
    const bool hidesLimit = isAnimal(m_record) && m_record->singleOwnNum == 1;
    const std::string text = hidesLimit ? std::to_string(owned()) : fmt::format("{}/{}", owned(), m_limit);
    m_ownedCount->setVisible(isUnlock() && !ShopUtil::hasNoLimit(*m_record));
    m_ownedCount->setString(text);
    // Up to four characters keep size 20. Longer texts shrink by their length: "12/20" has five
    // and gets 17, "100/100" has seven and gets 15.
    m_ownedCount->setFontSize(text.size() > 4 ? 22 - static_cast<float>(text.size()) : kCountFontSize);
    m_ownedCount->setColor(owned() >= m_limit ? colors::kGray : kInk);
}

// The order sets the priority. A stored item comes first, even if its level is not reached, and a
// locked one shows no price. Tickets go before a sale, so an item with a ticket cost never shows a
// sale price.
ShopItem::PriceForm ShopItem::priceForm() const {
    if (ShopUtil::isInStorage(*m_record)) return PriceForm::Stored;
    if (!isUnlock()) return PriceForm::None;
    if (!m_record->ticket_cost.empty()) return PriceForm::Tickets;
    // Despite its name, isSaleItem gives the sale price itself, which initDynamicText prints; 0 or
    // less means no sale.
    return gameSession()->isSaleItem(m_record->id) > 0 ? PriceForm::Sale : PriceForm::Plain;
}

void ShopItem::initDynamicText() {
    const PriceForm form = priceForm();
    m_storedCount->setVisible(form == PriceForm::Stored);
    m_ticketBar->setVisible(form == PriceForm::Tickets);
    m_currency->setVisible(form == PriceForm::Plain || form == PriceForm::Sale);
    m_price->setVisible(form == PriceForm::Plain);
    // Every part is set for every form, so nothing of the former record's form stays visible.
    for (Node* part : std::initializer_list<Node*>{m_priceBeforeSale, m_salePrice, m_saleMarks[0], m_saleMarks[1]}) {
        part->setVisible(form == PriceForm::Sale);
    }

    const int itemId = m_record->id;
    // Cash wins over coins: the coin price is asked for only when the record has no cash cost.
    const bool costsCash = m_record->cash_cost > 0;
    const std::string price =
        std::to_string(costsCash ? m_record->cash_cost : activePlayer()->getBuyableItemCoinPrice(itemId));
    showImage(m_currency, iconOf(costsCash ? ItemId::kCash : ItemId::kCoin));
    m_price->setString(price);
    m_price->setDimensions(priceBox(price));
    m_priceBeforeSale->setString(price);
    m_salePrice->setString(std::to_string(gameSession()->isSaleItem(itemId)));
    m_storedCount->setString(localized("ownCount") + std::to_string(activePlayer()->getDecorationInOwnCount(itemId)));
    if (form == PriceForm::Tickets) initTicketBar();
}

void ShopItem::initTicketBar() {
    const std::vector<ItemAmount> tickets = ItemAmount::parseList(m_record->ticket_cost);
    for (int kind = 0; kind < kTicketKinds; ++kind) {
        const bool isNeeded = kind < std::ssize(tickets);
        m_ticketCounts[kind]->setVisible(isNeeded);
        m_ticketIcons[kind]->setVisible(isNeeded);
        // Slots beyond the list are hidden above and must be skipped here, as tickets has no entry
        // for them. With one ticket only slot 0 is filled.
        if (!isNeeded) continue;
        m_ticketCounts[kind]->setString(std::to_string(tickets[kind].count));
        showImage(m_ticketIcons[kind], iconOf(tickets[kind].id));
    }
}

void ShopItem::onCellHighlight(int) {
    // Cleared before the checks, so it is reset even when the cell does not react.
    QVGlobalData::shared()->shopItemPicked = false;
    // m_record is tested first because isUnlock and owned read through it. A locked item, or one
    // at its limit, does not bounce.
    if (!m_record || !isUnlock() || (owned() >= m_limit && !ShopUtil::hasNoLimit(*m_record))) return;
    m_picture->stopAllActions();
    // scaleBy multiplies the current scale, so the bounce has to start from a known one: 1.2 grows
    // to 1.56 and returns to 1.2. Without the reset, quick repeats would start from wherever the
    // last bounce stopped.
    m_picture->setScale(kPictureScale);
    m_picture->runAction(act::sequence({act::scaleBy(0.2f, 1.3f), act::scaleTo(0.2f, kPictureScale)}));
}

void ShopItem::onSpeIntroBtnClick() {
    // The record's name picks the explanation; with any other name the tap opens nothing.
    if (m_record->name == kSpecialTreeName) QVSpeTreePop::shared()->open();
    if (m_record->name == kSpecialForestName) QVSpecialForestLayer::shared()->open();
}

}  // namespace Tolvane
