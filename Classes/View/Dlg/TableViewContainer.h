#pragma once

#include <optional>

#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// The layer that holds a list's table view and serves its rows: all of QVTableViewExt that is the same for every
// class of cell.
class TableViewContainer : public Layer, public TableViewDelegate {
public:
    // See TableView::setUsePageMode.
    struct Paging {
        float pageLength = 0;
        int pagesInView = 0;
        int pageCount = 0;
    };

    // Shows `count` rows, from the first. The first call makes the table view, and only its view size counts.
    void setProperty(int count, ScrollDirection direction, Size viewSize, Size cellSize,
                     std::optional<Paging> paging = {});
    // Draws the rows anew without scrolling, as after a change to one of them.
    void refresh(int count);
    // None before setProperty().
    TableView* getTableView() const { return m_table; }

    int numberOfCells() override { return m_count; }
    Size cellSize() override { return m_cellSize; }

protected:
    virtual QVCellBase* createCell() = 0;
    virtual void fillCell(QVCellBase& cell, int row) = 0;

private:
    TableViewCell* cellAtIndex(TableView* table, int row) override;
    void tableCellHighlight(TableViewCell* cell) override;
    void tableCellUnhighlight(TableViewCell* cell) override;
    void tableCellTouched(TableViewCell* cell) override;

    RefPtr<TableView> m_table;
    Size m_cellSize;
    int m_count = 8;
};

}  // namespace Tolvane
