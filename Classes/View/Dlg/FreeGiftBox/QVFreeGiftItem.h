/*
 * Declares the cell of the gift list, whose two click handlers differ only in the column they pass
 * to choose.
 */
#pragma once

#include "View/Dlg/QVCellBase.h"
#include "Widget/ControlEvent.h"

namespace Tolvane {

// A row of two of the free gifts on offer.
class QVFreeGiftItem : public QVCellBase {
public:
    // The gift box counts and cuts its rows by this too, so both agree on a row's gifts.
    static constexpr int kGiftsPerRow = 2;

    QVFreeGiftItem() : QVCellBase("tradeSelectItem.ccbi") {}

    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

private:
    void onItemClick1(ControlButton* sender, ControlEvent event) { choose(*sender, event, 0); }
    void onItemClick2(ControlButton* sender, ControlEvent event) { choose(*sender, event, 1); }
    void choose(const ControlButton& sender, ControlEvent event, std::size_t column) const;

    std::vector<int> m_giftIds;
};

}  // namespace Tolvane
