/*
 * Builds one cell for each material and keeps a single cash price for all that is still missing. A
 * purchase in a cell calls back into updateAllPrice(), so the total follows the stock while the
 * dialog is open.
 */
#include "View/Dlg/WishWell/WishWellUnlockPopup.h"

#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Dlg/WishWell/WishWellUnlockCell.h"

namespace Tolvane {

void WishWellUnlockPopup::bind(LayoutBindings& layout) {
    layout.member("Btn_title2", m_priceLabel);
    layout.member("cellLayer", m_cellHolder);
    layout.button("onCloseBtnClick", this, &WishWellUnlockPopup::onCloseButtonClick);
    layout.button("onConfirmClick", this, &WishWellUnlockPopup::onConfirmClick);
}

void WishWellUnlockPopup::onActive() {
    // Without this, showing the dialog again would add a second row of cells over the first.
    m_cellHolder->removeAllChildren();
    for (Point place{75, 106}; const ItemAmount& material : materials()) {
        Node* cell = make<WishWellUnlockCell>(material, [this] { updateAllPrice(); });
        cell->setPosition(place);
        m_cellHolder->addChild(cell);
        place.x += 80;
    }
    updateAllPrice();
}

void WishWellUnlockPopup::updateAllPrice() {
    m_price = priceOfMissing(materials());
    m_priceLabel->setString(std::to_string(m_price));
}

void WishWellUnlockPopup::onConfirmClick() {
    // The map is checked before the payment, so no cash is taken and no goods are used once the
    // view can do nothing.
    if (!isWellOnMap() || !payCashOrRecharge(m_price)) return;
    useUp(materials());
    m_build->openWishWell(m_price);
    close();
}

}  // namespace Tolvane
