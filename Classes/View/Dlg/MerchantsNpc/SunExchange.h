#pragma once

#include "View/Dlg/QVPopup.h"

namespace Tolvane {

class QVNetCommand;

// The side of the merchants' board where suns buy a buff for an hour, or an item.
class SunExchange {
public:
    void bind(LayoutBindings& layout, Ref* dialog);
    void refresh();
    // Counts the running buff down, and ends it.
    void onGameTick();

private:
    static constexpr int kBuffs = 3;  // the first entries
    static constexpr int kEntries = 9;

    struct Entry {
        RefPtr<Sprite> picture;
        RefPtr<Label> price;
        RefPtr<ControlButton> button;
    };

    void updateSunNumLb(int suns);
    void updateBuyBtn(int suns);
    void onbuyBuffClick(int index);

    std::array<Entry, kEntries> m_entries;
    RefPtr<Label> m_sunCount;
};

QVNetCommand* missionCommand(const char* action);

}  // namespace Tolvane
