/*
 * Draws the gift pictures of one table row and reports a tapped gift to the gift box. drawCell
 * keeps the row's ids in m_giftIds, where choose looks up the id by column.
 */
#include "View/Dlg/FreeGiftBox/QVFreeGiftItem.h"

#include "Controller/QVTextureController.h"
#include "Scene/Sprite.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

void QVFreeGiftItem::bind(LayoutBindings& layout) {
    layout.button("onItemClick1", this, &QVFreeGiftItem::onItemClick1);
    layout.button("onItemClick2", this, &QVFreeGiftItem::onItemClick2);
}

void QVFreeGiftItem::drawCell(int row) {
    constexpr int kFirstPictureTag = 300;
    m_giftIds = QVFreeGiftBoxLayer::shared()->getCurListByIdx(row);
    for (int column = 0; column < kGiftsPerRow; ++column) {
        // Comes before the check for an empty column, since the cell may still hold a picture from
        // the row it showed before.
        removeChildByTag(kFirstPictureTag + column);
        if (column >= std::ssize(m_giftIds)) continue;
        Sprite* picture = QVTextureController::shared()->createSpriteTryFromSheet(iconOf(m_giftIds[column]));
        if (!picture) continue;
        picture->setPosition(180.f * column + 50, 40);
        picture->setScale(0.4f);
        addChild(picture, 1, kFirstPictureTag + column);
    }
}

void QVFreeGiftItem::choose(const ControlButton& sender, ControlEvent event, std::size_t column) const {
    // Ignores drags and empty columns: with 5 gifts the last row holds one id, so column 1 does
    // nothing.
    if (event != ControlEvent::TouchUpInside || sender.hasMovedVertically() || column >= m_giftIds.size()) return;
    QVFreeGiftBoxLayer::shared()->updateRightLayer(m_giftIds[column]);
}

}  // namespace Tolvane
