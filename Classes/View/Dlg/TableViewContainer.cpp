/*
 * Makes the table view on first use and answers its requests for cells, leaving the making and
 * filling of a cell to the subclass. Touch events go on to the cell with its row.
 */
#include "View/Dlg/TableViewContainer.h"

#include "View/Dlg/QVTableView.h"

namespace Tolvane {

void TableViewContainer::setProperty(int count, ScrollDirection direction, Size viewSize, Size cellSize,
                                     std::optional<Paging> paging) {
    // Count and cell size are stored before reloadData(), as the table asks this object for both.
    m_count = count;
    m_cellSize = cellSize;
    if (!m_table) {
        m_table = make<QVTableView>(this, viewSize);
        addChild(m_table);
    }
    const Paging pages = paging.value_or(Paging{});
    m_table->setUsePageMode(paging.has_value(), pages.pageLength, pages.pagesInView, pages.pageCount);
    m_table->setDirection(direction);
    m_table->reloadData();
}

void TableViewContainer::refresh(int count) {
    m_count = count;
    if (m_table) m_table->refreshData();
}

TableViewCell* TableViewContainer::cellAtIndex(TableView* table, int row) {
    // A cell that scrolled out is used again, so fillCell() must overwrite all that the previous
    // row left. Null results only if createCell() gives none.
    auto* cell = static_cast<QVCellBase*>(table->dequeueCell());
    if (!cell) cell = createCell();
    if (cell) fillCell(*cell, row);
    return cell;
}

void TableViewContainer::tableCellHighlight(TableViewCell* cell) {
    static_cast<QVCellBase*>(cell)->onCellHighlight(cell->getIndex());
}

void TableViewContainer::tableCellUnhighlight(TableViewCell* cell) {
    static_cast<QVCellBase*>(cell)->onCellUnhighlight(cell->getIndex());
}

void TableViewContainer::tableCellTouched(TableViewCell* cell) {
    static_cast<QVCellBase*>(cell)->onCellTouched(cell->getIndex());
}

}  // namespace Tolvane
