/*
 * Describes a five-slot light-track board whose slots carry two currency icons.
 */
#include "View/Dlg/EverydaySpecial/QVDaySpecialTwo.h"

#include "Scene/Sprite.h"

namespace Tolvane {

QVDaySpecialTwo::QVDaySpecialTwo()
    : SharedDialog(Kind{"everydaySpecialTwo.ccbi", "QVDaySpecialTwo", "other/DailySaveTwoActivity", 5}) {}

void QVDaySpecialTwo::bind(LayoutBindings& layout) {
    LightTrackBoard::bind(layout);
    for (int index = 0; index < slotCount(); ++index) {
        layout.member("point", index, m_slots[index].currencyIcons[0]);
        // The second icon is named by letter: index 0 binds "pointa", index 4 "pointe".
        layout.member(fmt::format("point{:c}", 'a' + index), m_slots[index].currencyIcons[1]);
    }
}

}  // namespace Tolvane
