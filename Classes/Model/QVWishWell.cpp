/*
 * Fills the well from two sources. The building's own data goes through the workshop's setData(),
 * which calls back into the setWorkInfo() here to sort the wishes by position instead of by time.
 * The configuration is first stored as text and then split into dictionaries, most of them keyed
 * by position from 0.
 */
#include "Model/QVWishWell.h"

#include "Model/QVPlayer.h"
#include "Model/ReadFields.h"
#include "Util/CommUtil.h"

namespace Tolvane {

namespace {

void fillByPosition(Dictionary& table, const std::string& text) {
    // The count serves as the next key, so the table must start empty: "60,120" gives 0: 60 and 1:
    // 120.
    table.clear();
    for (const std::string& entry : splitText(text, ',')) table.setText(table.count(), entry);
}

}  // namespace

void QVWishWell::setData(const Dictionary* data) {
    QVWorkshop::setData(data);
    costCoin = Dictionary::orEmpty(data).intValue("cost_coin");
}

void QVWishWell::setWorkInfo(const std::string& text) {
    resetQueue(text);
    int nextIndex = 0;
    for (const std::string& entry : splitText(workInfoText, ',')) {
        const std::vector<std::string> parts = splitText(entry, ':');
        // The finish time comes third in the text but goes into the time field, ahead of the
        // count.
        const ProducingInfo wish{parts.empty() ? "" : parts[0], numberAt(parts, 2), nextIndex++, numberAt(parts, 1)};
        // The index grows before this check, so an entry with an unknown item still uses up one of
        // the four slots.
        if (findProduct(wish.itemId)) (wish.index < kWishSlots ? producingList : finishedList).push_back(wish);
    }
}

// A table that was not sent keeps its earlier text and is split again from that.
void QVWishWell::setWishWellData(const Dictionary* config) {
    if (!config) return;
    readIfSent(*config, "openItems", openItems);
    readIfSent(*config, "wishingItems", wishingItems);
    readIfSent(*config, "wishingTimes", wishingTimes);
    readIfSent(*config, "gridPoints", gridPoints);
    readIfSent(*config, "cdTime", cdTime);
    readIfSent(*config, "upgradeCoin", upgradeCoin);
    playerLevel = activePlayer()->level;

    openItemsDict = CommUtil::strToDic(openItems, ",", ":");
    wishingItemsDict->clear();
    for (const std::string& wish : splitText(wishingItems, ',')) {
        wishingItemsDict->set(wishingItemsDict->count(), Array::createWithTexts(splitText(wish, ':')));
    }
    fillByPosition(*wishingTimesDict, wishingTimes);
    fillByPosition(*gridPointsDict, gridPoints);
    fillByPosition(*upgradeCoinDict, upgradeCoin);
}

}  // namespace Tolvane
