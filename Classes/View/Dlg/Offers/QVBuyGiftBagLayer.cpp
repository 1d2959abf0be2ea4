/*
 * Shows the offered bundle in up to five cells and counts down to its end. onActive copies the
 * activity's config into members, and the ticks and the purchase work from those copies. A
 * purchase takes the cash, sends the command and hands out the items locally, with no reply
 * handled here. Expiry and purchase both switch off the HUD button.
 */
#include "View/Dlg/Offers/QVBuyGiftBagLayer.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/ActivityCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/Storage.h"
#include "Util/UIUtil.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Recharge/RechargeLayer.h"

namespace Tolvane {

namespace {

void showStorageStrip(const QVItemDefault& item) {
    if (const auto storage = Storage::of(item))
        Gui::shared()->showStorageLayer(item.type, storage->total, storage->capacity);
}

// A key known only as a building is delivered without a storage strip, and a key known as neither
// is skipped. The strip comes after the delivery, so the storage is read once the reward is in.
void deliver(ItemAmount reward) {
    const QVDatabaseDefault* database = QVDatabaseDefault::shared();
    const QVItemDefault* item = database->itemForKey(reward.id);
    if (item || database->buildingForKey(reward.id)) deliverItem(reward);
    if (item) showStorageStrip(*item);
}

}  // namespace

void QVBuyGiftBagLayer::Cell::setVisible(bool visible) const {
    background->setVisible(visible);
    picture->setVisible(visible);
    count->setVisible(visible);
}

QVBuyGiftBagLayer::QVBuyGiftBagLayer()
    : TickingDialog("buyGiftBag.ccbi", "QVBuyGiftBagLayer", PopupTag::kNone, "QVBuyGiftBagLayer") {}

void QVBuyGiftBagLayer::bind(LayoutBindings& layout) {
    // The third call steps number, so all three parts of a cell share it, from 1 to 5.
    for (int number = 1; Cell & cell : m_cells) {
        layout.member("cellBg", number, cell.background);
        layout.member("cell", number, cell.picture);
        layout.member("itemCountTF", number++, cell.count);
    }
    layout.member("infoTF", m_countdown);
    layout.member("oldPriceTF", m_oldPrice);
    layout.member("newPriceTF", m_newPrice);
    layout.button("onBuyClick", this, &QVBuyGiftBagLayer::onBuyClick);
    layout.button("onCloseClick", this, &QVBuyGiftBagLayer::onCloseButtonClick);
}

void QVBuyGiftBagLayer::onActive() {
    const Dictionary& config = Dictionary::orEmpty(gameSession()->firstBuyPackageActivity).section("config");
    m_endTime = config.intValue("endTime");
    m_price = config.intValue("price");
    m_items.clear();
    // Items sit under keys that read as positive numbers, such as "1"; named keys like "price" are
    // passed over.
    for (const auto& [key, value] : config) {
        if (toInt(key) > 0) m_items.push_back(ItemAmount::parse(textOf(value)));
    }

    if (secondsUntil(m_endTime) > 0) m_countdown->setString(timeLeftText(m_endTime));  // else the first tick closes
    m_newPrice->setString(localized("current") + ":" + config.text("price"));
    m_oldPrice->setString(localized("original") + ":" + config.text("price0"));
    adjustPositon();
    startTicking();
}

void QVBuyGiftBagLayer::adjustPositon() {
    // The cells outlive a show, so a smaller bundle would otherwise leave old pictures visible.
    for (const Cell& cell : m_cells) cell.setVisible(false);
    auto item = m_items.begin();
    // There must be no more slots than items, or the iterator runs past the end.
    for (const int slot : centredSlotsOfFive(m_items.size())) pupulateCell(slot, *item++);
}

void QVBuyGiftBagLayer::pupulateCell(int slot, ItemAmount item) {
    showImage(m_cells[slot].picture, iconOf(item.id));
    UIUtil::fitLabelText(m_cells[slot].count, std::to_string(item.count));
    m_cells[slot].setVisible(true);
}

void QVBuyGiftBagLayer::onGameTick() {
    if (secondsUntil(m_endTime) > 0) return m_countdown->setString(timeLeftText(m_endTime));
    close();
    Gui::shared()->updateBuyGiftBagBtn(false);
}

void QVBuyGiftBagLayer::onBuyClick() {
    close();
    // With a price of 500 and 320 points, 180 are missing: the recharge dialog opens, and the HUD
    // button stays because nothing was bought.
    if (const int missing = m_price - activePlayer()->points; missing > 0) {
        return RechargeLayer::showCashShortage(missing);
    }
    activePlayer()->updateCashAndCoin(m_price, 0);
    activityCommandActionFirst("FirstBuyPackageActivity", "buyPackage")->send();
    for (const ItemAmount item : m_items) deliver(item);
    Gui::shared()->updateBuyGiftBagBtn(false);
}

}  // namespace Tolvane
