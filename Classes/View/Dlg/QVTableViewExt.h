#pragma once

#include <functional>

#include "View/Dlg/TableViewContainer.h"

namespace Tolvane {

// A scrolling list whose rows are of the class Cell, a QVCellBase:
//     m_list = QVTableViewExt<HayCell>::create(m_listHolder);
//     m_list->setProperty(rowCount, ScrollDirection::Vertical, {840, 330}, {840, 110});
template <class Cell>
class QVTableViewExt : public TableViewContainer {
public:
    // Hands a cell what it needs for a row, before its drawCell().
    using Supplier = std::function<void(Cell& cell, int row)>;

    // Added to `parent`, if there is one, with its lower-left corner at `position`.
    static QVTableViewExt* create(Node* parent = nullptr, Point position = {}) {
        auto* list = make<QVTableViewExt>();
        list->setPosition(position);
        if (parent) parent->addChild(list);
        return list;
    }

    void setSupplier(Supplier supplier) { m_supplier = std::move(supplier); }
    // None for a row that is out of view.
    Cell* getCell(int row) const {
        return getTableView() ? static_cast<Cell*>(getTableView()->cellAtIndex(row)) : nullptr;
    }

private:
    QVCellBase* createCell() override { return make<Cell>(); }
    void fillCell(QVCellBase& cell, int row) override {
        if (m_supplier) m_supplier(static_cast<Cell&>(cell), row);
        cell.drawCell(row);
    }

    Supplier m_supplier;
};

}  // namespace Tolvane
