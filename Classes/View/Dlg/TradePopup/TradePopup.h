#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVPlayer;
class TableViewContainer;
struct TradeCell;

// The market of the farm on screen: a row of stalls, and shortcuts to the markets of two friends.
class TradePopup : public SharedDialog<TradePopup> {
public:
    TradePopup();

    // Draws the stalls anew from the session.
    void updateTradeList();
    // None when out of range.
    const TradeCell* getCurTradeByIdx(int index) const;
    // The cash that the next locked stall costs.
    static int getBuyCellPrice();

    void onCloseBtn();

private:
    struct Shortcut {
        RefPtr<Node> layer;
        RefPtr<Label> level;
        RefPtr<Sprite> portrait;
        RefPtr<QVPlayer> player;
        std::string pictureUrl;  // while it may be loading
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override { cancelPortraits(); }

    void updateFriendLayer();
    void fillShortcut(Shortcut& shortcut, QVPlayer* player);
    void cancelPortraits();
    static void visitMarketOf(const Shortcut& shortcut);

    RefPtr<Label> m_title;
    RefPtr<Node> m_itemLayer;
    RefPtr<TableViewContainer> m_table;
    std::array<Shortcut, 2> m_shortcuts;
    std::vector<int> m_shownCells;  // positions in the session's list
};

}  // namespace Tolvane
