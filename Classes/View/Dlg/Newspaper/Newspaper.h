#pragma once

#include "View/Dlg/SharedDialog.h"
#include "View/Dlg/TurningBook.h"

namespace Tolvane {

class NewspaperCell;
class QVIsoEntity;
class QVNetResult;
class QVNewspaperItem;

// The newspaper, in which other players advertise their goods, four to a spread. It keeps the lists between showings.
// A list is a dictionary of offers under the keys 0, 1, 2 ...
class Newspaper : public SharedDialog<Newspaper, TurningBook> {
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

    void bind(LayoutBindings& layout) override;
    void initialize() override;
    void onActive() override;
    void onShowWhileCurrent() override { refreshNews(); }
    void onGameTick() override;
    void onClose() override;
    void createCells(Spread& spread);
    static void initFrontPage(const Node& frontPage);
    int pageCount() const override;
    void drawSide(Side side, Sheet sheet, int page) override;
    void initTradeDataLeft(Page& side, int page);
    void initTradeDataRight(Page& side, int page);
    void showOffer(Slot& slot, int index);
    void showRefreshPanel(bool shown, Sheet sheet);
    void onRefreshButtonClick();
    void onRefreshSuccessCallback(QVNetResult* result);

    std::array<Slot*, 4> mainSlots();
    void pressCells(Touch* touch) override;
    void tapCell(Touch* touch) override;
    void releaseCells() override;

    RefPtr<Dictionary> m_list;
    RefPtr<Dictionary> m_nextList;
    bool m_hasNewList = false;  // one has come since the last paid refresh
    bool m_refreshesForCoins = true;
    bool m_hasLimitActivity = false;
    WeakPtr<QVIsoEntity> m_building;

    Spread m_main;
    Spread m_turning;
    RefPtr<Node> m_refreshButton;
    RefPtr<Label> m_costLabel;
    std::array<RefPtr<Node>, 2> m_coinSprites;
    std::array<RefPtr<Node>, 2> m_cashSprites;
    RefPtr<Label> m_countdownLabel;
    RefPtr<Node> m_refreshTitle;
    WeakPtr<Node> m_spinner;
};

}  // namespace Tolvane
