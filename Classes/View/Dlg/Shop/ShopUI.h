#pragma once

#include <array>

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class QVDBBaseDefault;
class ShopItem;
template <class Cell>
class QVTableViewExt;

// The shop: a strip along the bottom of the screen, out of which the player drags things onto the farm. It keeps its
// tab and its scroll position between shows.
class ShopUI : public SharedDialog<ShopUI, QVPopup> {
public:
    using Records = std::vector<QVDBBaseDefault*>;
    static constexpr int kTabs = 5;
    static constexpr int kDecorationTab = 4;

    ShopUI();
    ~ShopUI() override;

    // What it lists
    // After a change of the player's stored decorations. A show makes them anew for another player or level.
    void refreshItemData();
    // Draws the tabs and the cells anew.
    void refreshItems() { showTab(false); }
    const Records& getCurListEx() const { return m_lists[m_tabIndex]; }

    // Where the next show opens: a tab from 0 to 4, and an item to point out.
    void scrollToItem(int tab, int itemId, bool animated);
    // The same with the tab counted from 1.
    void scrollToSpecial(int tab, int itemId, bool animated) { scrollToItem(tab - 1, itemId, animated); }
    int getTabIndex() const { return m_tabIndex; }
    void setTabIndex(int tab);
    int getCurrentIndex() const { return m_tabIndex; }
    void setCurrentIndex(int tab) { setTabIndex(tab); }
    int getcurrentItemId() const { return m_currentItemId; }
    void setcurrentItemId(int itemId) { m_currentItemId = itemId; }
    // That item's row; 0 when the tab lacks it.
    int getCurrentItemIndex() const;

    // On screen
    bool getIsShopShow() const { return m_isShown; }
    void setIsShopShow(bool shown) { m_isShown = shown; }
    void hide();
    // For the tutorials' pointers; none for a row that is out of view.
    ControlButton* getTabButton(int tab) const { return m_tabs[tab].button; }
    ShopItem* getCell(int row) const;

    // A rolled tree that found no place is offered once more.
    int getlastSpecialTree() const { return m_lastSpecialTree; }
    void setlastSpecialTree(int itemId) { m_lastSpecialTree = itemId; }
    int getlastSpecialForest() const { return m_lastSpecialForest; }
    void setlastSpecialForest(int itemId) { m_lastSpecialForest = itemId; }

    void purgePopup() override {}
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch* touch) override;

private:
    struct Tab {
        RefPtr<ControlButton> button;
        RefPtr<Sprite> tip;  // marks newly unlocked items
        RefPtr<Label> tipNumber;

        void showTip(bool shown) const;
    };

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onClose() override;
    void onReloadCCB() override;

    void showTab(bool reload);
    void showTabButtons();
    void pointOutNewItem();
    void showList(bool reload);
    void scrollTo(int row, bool animates);
    void showTabTips();
    void showDiscountMsg();

    void onTabBtn(ControlButton* sender);
    void onShopBtn();
    void endSlideOut();
    void onTicketBtn();

    std::array<Tab, kTabs> m_tabs;
    RefPtr<ControlButton> m_closeButton;
    RefPtr<Node> m_listHolder;
    RefPtr<Node> m_background;
    RefPtr<Sprite> m_saleBadge;
    RefPtr<QVTableViewExt<ShopItem>> m_list;

    std::array<Records, kTabs> m_lists;
    std::pair<int, int> m_listedFor{};  // the game uid and level of the player whom the lists were made for
    int m_tabIndex = 0;
    int m_listedTab = 0;  // the one that the list was last loaded with
    int m_currentItemId = 0;
    int m_lastSpecialTree = 0;
    int m_lastSpecialForest = 0;
    bool m_animatesScroll = false;
    bool m_isShown = false;
    Point m_slideStart;  // where the close button's slide began
};

}  // namespace Tolvane
