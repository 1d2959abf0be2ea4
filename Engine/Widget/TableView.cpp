/*
 * Lays out equal rows in the scrolling container and keeps cells only for those in view.
 * resetRows() measures the container from the delegate's answers, and the scroll that follows
 * reaches onScrolled(), which recycles the cells that left and asks the delegate for those that
 * are missing. Recycled cells wait in m_spareCells until the delegate takes them back with
 * dequeueCell(). Touches add a highlight that a drag, cancel or reset takes away, so that only a
 * press still highlighted at its release counts as a tap.
 */
#include "Widget/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView* TableView::create(Listener<TableViewDelegate> delegate, Size viewSize) {
    return make<TableView>(std::move(delegate), viewSize);
}

TableView::TableView(Listener<TableViewDelegate> delegate, Size viewSize)
    : ScrollView(viewSize), m_delegate(std::move(delegate)) {
    setDirection(ScrollDirection::Vertical);
}

void TableView::reloadData() {
    resetRows();
    // Shows the top row, and creates the cells by way of onScrolled().
    setContentOffset({0, minContainerOffset().y});
}

void TableView::refreshData() {
    // The distance is kept from the top, since the container's origin is at the bottom. With a
    // view 100 high and rows of 20, offset -60 in 10 rows (least -100) is 40 from the top; with 12
    // rows (least -140) it becomes -100, and with 6 rows it stops at 0, the bottom end.
    const Point scrolled{getContentOffset().x, getContentOffset().y - minContainerOffset().y};
    resetRows();
    const Point least = minContainerOffset();
    setContentOffset(
        {std::max(scrolled.x, std::min(least.x, 0.0f)), std::min(least.y + scrolled.y, std::max(least.y, 0.0f))});
}

void TableView::resetRows() {
    // Before the recycling, so that the delegate hears of the cell while it still has its row
    // index.
    unhighlight();
    // An empty range, so every cell is recycled.
    recycleRowsOutside(0, -1);
    m_cellSize = m_delegate.call(&TableViewDelegate::cellSize);
    const float rowLength = isHorizontal() ? m_cellSize.width : m_cellSize.height;
    // Rows without length count as none, which keeps rowsBefore() from dividing by zero.
    m_rowCount = rowLength > 0 ? std::max(m_delegate.call(&TableViewDelegate::numberOfCells), 0) : 0;
    const float length = rowLength * static_cast<float>(m_rowCount);
    getContainer()->setContentSize(isHorizontal() ? Size{length, getViewSize().height}
                                                  : Size{getViewSize().width, length});
}

TableViewCell* TableView::cellAtIndex(int row) const {
    const auto found = m_cells.find(row);
    return found == m_cells.end() ? nullptr : found->second.get();
}

std::vector<TableViewCell*> TableView::getVisibleCells() const {
    std::vector<TableViewCell*> cells;
    cells.reserve(m_cells.size());
    for (const auto& [row, cell] : m_cells) cells.push_back(cell);
    return cells;
}

TableViewCell* TableView::dequeueCell() {
    if (m_spareCells.empty()) return nullptr;
    // Handed to autoreleased() before the erase drops the list's own reference.
    TableViewCell* cell = autoreleased(m_spareCells.front());
    m_spareCells.erase(m_spareCells.begin());
    return cell;
}

Point TableView::originOfRow(int row) const {
    if (isHorizontal()) return {m_cellSize.width * static_cast<float>(row), 0};
    // Counted from the bottom, as y grows upwards: of 10 rows of 20, row 0 lies at 180 and row 9
    // at 0.
    return {0, m_cellSize.height * static_cast<float>(m_rowCount - 1 - row)};
}

// With the fraction of the row that the point is in.
float TableView::rowsBefore(Point inContainer) const {
    if (isHorizontal()) return inContainer.x / m_cellSize.width;
    // With 10 rows of 20, y = 150 gives 2.5, the middle of row 2.
    return static_cast<float>(m_rowCount) - inContainer.y / m_cellSize.height;
}

void TableView::onScrolled() {
    if (m_rowCount == 0) return;
    // Through the inverted transform, so that the container's scale counts as well as its
    // position.
    const Rect view = getContainer()->nodeToParentTransform().inverted().apply(Rect{Point{}, getViewSize()});
    const auto existingRow = [this](float row) {
        // Content pulled past its ends would give rows that do not exist; they become the first or
        // last one.
        return static_cast<int>(std::clamp(row, 0.0f, static_cast<float>(m_rowCount - 1)));
    };
    const int first = existingRow(rowsBefore({view.minX(), view.maxY()}));
    // An edge exactly between two rows does not bring in the next: 5.0 gives row 4, but 5.2 gives
    // row 5.
    const int last = existingRow(std::ceil(rowsBefore({view.maxX(), view.minY()})) - 1);
    m_firstVisibleRow = first;
    // Before the new rows are shown, so that the delegate can dequeue the cells that have just
    // left.
    recycleRowsOutside(first, last);
    for (int row = first; row <= last; ++row) {
        if (!m_cells.contains(row)) showRow(row);
    }
}

void TableView::showRow(int row) {
    TableViewCell* cell = m_delegate.call(&TableViewDelegate::cellAtIndex, this, row);
    // The row stays out of m_cells, so the next scroll asks for it again.
    if (!cell) return;
    m_cells[row] = cell;
    cell->m_index = row;
    cell->setPosition(originOfRow(row));
    getContainer()->addChild(cell);
}

void TableView::recycleRowsOutside(int first, int last) {
    // Walks a copy, because the loop erases from m_cells; the copy also holds the cell while it
    // changes lists.
    for (const auto& [row, cell] : std::map(m_cells)) {
        if (row >= first && row <= last) continue;
        m_cells.erase(row);
        cell->removeFromParent();
        cell->m_index = TableViewCell::kNoRow;
        m_spareCells.push_back(cell);
    }
}

void TableView::setUsePageMode(bool paged, float pageLength, int pagesInView, int pageCount) {
    m_paging = paged ? std::optional(Paging{pageLength, pageCount - pagesInView}) : std::nullopt;
    m_firstVisibleRow = 0;
}

Point TableView::placementFor(Point offset) {
    if (!m_paging) return offset;
    const auto [length, outOfView] = *m_paging;
    // The row comes from the last onScrolled(), not from the offset, which counts only without
    // paging.
    const int row = std::min(m_firstVisibleRow, isHorizontal() ? outOfView : outOfView - 1);
    m_currentPage = row + 1;
    // For row 2, length 100, 7 pages out of view and scale 1, this is 250: horizontally the offset
    // is -250, vertically 250 - 700 = -450.
    const float scrolled = (static_cast<float>(row) + 0.5f) * length;
    if (isHorizontal()) return {-scrolled * getContainer()->getScaleX(), 0};
    return {0, (scrolled - static_cast<float>(outOfView) * length) * getContainer()->getScaleY()};
}

void TableView::onPress(const Touch& touch) {
    ScrollView::onPress(touch);
    if (m_rowCount == 0) return;
    // Rounded down, not cut off: a point just before row 0 gives -1, which has no cell, instead of
    // 0.
    const float row = std::floor(rowsBefore(getContainer()->convertToNodeSpace(touch.getLocation())));
    m_highlighted = cellAtIndex(static_cast<int>(row));
    // The local reference keeps the cell alive even if the delegate resets the table during the
    // call.
    if (const RefPtr<TableViewCell> cell = m_highlighted) m_delegate.call(&TableViewDelegate::tableCellHighlight, cell);
}

void TableView::onDrag(const Touch& touch) {
    if (isScrolledBy(touch)) unhighlight();
    ScrollView::onDrag(touch);
}

void TableView::onRelease(const Touch& touch) {
    ScrollView::onRelease(touch);
    // The delegate hears the unhighlight first, then the touch.
    if (const RefPtr<TableViewCell> cell = unhighlight()) m_delegate.call(&TableViewDelegate::tableCellTouched, cell);
}

void TableView::onPressCancelled() {
    unhighlight();
    ScrollView::onPressCancelled();
}

// Gives the cell that was highlighted.
RefPtr<TableViewCell> TableView::unhighlight() {
    // Cleared before the call, so a delegate that resets the table from within it gets no second
    // unhighlight.
    RefPtr<TableViewCell> cell = std::exchange(m_highlighted, nullptr);
    if (cell) m_delegate.call(&TableViewDelegate::tableCellUnhighlight, cell);
    return cell;
}

}  // namespace engine
