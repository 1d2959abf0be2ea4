// The package, the shop and the achievements.

#include <algorithm>
#include <cstdint>

#include "Database/QVDatabaseDefault.h"
#include "Ext/Notifications.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/ReadFields.h"
#include "Util/NotifyUtil.h"
#include "View/Dlg/Gui/Gui.h"

namespace Tolvane {

namespace {

// The largest capacities of a storage's first two looks, and the stars from which a home has its next look.
constexpr int kStorageCapacities[] = {200, 400};
// Must stay in ascending order, because getHomeLevel searches it by halving.
constexpr int kHomeStars[] = {3, 5, 8, 12, 15, 18, 22, 25};

// The most rows of either recharge table that are looked at, however long the table is.
constexpr int kRechargeRows = 6;
// The iOS ids number the rows of the two tables from these bases, so 101 is the first coin row and
// 201 the first cash row.
constexpr int kFirstIosCoinProduct = 101;
constexpr int kFirstIosCashProduct = 201;

// In 64 bits, as the server's figures may lie anywhere in the range.
std::int64_t starsOf(const QVUserAchievement& achievement) {
    const std::vector<std::string> stages = splitText(achievement.status, ',');
    // Counts nothing unless there are exactly three stages and the first is above zero. So 1,1,0
    // gives 2 stars and 0,1,1 gives none.
    if (stages.size() != 3 || numberAt(stages, 0) <= 0) return 0;
    return std::int64_t{numberAt(stages, 0)} + numberAt(stages, 1) + numberAt(stages, 2);
}

// Gives null for a row outside the table, negative ones included, so callers may pass a difference
// they have not checked.
const RechargePriceRow* rowAt(const std::vector<RechargePriceRow>& table, int row) {
    return row >= 0 && row < kRechargeRows && row < std::ssize(table) ? &table[row] : nullptr;
}

}  // namespace

void QVGameSession::loadPackage(const Dictionary& package) {
    // Empties the three dictionaries in place instead of replacing them, so whoever holds one sees
    // the new contents.
    for (Dictionary* part : {cropPackage, materialPackage, ticketPackage}) part->clear();
    for (const Dictionary* entry : package.section("item").dictionaries()) {
        const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(entry->intValue("id"));
        if (!item) continue;
        const std::string& kind = item->data_type;
        Ref* count = entry->object("count");
        // Seeds and fruits share one part. An item of a kind not named here goes into no part and
        // is therefore not found by partHolding.
        if (kind == "seed" || kind == "fruit") cropPackage->set(item->id, count);
        if (kind == "material") materialPackage->set(item->id, count);
        if (kind == "ticket") ticketPackage->set(item->id, count);
    }
}

// Gives the first part that has the item, or null. Null means that there is no entry, which
// differs from an entry with count 0.
const Dictionary* QVGameSession::partHolding(const Dictionary::Key& itemId) const {
    for (const Dictionary* part : {cropPackage.get(), materialPackage.get(), ticketPackage.get()}) {
        if (part->contains(itemId)) return part;
    }
    return nullptr;
}

int QVGameSession::getItemCountInPackageById(const Dictionary::Key& itemId) const {
    const Dictionary* part = partHolding(itemId);
    return part ? part->intValue(itemId) : 0;
}

// An item without an entry is not enough even for a count of 0, whereas an entry with count 0 is.
bool QVGameSession::packageItemIsEnough(const Dictionary::Key& itemId, int count) const {
    const Dictionary* part = partHolding(itemId);
    return part && part->intValue(itemId) >= count;
}

// An item without a record in the database is ignored.
void QVGameSession::updatePackageItemCountById(const Dictionary::Key& itemId, int delta) {
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(toInt(itemId.text()));
    if (!item) return;
    // The part is chosen by the item's type here, not by data_type as in loadPackage. Whatever is
    // neither crop nor ticket is put with the materials.
    Dictionary* part = materialPackage;
    if (item->type == ItemType::kCrop) part = cropPackage;
    if (item->type == ItemType::kTicket) part = ticketPackage;
    // The count does not fall below zero, so 3 with a delta of -5 gives 0. The entry stays in the
    // part with that 0.
    part->setInt(item->id, std::max(0, part->intValue(item->id) + delta));
    // Sent after the new count is stored, so that receivers can read it.
    NotifyUtil::shared()->postNotification(Notification::kUpdateItemCount);
    NotifyUtil::shared()->postNotification(Notification::kBoard);
}

// Writes id:count pairs with a comma after each, the last included, as in 7:2,9:5, and gives an
// empty text while checkPackage is off.
std::string QVGameSession::packageToStr() const {
    std::string text;
    if (!checkPackage) return text;
    for (const Dictionary* part : {cropPackage.get(), materialPackage.get(), ticketPackage.get()}) {
        for (const auto& [itemId, count] : *part) text += fmt::format("{}:{},", itemId, intOf(count));
    }
    return text;
}

// Adds up the counts of one part. A null part gives 0.
int QVGameSession::_getItemNum(const Dictionary* part) {
    int total = 0;
    for (const auto& entry : Dictionary::orEmpty(part)) total += intOf(entry.value);
    return total;
}

// Gives an array of dictionaries with one entry each, because the order is carried by the array.
Array* QVGameSession::getSortPackageItems(const Dictionary* part) {
    const Dictionary& counts = Dictionary::orEmpty(part);
    std::vector<std::string> itemIds = counts.keys();
    // Negating the count puts the largest first, and equal counts go by ascending id. Item 5 with
    // 2, item 9 with 7 and item 3 with 7 come out as 3, 9, 5. The ids are compared as numbers,
    // since as text 10 would come before 9.
    std::ranges::sort(itemIds, {}, [&](const std::string& id) { return std::pair(-counts.intValue(id), toInt(id)); });

    Array* sorted = Array::create();
    for (const std::string& itemId : itemIds) {
        Dictionary* entry = Dictionary::create();
        entry->set(itemId, counts.object(itemId));
        sorted->add(entry);
    }
    return sorted;
}

Array* QVGameSession::getSortedArray(const Array* dictionaries, std::string_view key) {
    Array* sorted = Array::create();
    if (!dictionaries) return sorted;
    // Works on a copy of the pointers, so the array passed in keeps its order. Rows with equal
    // values keep theirs too.
    std::vector<Ref*> rows(dictionaries->begin(), dictionaries->end());
    std::ranges::stable_sort(rows, {}, [key](const Ref* row) { return Dictionary::orEmpty(row).intValue(key); });
    for (Ref* row : rows) sorted->add(row);
    return sorted;
}

// Finds the first listed capacity that is not below the player's. So 200 gives level 1, 201 and
// 400 give 2, and 401 gives 3. An id other than the seed storage is answered from material_max.
int QVGameSession::getStorageLevel(int storageItemId) const {
    const QVPlayer* player = activePlayer();
    const int capacity = storageItemId == ItemId::kSeedStorage ? player->seed_max : player->material_max;
    return 1 + static_cast<int>(std::ranges::lower_bound(kStorageCapacities, capacity) - kStorageCapacities);
}

// An item without a limit of its own, or a missing table, gives 1.
int QVGameSession::getShopItemLimitById(const Dictionary::Key& itemId) const {
    return shopItemLimit && shopItemLimit->contains(itemId) ? shopItemLimit->intValue(itemId) : 1;
}

int QVGameSession::isSaleItem(int itemId) const {
    return saleItems ? saleItems->intValue(itemId) : 0;
}

void QVGameSession::addToUnlockItems(const std::vector<std::string>& itemIds) {
    unlockItems.insert(unlockItems.end(), itemIds.begin(), itemIds.end());
}

// Rebuilds newUnlockItems for the player's present level and shows or hides the tip to match.
// Without a level record the list is left empty and the tip untouched.
void QVGameSession::setUnlockItemsInShop() {
    newUnlockItems.clear();
    const QVLevelDefault* level = QVDatabaseDefault::shared()->levelForKey(activePlayer()->level);
    if (!level) return;
    for (const std::string& itemId : level->unlockItem) {
        const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
        // Passes over fruits, items whose in_store is -1, and ids without a record.
        if (!record || record->type == ItemType::kFruit || record->in_store == -1) continue;
        if (activePlayer()->getBuyableItemCount(record->id) == 0) newUnlockItems.push_back(record);
    }
    if (newUnlockItems.empty()) {
        Gui::shared()->hideUnlockItemTip();
    } else {
        Gui::shared()->showUnlockItemTip();
    }
}

int QVGameSession::getCashToCoinNum() const {
    const QVLevelDefault* level = QVDatabaseDefault::shared()->levelForKey(activePlayer()->level);
    return level ? level->cashtocoin : 0;
}

void QVGameSession::_initRechargeData(std::vector<RechargePriceRow>& table, const Dictionary& rows) {
    table.clear();
    for (int row = 0; row < rows.count(); ++row) {
        const Dictionary& cells = rows.section(row);
        // The reference into the table holds until the next row is added, which could move the
        // rows, so it is taken anew for each row.
        std::vector<std::string>& columns = table.emplace_back().columns;
        for (int column = 0; column < cells.count(); ++column) {
            // A cell that is no String adds no column, so positions in columns count the text
            // cells only.
            if (const auto* cell = cells.get<String>(column)) columns.push_back(cell->text());
        }
    }
}

// Looks at both tables row by row, cash before coins, and gives the price of the first match, or
// the text 0 if there is none.
std::string QVGameSession::getCashCountByProductId(std::string_view productId) const {
    for (int i = 0; i < kRechargeRows; ++i) {
        for (const RechargePriceRow* row : {rowAt(rechargeCash, i), rowAt(rechargeCoin, i)}) {
            if (row && row->productId() == productId) return row->price();
        }
    }
    return "0";
}

std::string QVGameSession::getCashCountByIdForIOS(int id) const {
    // Id 203 is cash row 2 and id 102 is coin row 1. An id between the ranges, such as 150, asks
    // for coin row 49, which rowAt refuses, and the answer is the text 0.
    const RechargePriceRow* row = id >= kFirstIosCashProduct ? rowAt(rechargeCash, id - kFirstIosCashProduct)
                                                             : rowAt(rechargeCoin, id - kFirstIosCoinProduct);
    return row ? row->price() : "0";
}

void QVGameSession::updateAchievementOnRes(const Dictionary* data) {
    if (!data) return;
    readIfSent(*data, "shopItemLimit", shopItemLimit);
    for (const auto& [id, increment] : data->section("updateAchievement")) {
        const auto achievement = std::ranges::find(achievements, toInt(id), &QVUserAchievement::dataid);
        // The server sends increases, not totals, so they are added to the score. An id the player
        // has no achievement for is passed over.
        if (achievement != achievements.end()) (*achievement)->score += intOf(increment);
        NotifyUtil::shared()->postNotification(Notification::kHomeHouse);
    }
}

int QVGameSession::getHomeLevel() const {
    std::int64_t stars = 0;
    for (const QVUserAchievement* achievement : achievements) stars += starsOf(*achievement);
    // Counts the thresholds reached, an exact hit included. So 2 stars give level 1, 3 and 4 give
    // 2, 5 gives 3, and 25 or more give 9.
    return 1 + static_cast<int>(std::ranges::upper_bound(kHomeStars, stars) - kHomeStars);
}

// Tells whether a stage not yet taken is within the score, and if so also sets
// finishedAchievementStep.
bool QVGameSession::checkStatus(const QVAchievementDefault* record, std::string_view status, int score) {
    if (!record) return false;
    // Each 1 in the status stands for a stage taken, so their number is also the index of the
    // first stage still open.
    const auto stagesTaken = static_cast<int>(std::ranges::count(status, '1'));
    for (int stage = stagesTaken; stage < record->stages.count(); ++stage) {
        if (record->stages.intValue(stage) > score) continue;
        // The step is the next open one, counted from 1. With status 1,0,0, stages 10, 20, 30 and
        // score 25, the search starts at 20, succeeds and sets step 2.
        finishedAchievementStep = stagesTaken + 1;
        return true;
    }
    return false;
}

// Goes through the whole list instead of stopping at the first hit, so finishedAchievementStep is
// left from the last one waiting.
bool QVGameSession::canGetAchievementReward() {
    bool anyWaiting = false;
    for (const QVUserAchievement* achievement : achievements) {
        const QVAchievementDefault* record = QVDatabaseDefault::shared()->achievementForKey(achievement->dataid);
        if (!checkStatus(record, achievement->status, achievement->score)) continue;
        anyWaiting = true;
        // An id equal to the last one recorded is not written again, so finishedAchievementId
        // keeps whatever it holds by then.
        if (achievement->dataid != lastFinishedAchievementId) {
            finishedAchievementId = lastFinishedAchievementId = achievement->dataid;
        }
    }
    return anyWaiting;
}

void QVGameSession::updatePicture(int animalId) {
    for (QVUserPicture* page : pictures) page->update(animalId);
}

}  // namespace Tolvane
