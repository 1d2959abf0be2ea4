/*
 * Shows one storage at a time, as a list of its items or as the materials for its next upgrade,
 * and carries the upgrade out. The chosen type picks a StorageKind, and what is drawn is read
 * through it from the player and the session. Each change of page or purchase ends in
 * updateLayer(), which draws the dialog anew from that data. An upgrade changes the local state at
 * once and tells the server afterwards; the reply only replaces the next need.
 */
#include "View/Dlg/Storage/StorageLayer.h"

#include <algorithm>

#include "Controller/QVAudioEngine.h"
#include "Controller/QVItemTipController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/Storage/StorageItem.h"
#include "View/Dlg/Storage/StorageKind.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr Size kListSize{840, 330};
constexpr Size kRowSize{840, 110};
constexpr Color3 kLackColor{255, 0, 0};
constexpr int kPageButtonPriority = -1;  // ahead of the list below it

// Answers what there was to take, as the server wants it listed.
Array* takeMaterials(const std::vector<ItemAmount>& needs) {
    Array* taken = Array::create();
    for (const ItemAmount need : needs) {
        Dictionary* entry = Dictionary::create();
        entry->set("id", CommUtil::int2CCString(need.id));
        // Lists only the part that was in stock, the rest being paid in cash: with 5 needed and 2
        // missing it says 3. It is worked out before the stock is lowered below, because the
        // missing count depends on the stock.
        entry->set("count", CommUtil::int2CCString(need.count - missingOf(need)));
        taken->add(entry);
        gameSession()->updatePackageItemCountById(need.id, -need.count);
    }
    return taken;
}

}  // namespace

// Any id other than the seed storage's opens the material page, so the caller must pass the id of
// one of the two buildings.
void StorageLayer::openUpgradePage(int buildingId) {
    QVIsoEntity* building = activePlayer()->getStorageById(buildingId);
    if (!building) return;
    const Type type = buildingId == ItemId::kSeedStorage ? Type::Seed : Type::Material;
    shared()->setShowType(type, Page::Upgrade)->setBuilding(building)->open();
}

StorageLayer::StorageLayer() : SharedDialog("storagedlg.ccbi", "StorageLayer", PopupTag::kStorage) {}

StorageLayer::~StorageLayer() = default;

StorageLayer* StorageLayer::setShowType(Type type, Page page) {
    m_type = type;
    m_page = page;
    return this;
}

StorageLayer* StorageLayer::setBuilding(QVIsoEntity* building) {
    m_building = building;
    return this;
}

void StorageLayer::bind(LayoutBindings& layout) {
    layout.member("m_seeedStorage", m_picture);
    layout.member("titleTF", m_title);
    layout.member("m_progressInfo", m_fillLabel);
    layout.member("progressBar", m_fillBar);
    layout.member("storagebtn", m_pageButton);
    layout.member("itemLayer", m_itemPage);
    layout.member("upgradeLayer", m_upgradePage);
    layout.member("upgradeTF", m_nextCapacityLabel);
    layout.member("pointAllTxt", m_totalLabel);
    layout.member("buyAllSpr", m_totalCashMark);
    // The layout numbers its members from 1 and m_slots starts at 0, so "buyBtn" 1 buys material
    // 0. The handler captures the number by value, since the loop goes on to change it.
    for (int number = 1; Slot & slot : m_slots) {
        layout.member("img", number, slot.picture);
        layout.member("numTxt", number, slot.count);
        layout.member("pointTxt", number, slot.price);
        layout.member("buyBtn", number, slot.buyButton);
        layout.member("buySpr", number, slot.cashMark);
        layout.member("img_ok", number, slot.tick);
        layout.button("onBuyBtn", number, this, [this, number] { buyMaterial(number - 1); });
        ++number;
    }
    layout.button("onStoragebtn", this, &StorageLayer::onStoragebtn);
    layout.button("onUpgradeBtn", this, &StorageLayer::onUpgradeBtn);
    layout.button("onCloseBtnClick", this, &StorageLayer::close);
}

void StorageLayer::initialize() {
    auto* list = QVTableViewExt<StorageItem>::create(m_itemPage, {10, 0});
    // The cell takes its items when the table asks for a row, so m_rows has to be filled before
    // the list is told its row count.
    list->setSupplier([this](StorageItem& cell, int row) { cell.items = getCurListByIdx(row); });
    m_list = list;
}

void StorageLayer::onClose() {
    // The dialog is shared and keeps its fields between openings. Without this reset, one closed
    // on the upgrade page would come back there when the caller sets only the type.
    m_page = Page::Normal;
    QVItemTipController::shared()->disableItemTip(getNode());
}

const StorageKind& StorageLayer::storage() const {
    return m_type == Type::Seed ? StorageKind::seeds() : StorageKind::materials();
}

// Parsed anew at each call, so the result is a copy that stays as it was when upgrade() rewrites
// the text.
std::vector<ItemAmount> StorageLayer::needs() const {
    return ItemAmount::parseList(storage().upgradeNeed());
}

void StorageLayer::updateLayer() {
    const bool isUpgradePage = m_page == Page::Upgrade;
    m_itemPage->setVisible(!isUpgradePage);
    m_upgradePage->setVisible(isUpgradePage);
    m_pageButton->setTitle(localized(isUpgradePage ? "back" : "building_click_upgrade"));
    // At full capacity the need is empty, and the button to the upgrade page disappears.
    m_pageButton->setVisible(checkCanUpgrade(storage().upgradeNeed()));
    m_pageButton->setTouchPriority(kPageButtonPriority);
    updateHeader();
    // Must come after the page visibility is set above, because updateUpgradeLayer() may hide its
    // page again.
    isUpgradePage ? updateUpgradeLayer() : updateItemList();
}

void StorageLayer::updateHeader() {
    const std::string name = localized(storage().titleKey);
    const int fill = storage().fill();
    const int capacity = storage().capacity();
    showImage(m_picture, storage().picture());
    m_title->setString(name);
    m_fillLabel->setString(name + ":" + std::to_string(fill) + "/" + std::to_string(capacity));
    UIUtil::updateNewProgressBar(m_fillBar, fill, capacity);
    // Names the capacity after the upgrade, such as 125 when it is 100 now.
    UIUtil::fitLabelText(m_nextCapacityLabel, localized("increase_storage_to", capacity + StorageKind::kUpgradeStep));
}

void StorageLayer::updateItemList() {
    m_rows.clear();
    // The highest count comes first, so what has run out is at the end.
    for (const Ref* object : *QVGameSession::getSortPackageItems(storage().contents())) {
        for (const auto& [id, count] : Dictionary::orEmpty(dynamic_cast<const Dictionary*>(object))) {
            if (intOf(count) <= 0) continue;
            // Starts a new row when there is none yet or the last one is full: 9 kinds of item
            // give rows of 4, 4 and 1. Items with no count left are skipped before this, so they
            // leave no gaps and no empty row.
            if (m_rows.empty() || m_rows.back().size() == StorageItem::kItemsPerRow) m_rows.emplace_back();
            m_rows.back().push_back({toInt(id), intOf(count)});
        }
    }
    // Comes last, since it reloads the table and the cells then read m_rows.
    m_list->setProperty(static_cast<int>(m_rows.size()), ScrollDirection::Vertical, kListSize, kRowSize);
}

void StorageLayer::updateUpgradeLayer() {
    const std::vector<ItemAmount> materials = needs();
    // With nothing needed there is no next upgrade to show, so the page is hidden although it is
    // the current one.
    m_upgradePage->setVisible(!materials.empty());
    // Bounded by both sizes, so a need with more entries than the layout has slots cannot run past
    // m_slots.
    for (std::size_t index = 0; index < std::min(materials.size(), m_slots.size()); ++index) {
        changeUpgradeItem(m_slots[index], materials[index]);
    }
    const int total = priceOfMissing(materials);
    m_totalLabel->setString(std::to_string(total));
    m_totalCashMark->setVisible(total != 0);
}

// With 3 held of 5 the slot shows "3/5" in red with the price and the buy button; with enough held
// it is white with the tick.
void StorageLayer::changeUpgradeItem(Slot& slot, ItemAmount need) {
    const bool lacks = missingOf(need) > 0;
    showImage(slot.picture, iconOf(need.id));
    slot.count->setString(std::to_string(heldOf(need)) + "/" + std::to_string(need.count));
    slot.count->setColor(lacks ? kLackColor : colors::kWhite);
    slot.price->setString(std::to_string(priceOfMissing(need)));
    slot.price->setVisible(lacks);
    slot.buyButton->setVisible(lacks);
    slot.cashMark->setVisible(lacks);
    slot.tick->setVisible(!lacks);
}

void StorageLayer::onStoragebtn() {
    m_page = m_page == Page::Normal ? Page::Upgrade : Page::Normal;
    updateLayer();
}

void StorageLayer::buyMaterial(std::size_t index) {
    const std::vector<ItemAmount> materials = needs();
    // A button's slot may have no material behind it when the need lists fewer than three.
    if (index >= materials.size()) return;
    buyMissing(materials[index]);
    updateLayer();
}

void StorageLayer::onUpgradeBtn() {
    const StorageKind& upgraded = storage();
    // The materials and their price are taken first, because upgrade() overwrites the text they
    // are parsed from.
    const std::vector<ItemAmount> materials = needs();
    const int price = priceOfMissing(materials);
    // The need is tested before the payment, so a storage that cannot grow never costs anything.
    if (!checkCanUpgrade(upgraded.upgradeNeed()) || !payCashOrRecharge(price)) return;

    QVAudioEngine::shared()->playEffect("StorageLevelUp");
    Array* taken = takeMaterials(materials);
    close();
    // Read before the capacity changes, to tell at the end whether the building's level, and so
    // its skin, is a different one.
    const int lookBefore = gameSession()->getStorageLevel(upgraded.buildingId);
    upgraded.upgrade();

    QVNetCommand* command = QVNetCommand::create("building/StorageUpgrade");
    // The handler may run long after this method has returned. It can hold the kind by reference
    // because both kinds are constants that last as long as the program.
    command->setSuccessCallback(
        Callback::create([&upgraded](Ref* reply) { upgradeSuccess(upgraded, dynamic_cast<QVNetResult*>(reply)); }));
    command->add("itemArr", taken)->add("type", upgraded.itemType)->add("points", price)->send();
    // The building is held weakly and may be gone by now, hence the test.
    if (m_building && gameSession()->getStorageLevel(upgraded.buildingId) != lookBefore) m_building->initSkin();
}

// The reply's "data" is a text: the next need.
void StorageLayer::upgradeSuccess(const StorageKind& upgraded, const QVNetResult* result) {
    // A reply of another shape gives null here. The need worked out by upgrade() then stays, and
    // the message is shown all the same.
    const auto* reply = result ? dynamic_cast<const Dictionary*>(result->getData()) : nullptr;
    if (reply) upgraded.upgradeNeed() = reply->text("data");
    QVShowScrollingText::showKey(upgraded.textKey("StorageLevelup"));
}

}  // namespace Tolvane
