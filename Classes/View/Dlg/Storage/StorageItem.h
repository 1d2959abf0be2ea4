#pragma once

#include "Model/ItemAmount.h"
#include "View/Dlg/QVCellBase.h"
#include "Widget/ControlEvent.h"

namespace Tolvane {

// A row of the storage's list. Holding an item shows its tip.
class StorageItem : public QVCellBase {
public:
    static constexpr int kItemsPerRow = 4;

    StorageItem() : QVCellBase("storageItem.ccbi") {}
    void bind(LayoutBindings& layout) override;
    void drawCell(int row) override;

    std::vector<ItemAmount> items;

private:
    void onImageBtn(Node* sender, ControlEvent event);

    std::array<RefPtr<Node>, kItemsPerRow> m_cards;
    std::array<RefPtr<ControlButton>, kItemsPerRow> m_buttons;
    std::array<RefPtr<Label>, kItemsPerRow> m_counts;
};

}  // namespace Tolvane
