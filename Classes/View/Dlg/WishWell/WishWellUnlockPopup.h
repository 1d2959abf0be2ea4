#pragma once

#include "Model/ItemAmount.h"
#include "View/Dlg/WishWell/WishWellDialog.h"

namespace Tolvane {

// Opens the wishing well for materials, and for cash in place of those that are missing.
class WishWellUnlockPopup : public WishWellDialog<WishWellUnlockPopup> {
public:
    WishWellUnlockPopup() : WishWellDialog("wishWellUnlockUI.ccbi", "WishWellUnlockPopup", PopupTag::kWishWellUnlock) {}

private:
    void bind(LayoutBindings& layout) override;
    void onActive() override;

    std::vector<ItemAmount> materials() const { return ItemAmount::parseList(m_well->openItems); }
    void updateAllPrice();
    void onConfirmClick();

    int m_price = 0;
    RefPtr<Label> m_priceLabel;
    RefPtr<Node> m_cellHolder;
};

}  // namespace Tolvane
