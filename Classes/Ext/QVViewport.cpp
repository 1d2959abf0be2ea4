/*
 * Moves and scales the target map for the scrolls and zooms that the game asks for. A scroll
 * bounds its goal once and leaves the way there to an action or a direct jump, while zooms go
 * through applyZoom, which bounds the map at each step. beginZoom must come first, since it fixes
 * the map point and the place in the window that applyZoom keeps together. Scrolls and zooms share
 * m_mode and the map's position and scale, and unscheduleAll stops those that can be interrupted.
 */
#include "Ext/QVViewport.h"

#include "Action/Actions.h"
#include "Controller/QVInputController.h"
#include "Ext/QVDevice.h"
#include "Scene/Director.h"
#include "Scene/GLView.h"
#include "Util/UIUtil.h"

namespace Tolvane {

namespace {

constexpr int kTouchPriority = 16;  // after the UI layer and the map stage
constexpr float kDefaultTouchSlop = 2.5f;
constexpr float kDenseScreenDpi = 300;
constexpr float kDenseScreenRate = 1.2f;

constexpr int kScrollTag = 10000;
constexpr float kScrollSeconds = 0.4f;
constexpr float kScrollEaseRate = 3;
constexpr float kCenteringSeconds = 0.3f;

constexpr double kTimedZoomSecondsPerStep = 0.02;  // what the steps are counted in
constexpr float kTimedZoomInterval = 0.1f;         // what each of them takes

// A drift and a scale ease both slow down by a factor each frame. Their first step is the whole way divided by a
// little less than the sum of that series, so that they do arrive.
constexpr float kDriftDecay = 0.9f;
constexpr float kDriftDivisor = 8.999998f;
constexpr float kRestingSpeed = 0.5f;
constexpr float kEaseDecay = 0.8f;
constexpr float kEaseDivisor = 4.7500004529953f;

Size windowSize() {
    return Director::shared()->getWinSize();
}

}  // namespace

float QVViewport::getResolutionRate() {
    const bool isDense = GLView::shared()->getDotsPerInch() > kDenseScreenDpi;
    return UIUtil::getResolutionRate() * (isDense ? kDenseScreenRate : 1);
}

bool QVViewport::init() {
    const float reportedSlop = QVDevice::getScaledTouchSlop();
    const float slop = reportedSlop == 0 ? kDefaultTouchSlop : reportedSlop;
    // Kept squared. A reported 0 becomes 2.5, and so 6.25 here.
    m_touchSlot = slop * slop;
    m_curZoomScale = getResolutionRate();
    setTouchPriority(kTouchPriority);
    QVInputController::shared()->addStandardTouchEnabledLayer(this);
    return true;
}

void QVViewport::alignWithTargetCenter() {
    m_map->setScale(m_curZoomScale);
    m_map->setPosition(-windowSize().center());
}

// The gap between the map point now in the middle and the wanted one, turned into window points by
// the scale. At scale 2, with 100 in the middle and 130 wanted, the map moves by -60. The result
// is not bounded yet.
Point QVViewport::positionToCenter(Point mapPoint) const {
    return m_map->getPosition() + (m_map->convertToNodeSpace(windowSize().center()) - mapPoint) * m_curZoomScale;
}

Point QVViewport::getCurrentCenterGridPoint() const {
    return (windowSize().center() - m_map->getPosition()) / m_map->getScale();
}

float QVViewport::getMinZoom() const {
    const Size window = windowSize();
    // The larger ratio wins, or one side would stay uncovered. A 960x640 window over a 4800x2560
    // world gives 0.2 and 0.25; at 0.2 the world would be only 512 high.
    return std::max(window.width / m_worldBound.size.width, window.height / m_worldBound.size.height);
}

// The nearest position at which the map covers the window.
Point QVViewport::boundPos(Point position) {
    // Brings the stored scale back in line with the map's, which applyZoom sets directly.
    m_curZoomScale = m_map->getScale();
    // The map scales about its anchor, which shifts its origin: an anchor at 500 and a scale of
    // 0.8 give 100.
    const Point anchorShift = m_map->getAnchorPointInPoints() * (1 - m_curZoomScale);
    const Size window = windowSize();
    const Size world = m_worldBound.size * m_curZoomScale;
    const Point most = m_worldBound.origin * m_curZoomScale - anchorShift;
    const Point least = Point{window.width - world.width, window.height - world.height} - anchorShift;
    // With no origin or anchor shift, a window 960 wide and a world 2000 wide allow x from -1040
    // to 0. If the world is smaller than the window, `least` exceeds `most` and wins, an order
    // that std::clamp does not permit.
    return {std::max(std::min(position.x, most.x), least.x), std::max(std::min(position.y, most.y), least.y)};
}

void QVViewport::applyPos(Point delta) {
    m_map->setPosition(boundPos(m_map->getPosition() + delta));
    // The zoom centre travels with the map and is read anew, so that the next applyZoom does not
    // undo the move.
    m_zoomCenterInWindow += delta;
    m_zoomCenterOnMap = m_map->convertToNodeSpace(m_zoomCenterInWindow);
}

void QVViewport::beginZoom(Point finger1, Point finger2) {
    unschedule(&QVViewport::checkLongClick);
    m_zoomFingersDistance = finger1.distanceTo(finger2);
    // While the map may not scroll, the zoom is about the middle of the window, wherever the
    // fingers are.
    m_zoomCenterInWindow = canScroll() ? lerp(finger1, finger2, 0.5f) : windowSize().center();
    m_zoomCenterOnMap = m_map->convertToNodeSpace(m_zoomCenterInWindow);
    m_zoomOldScale = m_map->getScale();
    m_operationStartPosition = m_map->getPosition();
}

void QVViewport::applyZoom(float scale) {
    m_map->setScale(scale);
    // How far the held map point has left its place. With position and anchor 0, a point at 100
    // lands on 200 when the scale goes from 1 to 2, and the map moves by -100. At the edge of the
    // world boundPos prevails over holding the point.
    const Point slip = m_map->convertToWorldSpace(m_zoomCenterOnMap) - m_zoomCenterInWindow;
    m_map->setPosition(boundPos(m_map->getPosition() - slip));
}

// Answers where the scroll may go.
Point QVViewport::beginScrollRequest(Point position) {
    unscheduleAll();
    // After unscheduleAll, which can set the mode to Idle.
    m_mode = TouchMode::Scrolling;
    return boundPos(position);
}

void QVViewport::scrollTo(Point position, Callback* onDone, bool animated) {
    const Point goal = beginScrollRequest(position);
    if (animated) {
        Action* move = act::easeOut(act::moveTo(kScrollSeconds, goal), kScrollEaseRate);
        // It runs without kScrollTag, so unscheduleAll does not find it.
        m_map->runAction(act::sequence({move, act::call(onDone)}));
        return;
    }
    m_map->setPosition(goal);
    if (onDone) onDone->execute();
}

void QVViewport::scrollToSmooth(Point position, Callback* onDone, float seconds) {
    const Point goal = beginScrollRequest(position);
    m_map->runAction(act::sequence({act::moveTo(seconds, goal), act::call(onDone)}), kScrollTag);
}

void QVViewport::scrollBy(Point delta, Callback* onDone, float seconds) {
    const Point now = m_map->getPosition();
    const Point wanted = now - delta;
    // An axis that would become positive stays where it is instead of going to 0: from -30 with a
    // delta of -50, x remains -30.
    const Point goal{wanted.x > 0 ? now.x : wanted.x, wanted.y > 0 ? now.y : wanted.y};
    if (seconds < 0) {
        scrollTo(goal, onDone);
    } else {
        scrollToSmooth(goal, onDone, seconds);
    }
}

void QVViewport::centOnPoint(Point mapPoint) {
    scrollToSmooth(positionToCenter(mapPoint), Callback::create(this, &QVViewport::onCentPointBack), kCenteringSeconds);
}

void QVViewport::zoomToSmooth(float scale, float seconds) {
    beginZoom(windowSize().center(), windowSize().center());
    // 0.4 s gives 20 steps, which then take 2 s. Less than one step's worth is applied at once.
    const int steps = static_cast<int>(seconds / kTimedZoomSecondsPerStep);
    if (steps <= 0) return applyZoom(scale);

    m_timedZoomStepsLeft = steps;
    m_timedZoomIncrement = (scale - m_map->getScale()) / static_cast<float>(steps);
    m_mode = TouchMode::Zooming;
    schedule(&QVViewport::stepTimedZoom, kTimedZoomInterval);
}

void QVViewport::stepTimedZoom() {
    applyZoom(m_map->getScale() + m_timedZoomIncrement);
    if (--m_timedZoomStepsLeft > 0) return;
    unschedule(&QVViewport::stepTimedZoom);
    m_mode = TouchMode::Idle;
}

void QVViewport::doAutoZoom(Point point) {
    constexpr Point kHalfSpread{50, 0};
    m_isAutoZoomGuarded = true;
    m_mode = TouchMode::Zooming;
    // Two imagined fingers 100 apart, whose midpoint is the tapped point.
    beginZoom(point - kHalfSpread, point + kHalfSpread);
    m_autoZoom = easeTo(getResolutionRate());
    // Comes to the window's middle minus the point: a tap at x 800 with the middle at 480 gives
    // -320, and a first step of about -35.6.
    const Point way = positionToCenter(m_map->convertToNodeSpace(point)) - m_map->getPosition();
    m_autoZoomVelocity = canScroll() ? way / kDriftDivisor : Point{};
    schedule(&QVViewport::stepAutoZoom);
}

void QVViewport::stepAutoZoom() {
    // Read before advance, so the zoom ends at the earliest one step after the scale has reached
    // its goal, and only when the drift rests too.
    const bool hadArrived = m_map->getScale() == m_autoZoom.goal;
    advance(m_autoZoom);
    if (!isAtRest(m_autoZoomVelocity)) drift(m_autoZoomVelocity);
    if (!hadArrived || !isAtRest(m_autoZoomVelocity)) return;
    unschedule(&QVViewport::stepAutoZoom);
    m_mode = TouchMode::Idle;
}

void QVViewport::unscheduleAll() {
    if (m_map) m_map->stopActionByTag(kScrollTag);
    unschedule(&QVViewport::stepGlide);
    unschedule(&QVViewport::stepSpringBack);
    unschedule(&QVViewport::stepTimedZoom);
    if (!m_isAutoZoomGuarded) unschedule(&QVViewport::stepAutoZoom);
    const bool wasAnimating = m_mode == TouchMode::Scrolling || m_mode == TouchMode::Zooming;
    // While the auto zoom is guarded, a mode of OneFinger or Pinching survives.
    if (wasAnimating || !m_isAutoZoomGuarded) m_mode = TouchMode::Idle;
}

void QVViewport::drift(Point& velocity) {
    applyPos(velocity);
    velocity = velocity * kDriftDecay;
}

bool QVViewport::isAtRest(Point velocity) {
    return std::abs(velocity.x) <= kRestingSpeed && std::abs(velocity.y) <= kRestingSpeed;
}

QVViewport::ScaleEase QVViewport::easeTo(float goal) const {
    return {goal, std::abs(goal - m_map->getScale()) / kEaseDivisor};
}

void QVViewport::advance(ScaleEase& ease) {
    const float scale = m_map->getScale();
    if (scale == ease.goal) return;
    // The clamp yields the goal itself once it is within reach, so the exact comparisons with it
    // do come true. A difference of 0.475 starts with a step of 0.1 and arrives on the fourteenth.
    applyZoom(std::clamp(ease.goal, scale - ease.step, scale + ease.step));
    ease.step *= kEaseDecay;
}

}  // namespace Tolvane
