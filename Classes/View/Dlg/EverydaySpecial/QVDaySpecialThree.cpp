/*
 * Describes a ten-slot light-track board with two currency icons per slot, and draws the extra
 * item that the base's onBuyClick() sends to the server and may then deliver.
 */
#include "View/Dlg/EverydaySpecial/QVDaySpecialThree.h"

#include <span>

#include "Core/Random.h"
#include "Scene/Sprite.h"

namespace Tolvane {

namespace {

// Building materials; after the first day also clearing tools, tickets and what land is bought with.
constexpr int sm_firstDayBonusItemIds[] = {100004, 100007, 100009};
constexpr int sm_bonusItemIds[] = {100004, 100005, 100006, 100007, 100008, 100009, 100010, 100011,
                                   100012, 100013, 100016, 100026, 100030, 100031, 100032, 100033};

int drawFrom(std::span<const int> ids) {
    return ids[Random::below(static_cast<int>(ids.size()))];
}

}  // namespace

QVDaySpecialThree::QVDaySpecialThree()
    : SharedDialog(Kind{"everydaySpecialThree.ccbi", "QVDaySpecialThree", "other/DailySaveThreeActivity", 10}) {}

void QVDaySpecialThree::bind(LayoutBindings& layout) {
    LightTrackBoard::bind(layout);
    // Indexing does not grow a vector, so the base bind must already have given currencyIcons two
    // entries.
    for (int index = 0; index < slotCount(); ++index) {
        layout.member("pointA", index, m_slots[index].currencyIcons[0]);
        layout.member("pointB", index, m_slots[index].currencyIcons[1]);
    }
}

// On day 1 todaysSlot() is 0 and the draw is from three ids; on any other day it is from all
// sixteen.
int QVDaySpecialThree::drawBonusItem() {
    return todaysSlot() == 0 ? drawFrom(sm_firstDayBonusItemIds) : drawFrom(sm_bonusItemIds);
}

}  // namespace Tolvane
