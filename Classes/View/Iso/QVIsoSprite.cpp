/*
 * Keeps a display rectangle in step with the view's position and uses it, or failing that a
 * culling box, to skip drawing what is out of sight. The setters store the rectangle and the
 * offset of its top-left corner, and setPosition rebuilds the origin from that offset. On a visit,
 * isInViewPort shows or hides a view by its rectangle, and isCulledByBox handles a view that has
 * only a box. A parent ViewLayer may stop visiting a sleeping view, so a change that could bring
 * it back into sight has to go through wake().
 */
#include "View/Iso/QVIsoSprite.h"

#include "Controller/QVGameController.h"
#include "Render/Renderer.h"
#include "Scene/NodeCast.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/ViewLayer.h"

namespace Tolvane {

void QVIsoSprite::setDisplayContentSize(Size size) {
    setDisplayContentRect({m_displayRect.origin, size});
}

void QVIsoSprite::setDisplayContentSize(const Node* content, bool adjustByAnchor) {
    if (!content) return;
    setDisplayContentRect({getPosition(), content->getContentSize()});
    setContentPositionOffset(content);
    // Has to come last, because the shift is measured in the size set above.
    if (adjustByAnchor) adjustByAnchorPoint(content->getAnchorPoint());
}

void QVIsoSprite::setDisplayContentRect(const Rect& rect) {
    m_displayRect = rect;
    m_isDisplaySizeSet = true;
    wake();
}

void QVIsoSprite::setDisplayContentRect(const Node* content) {
    if (content) setDisplayContentRect({content->getPosition(), content->getContentSize()});
}

void QVIsoSprite::setContentPosition(Point origin) {
    m_displayRect.origin = origin;
    wake();
}

void QVIsoSprite::setContentPositionOffset(float dx, float dy, bool fromTop) {
    m_contentOffset = {dx, dy};
    setContentPosition(m_displayRect.origin + m_contentOffset - Point{0, fromTop ? m_displayRect.size.height : 0});
}

void QVIsoSprite::setContentPositionOffset(const Node* content) {
    if (content) setContentPositionOffset(content->getPositionX(), content->getPositionY(), true);
}

void QVIsoSprite::adjustByAnchorPoint(Point anchor) {
    // Zero for an anchor of (0, 1), the top-left corner. A centred anchor on a 40 by 30 rectangle
    // gives (-20, 15).
    const Point shift{-anchor.x * m_displayRect.size.width, (1 - anchor.y) * m_displayRect.size.height};
    setContentPosition(m_displayRect.origin + shift);
    // Without this the next setPosition would lose the shift, as it rebuilds the origin from the
    // offset.
    m_contentOffset += shift;
}

bool QVIsoSprite::isInViewPort() {
    // Without a display size there is nothing to compare, and a dragged view must stay drawn; in
    // both cases the visible flag is left alone.
    if (!m_isDisplaySizeSet || isBeingMoved()) return true;
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    if (!stage) return true;
    const bool isInSight = stage->getViewPort().intersects(m_displayRect);
    setVisible(isInSight);
    return isInSight;
}

void QVIsoSprite::drawBound(Renderer& renderer, const Affine& toScreen) const {
    if (m_isDisplaySizeSet) drawPoly(renderer, toScreen);
}

void QVIsoSprite::drawPoly(Renderer& renderer, const Affine& toScreen) const {
    const auto [left, top] = m_contentOffset;
    const auto [width, height] = m_displayRect.size;
    // In the view's own space with y pointing up, so the bottom edge is top - height.
    const Point corners[] = {{left, top - height}, {left, top}, {left + width, top}, {left + width, top - height}};
    renderer.drawPolygon(corners, toScreen, withAlpha(colors::kRed));
}

void QVIsoSprite::setPosition(Point position) {
    QVNode::setPosition(position);
    // The offset marks the top edge while the rectangle starts at its bottom: position (100, 50),
    // offset (10, 40) and height 30 give the origin (110, 60).
    setContentPosition(position + m_contentOffset - Point{0, m_displayRect.size.height});
}

void QVIsoSprite::setVisible(bool visible) {
    QVNode::setVisible(visible);
    // Hiding does not wake, or the culling in isInViewPort would rouse the views that it has just
    // put out of sight.
    if (visible) wake();
}

void QVIsoSprite::wake() {
    // Clearing the flag first means the layer hears of it once per sleep, and a call on a view
    // that is awake costs next to nothing.
    if (!std::exchange(m_isAsleep, false)) return;
    if (auto* layer = nodeCast<ViewLayer>(getParent())) layer->wake(this);
}

void QVIsoSprite::setScale(float scale) {
    QVNode::setScale(scale);
    wake();
}

void QVIsoSprite::setScaleX(float scale) {
    QVNode::setScaleX(scale);
    wake();
}

void QVIsoSprite::setScaleY(float scale) {
    QVNode::setScaleY(scale);
    wake();
}

void QVIsoSprite::setRotation(float degrees) {
    QVNode::setRotation(degrees);
    wake();
}

void QVIsoSprite::setAnchorPoint(Point anchor) {
    QVNode::setAnchorPoint(anchor);
    wake();
}

void QVIsoSprite::setContentSize(Size size) {
    QVNode::setContentSize(size);
    wake();
}

void QVIsoSprite::setCullingBox(const Rect& box) {
    m_cullingBox = box;
    m_hasCullingBox = true;
    wake();
}

std::optional<Rect> QVIsoSprite::restOutOfSight() {
    // The exchange uses up the visit's result, so a second call before the next visit gives
    // nothing.
    if (!isVisible() || !std::exchange(m_wasCulledByBox, false)) return std::nullopt;
    // Marked asleep so that a later change reaches the layer through wake().
    m_isAsleep = true;
    return nodeToParentTransform().apply(m_cullingBox);
}

bool QVIsoSprite::isCulledByBox() const {
    if (!m_hasCullingBox || m_isDisplaySizeSet || isBeingMoved()) return false;
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    return stage && !stage->getViewPort().intersects(nodeToParentTransform().apply(m_cullingBox));
}

// What the visit's culling reads.
void QVIsoSprite::readAheadOwn(int step) const {
    QVNode::readAheadOwn(step);
    if (step != 0) return;
    __builtin_prefetch(&m_displayRect);
    __builtin_prefetch(&m_isDisplaySizeSet);
}

void QVIsoSprite::visit(Renderer& renderer, const Affine& parentToScreen) {
    // Must run before the box test, since it also updates the visible flag.
    const bool isInSight = isInViewPort();
    m_wasCulledByBox = isInSight && isCulledByBox();
    if (isInSight && !m_wasCulledByBox) QVNode::visit(renderer, parentToScreen);
}

bool QVIsoSprite::isBeingMoved() const {
    return getParent() && getParent()->getTag() == ContainerTag::kMovable;
}

}  // namespace Tolvane
