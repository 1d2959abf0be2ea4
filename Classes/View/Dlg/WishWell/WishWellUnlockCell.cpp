#include "View/Dlg/WishWell/WishWellUnlockCell.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/QVGameSession.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {

namespace {

int missingOf(ItemAmount needed) {
    return std::max(needed.count - gameSession()->getItemCountInPackageById(needed.id), 0);
}

}  // namespace

WishWellUnlockCell::WishWellUnlockCell(ItemAmount needed, std::function<void()> onBought)
    : QVCellBase("wishWellUnlockCell.ccbi"), m_needed(needed), m_onBought(std::move(onBought)) {}

bool WishWellUnlockCell::init() {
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

int WishWellUnlockCell::priceOfMissing(ItemAmount needed) {
    const QVItemDefault* item = QVDatabaseDefault::shared()->itemForKey(needed.id);
    return item ? item->cash_cost * missingOf(needed) : 0;
}

void WishWellUnlockCell::showStock() {
    const int missing = missingOf(m_needed);
    m_countLabel->setString(fmt::format("{}/{}", m_needed.count - missing, m_needed.count));
    m_countLabel->setColor(missing > 0 ? Color3{255, 0, 0} : colors::kWhite);
    m_priceLabel->setString(std::to_string(priceOfMissing(m_needed)));
    m_buyButton->setVisible(missing > 0);
    m_tick->setVisible(missing == 0);
}

void WishWellUnlockCell::onBuyClick() {
    const int missing = missingOf(m_needed);
    if (!payCashOrRecharge(priceOfMissing(m_needed))) return;
    gameSession()->updatePackageItemCountById(m_needed.id, missing);
    QVNetCommand::create("BuyItemCommand")->add("itemId", m_needed.id)->add("itemAccount", missing)->send();
    showStock();
    m_onBought();
}

}  // namespace Tolvane
