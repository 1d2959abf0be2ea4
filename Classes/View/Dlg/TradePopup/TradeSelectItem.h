#pragma once

#include "View/Dlg/QVCellBase.h"
#include "View/Dlg/TradePopup/GoodsPicker.h"
#include "Widget/ControlEvent.h"

namespace Tolvane {

// A row of a GoodsPicker. Holding an item shows its tip, and letting go picks it.
class TradeSelectItem : public QVCellBase {
public:
    TradeSelectItem() : QVCellBase("tradeSelectItem.ccbi") {}

    void setPicker(GoodsPicker* picker) { m_picker = picker; }
    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void onItemClick1(ControlButton* sender, ControlEvent event) { onItemEvent(*sender, event, 0); }
    void onItemClick2(ControlButton* sender, ControlEvent event) { onItemEvent(*sender, event, 1); }
    void onItemEvent(const ControlButton& sender, ControlEvent event, std::size_t column);

    WeakPtr<GoodsPicker> m_picker;
    GoodsPicker::Row m_items;
    std::array<RefPtr<Label>, GoodsPicker::kItemsPerRow> m_counts;
};

}  // namespace Tolvane
