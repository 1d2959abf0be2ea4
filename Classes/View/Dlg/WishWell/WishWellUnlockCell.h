#pragma once

#include <functional>

#include "Model/ItemAmount.h"
#include "View/Dlg/QVCellBase.h"

namespace Tolvane {

// One material that opening the well takes, with a button to buy what is missing of it.
class WishWellUnlockCell : public QVCellBase {
public:
    WishWellUnlockCell(ItemAmount needed, std::function<void()> onBought);
    bool init() override;
    void bind(LayoutBindings& layout) override;

private:
    void showStock();
    void onBuyClick();

    const ItemAmount m_needed;
    const std::function<void()> m_onBought;
    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_countLabel;
    RefPtr<Label> m_priceLabel;
    RefPtr<Node> m_tick;
    RefPtr<Node> m_buyButton;
};

}  // namespace Tolvane
