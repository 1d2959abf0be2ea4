#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Input/Listener.h"
#include "Widget/ScrollView.h"

namespace engine {

class TableView;

// Shows one row of a TableView, and later another one.
class TableViewCell : public Node {
public:
    static constexpr int kNoRow = -1;

    // The row that it shows.
    int getIndex() const { return m_index; }

private:
    friend class TableView;

    int m_index = kNoRow;
};

// Supplies a TableView's rows and hears what the finger does to them.
class TableViewDelegate {
public:
    virtual int numberOfCells() = 0;
    // Of every row.
    virtual Size cellSize() = 0;
    // A cell that is filled in for the row: the table's dequeueCell(), or else a new one.
    virtual TableViewCell* cellAtIndex(TableView* table, int row) = 0;

    // The finger went down on the cell; it began to scroll or lifted; it lifted without having scrolled.
    virtual void tableCellHighlight(TableViewCell*) {}
    virtual void tableCellUnhighlight(TableViewCell*) {}
    virtual void tableCellTouched(TableViewCell*) {}

protected:
    ~TableViewDelegate() = default;
};

// A list that keeps cells only for the rows in view and reuses the others. Row 0 is at the top, or at the left when
// it scrolls horizontally.
class TableView : public ScrollView {
public:
    // The delegate is only watched. Nothing shows before the first reloadData().
    static TableView* create(Listener<TableViewDelegate> delegate, Size viewSize);
    TableView(Listener<TableViewDelegate> delegate, Size viewSize);

    // Asks for everything anew and goes back to the first row.
    void reloadData();
    // The same, but keeps the scroll position as far as the rows reach.
    void refreshData();

    // None for a row that is out of view.
    TableViewCell* cellAtIndex(int row) const;
    std::vector<TableViewCell*> getVisibleCells() const;
    // A cell that has scrolled out of view, if there is one.
    TableViewCell* dequeueCell();

    // In page mode the list comes to rest with its edge in the middle of the first visible row, and does not glide.
    void setUsePageMode(bool paged, float pageLength, int pagesInView, int pageCount);
    // The row after the one that the edge rests in.
    int getCurrentPage() const { return m_currentPage; }

protected:
    Point placementFor(Point offset) override;
    void onScrolled() override;
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void onPressCancelled() override;

private:
    struct Paging {
        float length = 0;
        int pagesOutOfView = 0;
    };

    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    void resetRows();
    Point originOfRow(int row) const;
    float rowsBefore(Point inContainer) const;
    void showRow(int row);
    void recycleRowsOutside(int first, int last);
    RefPtr<TableViewCell> unhighlight();

    Listener<TableViewDelegate> m_delegate;
    int m_rowCount = 0;
    Size m_cellSize;
    std::map<int, RefPtr<TableViewCell>> m_cells;  // by row
    std::vector<RefPtr<TableViewCell>> m_spareCells;
    RefPtr<TableViewCell> m_highlighted;

    std::optional<Paging> m_paging;
    int m_firstVisibleRow = 0;
    int m_currentPage = 0;
};

}  // namespace engine
