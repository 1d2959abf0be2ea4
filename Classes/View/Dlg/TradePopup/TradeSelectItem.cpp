/*
 * Draws one row of goods and turns presses on its cards into calls on the picker. drawCell copies
 * the row's stock into m_items, and onItemEvent later reads that copy by column, so a press acts
 * on what was last drawn. The picker is held weakly: without one the row draws blank and presses
 * do nothing.
 */
#include "View/Dlg/TradePopup/TradeSelectItem.h"

#include "Controller/QVItemTipController.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr int kFirstPictureTag = 300;
constexpr Point kTipOffset{-10, 120};

}  // namespace

void TradeSelectItem::bind(LayoutBindings& layout) {
    layout.members("m_num", m_counts, 0);
    layout.button("onItemClick1", this, &TradeSelectItem::onItemClick1);
    layout.button("onItemClick2", this, &TradeSelectItem::onItemClick2);
}

void TradeSelectItem::drawCell(int row) {
    m_items = m_picker ? m_picker->getCurListByIdx(row) : GoodsPicker::Row();
    for (int column = 0; column < GoodsPicker::kItemsPerRow; ++column) {
        // The cell may be drawn again for another row, so the old picture goes first, in blank
        // columns too.
        removeChildByTag(kFirstPictureTag + column);
        const bool isFilled = column < std::ssize(m_items);
        m_counts[column]->setString(isFilled ? std::to_string(m_items[column].count) : "");
        m_counts[column]->getParent()->setVisible(isFilled);  // the item's card

        Sprite* picture = isFilled ? CommUtil::imageToSprite(iconOf(m_items[column].id)) : nullptr;
        if (!picture) continue;
        picture->setPosition(Point{column * 180 + 50, 46});
        picture->setScale(0.7f);
        addChild(picture, 1, kFirstPictureTag + column);
    }
}

void TradeSelectItem::onItemEvent(const ControlButton& sender, ControlEvent event, std::size_t column) {
    Node* dialog = m_picker ? m_picker->getNode() : nullptr;
    // A row with a single item has no column 1, so a press on its second button ends here.
    if (!dialog || column >= m_items.size()) return;
    QVItemTipController* tips = QVItemTipController::shared();
    if (sender.hasMovedVertically()) return tips->disableItemTip(dialog);

    if (includes(ControlEvent::TouchDown | ControlEvent::DragEnter, event)) {
        // The offset follows the dialog's scale: at 0.5 the point moves by -5 and 60.
        const Point above = sender.worldBoundingBox().center() + kTipOffset * dialog->getScale();
        tips->addItemTip(dialog, above, m_items[column].id);
    } else {
        m_picker->updateRightLayer(m_items[column]);
        tips->disableItemTip(dialog);
    }
}

}  // namespace Tolvane
