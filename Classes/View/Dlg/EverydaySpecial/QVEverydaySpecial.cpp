/*
 * Shows five offers as cards and redraws them from the activity data. The base calls showSlots()
 * and updateBtn() after loading the offers and again after a purchase, so neither keeps state of
 * its own between calls.
 */
#include "View/Dlg/EverydaySpecial/QVEverydaySpecial.h"

#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

QVEverydaySpecial::QVEverydaySpecial()
    : SharedDialog(Kind{"everydaySpecial.ccbi", "QVEverydaySpecial", "other/DailySaveActivity", kSlots}) {}

void QVEverydaySpecial::bind(LayoutBindings& layout) {
    SpecialBoard::bind(layout);
    for (int index = 0; index < kSlots; ++index) {
        Card& card = m_cards[index];
        // This board has one icon per slot; the entry must exist before the next line refers to
        // it.
        m_slots[index].currencyIcons.resize(1);
        layout.member("point", index, m_slots[index].currencyIcons[0]);
        layout.member("okSpr", index, card.boughtMark);
        layout.member("coinLayer", index, card.pricePanel);
        layout.member("saleSpr", index, card.decorations[0]);
        layout.member("samilbg", index, card.decorations[1]);
        layout.member("slashSpr", index, card.decorations[2]);
    }
}

void QVEverydaySpecial::showSlots() {
    for (int index = 0; index < kSlots; ++index) {
        // Days after today show as not bought, whatever the data lists.
        const bool bought = index <= todaysSlot() && isBought(index);
        // With nowDay 3 only slot 2 can be open; an unbought slot 0 keeps its price panel but is
        // grey and has no buy button.
        const bool open = index == todaysSlot() && !bought && m_slots[index].offer;
        m_slots[index].buyButton->setVisible(open);
        m_cards[index].boughtMark->setVisible(bought);
        m_cards[index].pricePanel->setVisible(!bought);
        setAvailable(index, bought || open);
    }
}

void QVEverydaySpecial::setAvailable(int index, bool available) {
    const Slot& slot = m_slots[index];
    const auto shade = available ? CommUtil::enableSprite : CommUtil::disableSprite;
    shade(slot.picture);
    shade(slot.currencyIcons[0]);
    for (Node* decoration : m_cards[index].decorations) shade(decoration);
    for (Label* label : {slot.count, slot.price, slot.originalPrice}) label->setOpacity(available ? 255 : 120);
}

void QVEverydaySpecial::updateBtn() {
    m_awardButton->setEnabled(isAwardReady());
    m_awardButton->setVisible(!isAwardTaken());
}

}  // namespace Tolvane
