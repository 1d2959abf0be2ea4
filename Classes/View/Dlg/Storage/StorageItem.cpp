/*
 * Draws one cell of the storage, a group of cards with an icon and a count each, and shows an
 * item's tip while its card is held. Both drawCell and onImageBtn go by position in items: the
 * card at index 0 has the button tagged 1.
 */
#include "View/Dlg/Storage/StorageItem.h"

#include "Controller/QVItemTipController.h"
#include "Controller/QVTextureController.h"
#include "Render/SpriteFrame.h"
#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/Storage/StorageLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr Point kTipOffset{60, 170};

}  // namespace

void StorageItem::bind(LayoutBindings& layout) {
    layout.members("card", m_cards);
    layout.members("imageBtn", m_buttons);
    layout.members("num", m_counts);
    layout.button("onImageBtn", this, &StorageItem::onImageBtn);
}

void StorageItem::drawCell(int) {
    for (std::size_t index = 0; index < m_cards.size(); ++index) {
        // Cards past the end of items are hidden, so with two items the third card and later ones
        // disappear.
        m_cards[index]->setVisible(index < items.size());
        if (index >= items.size()) continue;
        m_counts[index]->setString(std::to_string(items[index].count));
        if (SpriteFrame* icon = QVTextureController::shared()->createSpriteFrameTryFromSheet(iconOf(items[index].id))) {
            m_buttons[index]->setBackgroundSpriteFrame(icon);
            // Sized to the icon's own frame, so that the button does not stretch it.
            m_buttons[index]->setPreferredSize(icon->getRect().size);
        }
    }
}

void StorageItem::onImageBtn(Node* sender, ControlEvent event) {
    Node* dialog = StorageLayer::shared()->getNode();
    const int index = sender->getTag() - 1;
    const bool isHeld = includes(ControlEvent::TouchDown | ControlEvent::DragEnter, event);
    // Any event other than pressing down or dragging back in takes the tip away, as does a card
    // without an item.
    if (!isHeld || index >= std::ssize(items)) return QVItemTipController::shared()->disableItemTip(dialog);
    const Point button = sender->getParent()->convertToWorldSpace(sender->getPosition());
    // The offset shrinks with the dialog: at a scale of 0.5 the tip sits 30 and 85 from the
    // button.
    QVItemTipController::shared()->addItemTip(dialog, button + kTipOffset * dialog->getScale(), items[index].id);
}

}  // namespace Tolvane
