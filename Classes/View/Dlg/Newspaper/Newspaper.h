#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

class NewspaperCell;
class QVIsoEntity;
class QVNetResult;
class QVNewspaperItem;

// The newspaper, in which other players advertise their goods, four to a spread. It keeps the lists between showings.
// A list is a dictionary of offers under the keys 0, 1, 2 ...
class Newspaper : public SharedDialog<Newspaper> {
public:
    static constexpr int kFreeListSeconds = 300;

    Newspaper();

    // Opens with the latest list; false when there is none.
    static bool openNextList();
    // The same, but says so when there is none.
    static void openNextListOrSaySo();

    // The list for the next opening, and the one that is shown.
    Dictionary* getNextNewsPaperList() const { return m_nextList; }
    void setNextNewsPaperList(Dictionary* list);
    Dictionary* getNewsPaperList() const { return m_list; }
    void setNewsPaperList() { m_list = m_nextList; }
    // Draws the current spread of the shown list.
    void refreshNews();

    // The stand that was tapped.
    QVIsoEntity* getbuilding() const { return m_building; }
    void setbuilding(QVIsoEntity* stand);

    // A spinner in the middle of the popup layer.
    void showLoadingModule();
    void stopLoadingModule();

    void onCloseButtonClick();

    int coinTime = 0;        // of the last refresh paid with coins
    int callTime = 0;        // of the last fetch
    int dailyDealStock = 0;  // how often the daily deal can still be bought

private:
    enum class Side { Left, Right };

    // A place on a page, with the cells that can show there.
    struct Slot {
        // Hides its other cells; with none, the whole slot.
        void show(NewspaperCell* cell);

        RefPtr<Node> holder;
        RefPtr<QVNewspaperItem> offer;
        RefPtr<NewspaperCell> special;
        NewspaperCell* shown = nullptr;
    };
    // One side of the spread that is read, or a page that turns.
    struct Page {
        Slot top;
        Slot bottom;
        RefPtr<Label> number;
        RefPtr<Node> frontPage;  // on the left only
    };
    struct Spread {
        Page left;
        Page right;
    };

    // Newspaper.cpp
    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onShowWhileCurrent() override { refreshNews(); }
    void onGameTick() override;
    void onClose() override;
    void createCells(Spread& spread);
    static void initFrontPage(const Node& frontPage);
    int pageCount() const;
    void drawMainSpread();
    void drawSide(Side side, Spread& spread, int page);
    void initTradeDataLeft(Page& side, int page);
    void initTradeDataRight(Page& side, int page);
    void showOffer(Slot& slot, int index);
    void showRefreshPanel(bool shown);
    void onRefreshButtonClick();
    void onRefreshSuccessCallback(QVNetResult* result);

    // NewspaperTurning.cpp
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    std::array<Slot*, 4> mainSlots();
    void releaseSlots();
    Side draggedSide() const;
    bool canTurn(Side side) const;
    float progressOf(const Touch& touch) const;
    // Which way a turn of that side leafs, and tilts its page.
    static int signOf(Side side) { return side == Side::Right ? 1 : -1; }
    Node* turningPage(Side side) const { return side == Side::Right ? m_assistPageRight : m_assistPageLeft; }
    void showTurningPage(Side side);
    Node* liftPage(Side side);
    void dragPage(Side side, float progress);
    void dragPageEnd(Side side, float progress);
    void changePage(Side side);
    void layPageDown(Side side);
    void changePageCallBack();
    void comeToRest();

    RefPtr<Dictionary> m_list;
    RefPtr<Dictionary> m_nextList;
    bool m_hasNewList = false;  // one has come since the last paid refresh
    bool m_refreshesForCoins = true;
    bool m_hasLimitActivity = false;
    int m_page = 1;
    WeakPtr<QVIsoEntity> m_building;

    Spread m_main;
    Spread m_turning;
    RefPtr<Node> m_assistPageLeft;
    RefPtr<Node> m_assistPageRight;
    RefPtr<Node> m_refreshButton;
    RefPtr<Label> m_costLabel;
    std::array<RefPtr<Node>, 2> m_coinSprites;
    std::array<RefPtr<Node>, 2> m_cashSprites;
    RefPtr<Label> m_countdownLabel;
    RefPtr<Node> m_refreshTitle;
    RefPtr<ControlButton> m_closeButton;
    WeakPtr<Node> m_spinner;

    Point m_touchStart;
    bool m_isTouchSpent = true;  // it has turned a page, or began while one was turning
    bool m_isDragging = false;
    bool m_isChangingPage = false;
    bool m_isSoundArmed = true;
};

}  // namespace Tolvane
