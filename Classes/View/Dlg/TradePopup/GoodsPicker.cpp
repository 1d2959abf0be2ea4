/*
 * Lists the goods of the chosen tab. A subclass supplies the rows through updateItemList,
 * renderItemList keeps them in m_rows and sizes the table by their number, and getCurListByIdx
 * turns one row into item amounts.
 */
#include "View/Dlg/TradePopup/GoodsPicker.h"

#include "Action/Actions.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Dlg/TradePopup/TradeSelectItem.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

void GoodsPicker::bind(LayoutBindings& layout) {
    layout.members("m_tabBtn", m_tabButtons, 0);
    layout.member("m_itemLayer", m_itemLayer);
    layout.button("onTabBtn", this, &GoodsPicker::onTabBtn);
}

void GoodsPicker::initialize() {
    auto* table = QVTableViewExt<TradeSelectItem>::create(m_itemLayer);
    table->setSupplier([this](TradeSelectItem& cell, int) { cell.setPicker(this); });
    m_table = table;
}

GoodsPicker::Row GoodsPicker::getCurListByIdx(int index) const {
    // Before the first renderItemList there are no rows, and the result is empty.
    const Array* entries = m_rows ? m_rows->get<Array>(index) : nullptr;
    if (!entries) return {};
    Row row;
    for (const Ref* entry : *entries) {
        // The id is the key and the count its value: {"201": 3} and {"205": 1} make the row (201,
        // 3), (205, 1).
        for (const auto& [itemId, count] : Dictionary::orEmpty(entry)) row.push_back({toInt(itemId), intOf(count)});
    }
    return row;
}

void GoodsPicker::renderItemList() {
    for (ControlButton* button : m_tabButtons) {
        // The button's tag is read as a Tab, so the tags in the layout must match the enum's
        // values.
        const char* look = Tab{button->getTag()} == m_tab ? "td_s_tabb.png" : "td_s_tabub.png";
        showBackground(button, look);
    }
    m_rows = updateItemList(m_tab);
    m_table->setProperty(m_rows->count(), ScrollDirection::Vertical, {360, 360}, {350, 90});
}

void GoodsPicker::onTabBtn(Node* sender) {
    bounce(sender);
    const Tab tab{sender->getTag()};
    if (tab == m_tab) return;
    m_tab = tab;
    // The new rows are in place before onTabChanged runs, so an override can read them.
    renderItemList();
    onTabChanged();
}

}  // namespace Tolvane
