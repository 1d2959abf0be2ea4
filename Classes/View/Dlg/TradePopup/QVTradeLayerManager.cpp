/*
 * Grades an offer's price against the highest price for the same goods, and draws the badge for
 * that grade. The level indexes both the percentages and the picture names, so the two lists must
 * keep the same order.
 */
#include "View/Dlg/TradePopup/QVTradeLayerManager.h"

#include "Database/QVDatabaseDefault.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {
namespace {

constexpr int kPercentOfLevel[] = {60, 70, 80, 90};
constexpr int kLabelTag = 1;

}  // namespace

int QVTradeLayerManager::calPriceLevel(int itemId, int price, int count) {
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(itemId);
    // Goods that are not in the database count as full price, and so get no badge.
    if (!item) return kFullPrice;
    // In whole numbers, because 0.7 * 90 is just below 63 in floating point.
    const int reference = count * static_cast<int>(item->maxsell_coin);
    const auto boundOf = [reference](int level) { return reference * kPercentOfLevel[level] / 100; };

    // For ten items of at most 9 coins the bounds are 54, 63, 72 and 81: a price of 53 gives 0, 54
    // and 63 give 1, 64 gives 2, and 82 gives kFullPrice.
    if (price < boundOf(0)) return 0;
    int level = 1;
    while (level < kFullPrice && price > boundOf(level)) ++level;
    return level;
}

std::string QVTradeLayerManager::initDiscountTipSp(int level) {
    // The level must be from 0 to 3, as there are four names.
    return CommUtil::splitStr(tipNameStr, ",")[level];
}

void QVTradeLayerManager::dealWithTipSpAndLb(int itemId, int price, int count, Sprite* badge) {
    if (!badge) return;
    const int level = calPriceLevel(itemId, price, count);
    const bool isCheap = level < kFullPrice;
    auto* label = badge->getChildByTag<Label>(kLabelTag);
    badge->setVisible(isCheap);
    if (label) label->setVisible(isCheap);
    if (!isCheap) return;

    showImage(badge, initDiscountTipSp(level));
    if (label) label->setString(level == 0 ? localized("spePrice") : std::to_string(kPercentOfLevel[level]) + "%");
}

}  // namespace Tolvane
