/*
 * Reduces the dispatcher's touch events to one press at a time that ends in a release or a cancel.
 * m_pressed marks the open press: onTouchBegan() sets it, and each ending clears it before calling
 * its hook, so that no press ends twice.
 */
#include "Widget/Widget.h"

#include "Input/TouchDispatcher.h"
#include "Widget/ScrollView.h"

namespace engine {

Widget::Widget(int touchPriority, Touches touches) : m_touches(touches) {
    Layer::setTouchPriority(touchPriority);
    Node::setContentSize({});
}

bool Widget::init() {
    setTouchEnabled(true);
    return true;
}

void Widget::onExit() {
    Layer::onExit();
    cancelPress();
}

void Widget::registerWithTouchDispatcher() {
    cancelPress();  // a new registration never hears the end of an earlier touch
    TouchDispatcher::shared()->addSingleTouchHandler(this, getTouchPriority(), m_touches == Touches::Swallowed);
}

bool Widget::contains(Point location) const {
    return Rect{Point{}, getContentSize()}.contains(convertToNodeSpace(location));
}

bool Widget::isClippedAt(Point location) const {
    // Every scroll view above counts, as an inner one may itself be scrolled out of an outer one.
    for (const Node* above = getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const ScrollView*>(above) && !above->worldBoundingBox().contains(location)) return true;
    }
    return false;
}

bool Widget::onTouchBegan(Touch* touch) {
    const Point location = touch->getLocation();
    // An open press refuses further fingers.
    if (m_pressed || !m_enabled || !isVisibleInTree() || !contains(location) || isClippedAt(location)) return false;
    m_pressed = true;
    onPress(*touch);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    // Drags are dropped while disabled, but the press stays open until its touch ends.
    if (m_pressed && m_enabled) onDrag(*touch);
}

void Widget::onTouchEnded(Touch* touch) {
    // A widget disabled during the press gets a cancel; that clears m_pressed, so no release
    // follows.
    if (!m_enabled) cancelPress();
    if (std::exchange(m_pressed, false)) onRelease(*touch);
}

void Widget::onTouchCancelled(Touch*) {
    cancelPress();
}

void Widget::cancelPress() {
    if (std::exchange(m_pressed, false)) onPressCancelled();
}

}  // namespace engine
