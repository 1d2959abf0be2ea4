/*
 * Compares the price of a locked parcel with what the player owns, and unlocks the parcel once the
 * price is covered. initData() must run before the dialog is shown, because onActive() draws the
 * lines from the needs it reads. Each line's ok mark is both display and state: updateUpgradeBtn()
 * looks only at these marks, so setItemData() has to run before it. Confirming takes the goods and
 * coins locally, sends the command and opens the parcel without waiting for the reply.
 */
#include "View/Dlg/EnlargeHome/EnlargeHome.h"

#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/MissingGoods.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Iso/QVisoExpaned.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

int EnlargeHome::Line::missing() const {
    // Coins are counted on the player, materials by missingOf(). With 500 needed, 300 owned leaves
    // 200 missing, and 800 owned gives 0 instead of a negative number.
    return need.id == ItemId::kCoin ? std::max(need.count - activePlayer()->coin, 0) : missingOf(need);
}

EnlargeHome::EnlargeHome() : SharedDialog("enlargeHome.ccbi", "EnlargeHome", PopupTag::kEnlargeHome) {}
EnlargeHome::~EnlargeHome() = default;

void EnlargeHome::bind(LayoutBindings& layout) {
    // The layout numbers its widgets from 1, the array from 0.
    for (int number = 1; number <= std::ssize(m_lines); ++number) {
        Line& line = m_lines[number - 1];
        layout.member("material_", number, line.icon);
        layout.member("num", number, line.count);
        layout.member("img_ok", number, line.okMark);
        layout.member("buyBtn", number, line.buyButton);
        // The coin line is number 4 and has no cash price, so its price and cashIcon stay null.
        if (number > kMaterials) continue;
        layout.member("price", number, line.price);
        layout.member("buySpr", number, line.cashIcon);
    }
    layout.member("warnConfirmBtn", m_confirmButton);
    layout.button("onBuyClick", this, &EnlargeHome::onBuyClick);
    layout.button("onConfirmClick", this, &EnlargeHome::onConfirmClick);
    layout.button("onCloseBtnClick", this, &EnlargeHome::onCloseButtonClick);
}

void EnlargeHome::initData(QVisoExpaned* parcel) {
    m_parcel = parcel;
    // The list holds id and count in turn: material 0 at entries 0 and 1, material 2 at 4 and 5,
    // then the word "coin" at 6 and the coins at 7.
    const AttributeList& price = parcel->getModel()->garbageRecord->input_id;
    for (int i = 0; i < kMaterials; ++i) {
        // True only when the count of the pair is there as well: material 1 needs at least four
        // entries.
        const bool isListed = price.count() > 2 * i + 1;
        m_lines[i].need = isListed ? ItemAmount{price.intValue(2 * i), price.intValue(2 * i + 1)} : ItemAmount{};
    }
    const bool costsCoins = price.text(2 * kMaterials) == "coin" && price.count() > 2 * kMaterials + 1;
    m_lines.back().need = costsCoins ? ItemAmount{ItemId::kCoin, price.intValue(2 * kMaterials + 1)} : ItemAmount{};
}

void EnlargeHome::onActive() {
    for (Line& line : m_lines) setItemData(line);
    updateUpgradeBtn();
}

void EnlargeHome::onClose() {
    // Lets go of the parcel, so initData() is needed again before the next showing.
    m_parcel.reset();
}

void EnlargeHome::setItemData(Line& line) {
    const bool isListed = line.need.id != 0;
    const bool isShort = isListed && line.missing() > 0;
    if (isListed) showImage(line.icon, iconOf(line.need.id));
    line.icon->setVisible(isListed);
    line.count->setVisible(isListed);
    // Shows owned against needed, with the owned part capped: 5 needed and 2 missing reads "3/5",
    // and 9 owned reads "5/5".
    line.count->setString(std::to_string(line.need.count - line.missing()) + "/" + std::to_string(line.need.count));
    line.okMark->setVisible(isListed && !isShort);
    line.buyButton->setVisible(isShort);
    // Ends here for the coin line, whose two cash widgets are null.
    if (!line.price) return;
    line.price->setString(std::to_string(priceOfMissing(line.need)));
    line.price->setVisible(isShort);
    line.cashIcon->setVisible(isShort);
}

void EnlargeHome::updateUpgradeBtn() {
    m_confirmButton->setEnabled(
        std::ranges::all_of(m_lines, [](const Line& line) { return line.okMark->isVisible(); }));
}

void EnlargeHome::onBuyClick(ControlButton* sender) {
    // Found by the button itself. The result is used unchecked, so this handler may only be bound
    // to the buttons of the lines.
    Line& line = *std::ranges::find(m_lines, sender, [](const Line& each) { return each.buyButton.get(); });
    // Missing coins are not bought here; the recharge dialog opens with the amount that is
    // lacking.
    if (line.need.id == ItemId::kCoin && line.missing() > 0) {
        RechargeLayer::shared()->showLackCoin(line.missing());
        return;
    }
    if (line.need.id != ItemId::kCoin) buyMissing(line.need);
    // Drawn again after the purchase, since the count, the mark and then the confirm button depend
    // on it.
    setItemData(line);
    updateUpgradeBtn();
}

void EnlargeHome::onConfirmClick() {
    const QVEntity* record = m_parcel ? m_parcel->getModel() : nullptr;
    // Without a parcel nothing is charged.
    if (!record) return close();
    for (int i = 0; i < kMaterials; ++i) {
        // A negative count takes goods out of the package, whereas the positive coin amount below
        // is a charge.
        gameSession()->updatePackageItemCountById(m_lines[i].need.id, -m_lines[i].need.count);
    }
    activePlayer()->updateCashAndCoin(0, m_lines.back().need.count);
    QVNetCommand::create("building/GarbageLockedSpaceDestroy")
        ->add("itemid", record->garbageRecord->id)
        ->add("itemtype", record->garbageRecord->type)
        ->add("dataid", record->dataid)
        ->onSuccess(this, &EnlargeHome::upgradeSuccess)
        ->send();
    // Has to come before close(), as onClose() drops the parcel.
    m_parcel->onExpaned();
    close();
}

void EnlargeHome::upgradeSuccess() {
    // Only reports the success; the goods were taken and the parcel opened when the command was
    // sent.
    QVShowScrollingText::showKey("enlarge_success");
}

}  // namespace Tolvane
