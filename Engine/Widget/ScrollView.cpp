/*
 * Moves a container node behind a clipped window. A drag shifts the content directly while
 * measureSpeed() averages its speed each frame; after the release glide() carries on with that
 * speed until it is spent or leaves the bounds, and springBack() then slides the content to its
 * resting place. The measuring, the glide and the tagged slide action must not overlap, so
 * whatever places the content anew calls stopMoving() first. Every movement goes through
 * moveContent(), which tells subclasses by onScrolled().
 */
#include "Widget/ScrollView.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Input/TouchDispatcher.h"
#include "Render/Renderer.h"

namespace engine {

namespace {

constexpr float kDragThreshold = 10;       // window points
constexpr float kFriction = 0.9f;          // share of the speed that is left after a frame
constexpr float kLastFramesWeight = 0.6f;  // in the measured speed
constexpr float kRestingSpeed = 1;
constexpr float kSpringSeconds = 0.2f;
constexpr int kScrollAction = 0x5c011;

}  // namespace

ScrollView* ScrollView::create(Size viewSize) {
    return make<ScrollView>(viewSize);
}

ScrollView::ScrollView(Size viewSize) : Widget(touchPriority::kList, Touches::Shared), m_container(makeRef<Node>()) {
    Node::setContentSize(viewSize);
}

bool ScrollView::init() {
    addChild(m_container);
    return Widget::init();
}

// A view 100 high gives -200 for content 300 high, and +40 for content 60 high.
Point ScrollView::minContainerOffset() const {
    const Size content = m_container->boundingBox().size;
    return {getViewSize().width - content.width, getViewSize().height - content.height};
}

Point ScrollView::withinBounds(Point offset) const {
    const Point least = minContainerOffset();
    // The nesting differs by axis to settle content smaller than the view: with a least offset of
    // 40 on both axes, x ends at 0 (left) and y at 40 (top).
    const Point nearest{std::min(0.0f, std::max(least.x, offset.x)), std::max(least.y, std::min(0.0f, offset.y))};
    // Corrects only the axes that scroll; the other keeps its offset.
    return offset + alongDirection(nearest - offset);
}

Point ScrollView::alongDirection(Point movement) const {
    return {m_direction == ScrollDirection::Vertical ? 0 : movement.x,
            m_direction == ScrollDirection::Horizontal ? 0 : movement.y};
}

void ScrollView::setContentOffset(Point offset) {
    stopMoving();
    moveContent(placementFor(m_bounces ? offset : withinBounds(offset)));
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    stopMoving();
    const auto slide = [this, offset](Node&) -> act::Step {
        // The starting offset is read when the slide lambda runs, not when the action is set up.
        return [this, offset, from = getContentOffset()](float progress) { moveContent(lerp(from, offset, progress)); };
    };
    runAction(act::easeSineOut(act::tween(seconds, slide)), kScrollAction);
}

void ScrollView::moveContent(Point offset) {
    m_container->setPosition(offset);
    onScrolled();
}

void ScrollView::stopMoving() {
    stopActionByTag(kScrollAction);
    unschedule(&ScrollView::glide);
}

void ScrollView::onPress(const Touch&) {
    stopMoving();
    m_touchMoved = false;
    m_draggedThisFrame = m_speed = {};
    schedule(&ScrollView::measureSpeed);
}

bool ScrollView::isScrolledBy(const Touch& touch) const {
    // Once a drag, always a drag: coming back to the start does not turn the touch into a tap.
    return m_touchMoved || alongDirection(touch.getLocation() - touch.getStartLocation()).length() >= kDragThreshold;
}

void ScrollView::onDrag(const Touch& touch) {
    if (!isScrolledBy(touch)) return;
    // The first movement counts from the start, so the content catches up with the finger. With
    // moves to 6 and then 12 points, the first does nothing and the second shifts by 12.
    const Point from = m_touchMoved ? touch.getPreviousLocation() : touch.getStartLocation();
    m_touchMoved = true;
    const Point movement = alongDirection(convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(from));
    m_draggedThisFrame += movement;
    const Point offset = getContentOffset() + movement;
    moveContent(m_bounces ? offset : withinBounds(offset));
}

// By frames, not by touch events: those come at any rate, and not at all from a finger that has stopped.
void ScrollView::measureSpeed() {
    // Taking the sum also clears it for the next frame. A steady 10 points a frame measures as 6,
    // 8.4, 9.36; once the finger rests, the speed drops to 40% each frame.
    m_speed = lerp(m_speed, std::exchange(m_draggedThisFrame, {}), kLastFramesWeight);
}

void ScrollView::onRelease(const Touch&) {
    unschedule(&ScrollView::measureSpeed);
    // Needed after a mere tap too: the press may have halted a spring-back halfway, and the first
    // glide(), at zero speed, starts it again.
    schedule(&ScrollView::glide);
}

void ScrollView::onPressCancelled() {
    unschedule(&ScrollView::measureSpeed);
    if (m_touchMoved) setContentOffset(withinBounds(getContentOffset()));
}

void ScrollView::glide() {
    const Point wanted = getContentOffset() + m_speed;
    const Point allowed = withinBounds(wanted);
    if (m_touchMoved) moveContent(placementFor(m_bounces ? wanted : allowed));
    m_speed = m_speed * kFriction;
    // Leaving the bounds ends the glide at once, so a bouncing view overshoots by one frame's
    // movement at most before it returns.
    if (m_speed.length() < kRestingSpeed || wanted != allowed) springBack();
}

void ScrollView::springBack() {
    stopMoving();
    const Point rest = withinBounds(getContentOffset());
    if (rest != getContentOffset()) setContentOffsetInDuration(rest, kSpringSeconds);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToScreen) {
    if (!isVisible()) return;
    // The clip is in the view's own coordinates, hence its own transform on top of the parent's.
    // Each push needs its pop.
    renderer.pushClip({Point{}, getViewSize()}, parentToScreen * nodeToParentTransform());
    Widget::visit(renderer, parentToScreen);
    renderer.popClip();
}

}  // namespace engine
