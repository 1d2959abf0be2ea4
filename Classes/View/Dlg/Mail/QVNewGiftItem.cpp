/*
 * Fills a mail box row with one thanks letter, taken by row from the dialog's list: its gameuid, a
 * randomly picked text that can change with each redraw, and the card picture if the letter has
 * one.
 */
#include "View/Dlg/Mail/QVNewGiftItem.h"

#include "Core/Random.h"
#include "Text/Label.h"
#include "View/Dlg/Mail/QVNewMailLayer.h"

namespace Tolvane {

void QVNewGiftItem::bind(LayoutBindings& layout) {
    layout.member("NameLabel", m_nameLabel);
    layout.member("MsgLabel", m_textLabel);
    layout.member("m_pGiftCardSpr", m_card);
}

void QVNewGiftItem::drawCell(int row) {
    const std::vector<ThanksLetter>& letters = QVNewMailLayer::shared()->getGiftCardData();
    if (row >= std::ssize(letters)) return;
    m_nameLabel->setString(letters[row].gameuid);
    m_textLabel->setString(ThanksLetter::text(Random::between(1, 5) + row));
    m_card->setVisible(letters[row].hascard);
}

}  // namespace Tolvane
