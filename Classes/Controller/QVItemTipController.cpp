/*
 * Finds or creates the tip under a parent by its tag, then moves it if it would leave the window
 * at the top.
 */
#include "Controller/QVItemTipController.h"

#include "Scene/Director.h"
#include "View/Node/QVItemTipNode.h"

namespace Tolvane {
namespace {

constexpr int kTipZOrder = 100;

}  // namespace

void QVItemTipController::addItemTip(Node* parent, Point worldPoint, int itemId) {
    if (!parent) return;
    m_currentTip = parent->getChildByTag<QVItemTipNode>(kTipTag);
    if (!m_currentTip) {
        m_currentTip = make<QVItemTipNode>();
        if (!m_currentTip) return;
        parent->addChild(m_currentTip, kTipZOrder, kTipTag);
    }
    m_currentTip->setPosition(parent->convertToNodeSpace(worldPoint));
    m_currentTip->setItemId(itemId);
    m_currentTip->setVisible(true);
    // Comes last, because it reads the position set above.
    adjustNodePosition(*m_currentTip);
}

void QVItemTipController::disableItemTip(Node* parent) {
    if (Node* tip = parent ? parent->getChildByTag(kTipTag) : nullptr) tip->setVisible(false);
}

void QVItemTipController::disableItemTip() {
    if (m_currentTip) m_currentTip->setVisible(false);
}

void QVItemTipController::adjustNodePosition(QVItemTipNode& tip) {
    // The tip's size is scaled by its parent to compare with window coordinates.
    const Point half = (tip.getTipContentSize() * tip.getParent()->getScale()).center();
    const Point pressed = tip.getPosition();
    if (tip.convertToWorldSpace({}).y + half.y <= Director::shared()->getWinSize().height) return;

    // Tries below and left of the press first, then below and right. In an unscaled parent at the
    // window's origin, a press at x = 50 with a half width of 80 gives -30, whose left edge is at
    // -110, so the tip goes to 130.
    tip.setPosition(pressed - half);
    if (tip.convertToWorldSpace({}).x - half.x < 0) tip.setPosition(pressed + Point{half.x, -half.y});
}

}  // namespace Tolvane
