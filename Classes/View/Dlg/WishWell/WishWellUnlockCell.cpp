/*
 * Shows one material as stock against need. Both the first display and the refresh after a
 * purchase go through showStock(), which works everything out again from what is missing now.
 */
#include "View/Dlg/WishWell/WishWellUnlockCell.h"

#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"

namespace Tolvane {

WishWellUnlockCell::WishWellUnlockCell(ItemAmount needed, std::function<void()> onBought)
    : QVCellBase("wishWellUnlockCell.ccbi"), m_needed(needed), m_onBought(std::move(onBought)) {}

bool WishWellUnlockCell::init() {
    // The base runs first, because the lines below use nodes that bind() names.
    QVCellBase::init();
    setScale(0.9f);
    showImage(m_picture, iconOf(m_needed.id));
    showStock();
    return true;
}

void WishWellUnlockCell::bind(LayoutBindings& layout) {
    layout.member("material", m_picture);
    layout.member("num", m_countLabel);
    layout.member("price", m_priceLabel);
    layout.member("img_ok", m_tick);
    layout.member("buyBtn", m_buyButton);
    layout.button("onBuyClick", this, &WishWellUnlockCell::onBuyClick);
}

void WishWellUnlockCell::showStock() {
    const int missing = missingOf(m_needed);
    // With 5 needed and 2 missing this reads "3/5" in red, with the buy button in place of the
    // tick.
    m_countLabel->setString(fmt::format("{}/{}", m_needed.count - missing, m_needed.count));
    m_countLabel->setColor(missing > 0 ? colors::kRed : colors::kWhite);
    m_priceLabel->setString(std::to_string(priceOfMissing(m_needed)));
    m_buyButton->setVisible(missing > 0);
    m_tick->setVisible(missing == 0);
}

void WishWellUnlockCell::onBuyClick() {
    buyMissing(m_needed, false);
    showStock();
    // Lets the owner work out its total again, which this cell's stock is part of.
    m_onBought();
}

}  // namespace Tolvane
