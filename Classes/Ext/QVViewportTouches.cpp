/*
 * Turns touches into camera moves on the map: one finger scrolls, two pinch, and the release may
 * leave a glide or a spring back to a resting scale. onTouchesBegan picks the mode from the number
 * of fingers down, and moves act only in the mode that fits them. onTouchesEnded hands over to
 * scheduled steps, which share m_mode and m_glideVelocity with the handlers and run until the map
 * rests or a new touch unschedules them.
 */
#include "Ext/QVViewport.h"
#include "Scene/GLView.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"

namespace Tolvane {

namespace {

constexpr float kSlack = 4;  // points that a tap may move
constexpr float kLongClickSeconds = 0.9f;
constexpr float kMinGlideInches = 0.04375f;
constexpr std::uint32_t kMaxRestMillis = 79;  // a finger that rested longer before it lifted does not glide
constexpr std::size_t kHistoryLength = 12;
constexpr float kRestingShareOfMax = 0.7f;
constexpr float kRestingShareOfMin = 1.3f;

// At scale 2 and 320 dots per inch, 7 points give 14 / 320 = 0.04375 inches, just enough for a
// glide sample.
float toInches(float points) {
    const GLView* view = GLView::shared();
    return points * view->getScale() / view->getDotsPerInch();
}

}  // namespace

bool QVViewport::NeedSkip() {
    const QVGlobalData* flags = QVGlobalData::shared();
    // During a drag the return stops at its first test, so this flag outlives the drag. The first
    // call that finds neither of the other two set still skips, and clears it.
    if (flags->cursorDragging) m_skipsOnceMore = true;
    return flags->cursorDragging || flags->touchInShop || std::exchange(m_skipsOnceMore, false);
}

void QVViewport::onTouchesBegan(const TouchSet& touches) {
    if (!m_isTouchable) return;
    unscheduleAll();
    onTouchsStart();
    m_mode = TouchMode::Idle;
    // With three fingers down neither branch below applies, so the mode stays Idle and moves do
    // nothing.
    for (const Touch* touch : touches) m_fingers[touch->getId()] = touch->getLocation();

    if (m_fingers.size() == 1) {
        m_mode = TouchMode::OneFinger;
        m_hasLastMove = false;
        m_isScrollBegan = false;
        if (NeedSkip()) return;
        m_touchBeganLocation = m_fingers.begin()->second;
        if (canScroll()) beginScroll(m_touchBeganLocation);
    } else if (m_fingers.size() == 2) {
        m_mode = TouchMode::Pinching;
        beginZoom(m_fingers.begin()->second, m_fingers.rbegin()->second);
    }
}

void QVViewport::onTouchesMoved(const TouchSet& touches) {
    if (!m_isTouchable) return;
    if (touches.size() == 2 && m_mode == TouchMode::Pinching) {
        stepPinch(touches[0]->getLocation(), touches[1]->getLocation());
    } else if (touches.size() == 1) {
        const Point location = touches[0]->getLocation();
        if (!isBeyondSlack(location) || m_mode != TouchMode::OneFinger || NeedSkip() || !canScroll()) return;
        stepScroll(location);
        sampleGlide(location);
    }
}

void QVViewport::onTouchesEnded(const TouchSet& touches) {
    m_isAutoZoomGuarded = false;
    // Must precede releaseSingleFinger: a spring back sets the mode to Zooming, which keeps that
    // method from scheduling stepGlide too. stepSpringBack drifts the map itself, and both
    // together would drift it twice.
    if (m_isMovable) endZoom();
    if (m_fingers.size() <= 1 && !releaseSingleFinger(touches.front()->getLocation())) return;

    if (CommUtil::getNowTime() - m_lastMove.millis > kMaxRestMillis) m_glideVelocity = {};
    m_history.clear();
    m_fingers.clear();
    m_isProcessingScroll = false;
    m_isProcessingZoom = false;
}

// False when the touch was a tap, or was not the camera's.
bool QVViewport::releaseSingleFinger(Point location) {
    if (!isBeyondSlack(location) || NeedSkip()) return false;
    if (m_mode != TouchMode::OneFinger || !m_hasLastMove || !canScroll()) return true;
    if (std::exchange(QVGlobalData::shared()->tipButtonClicked, false)) return false;
    endScroll(location);
    return true;
}

bool QVViewport::isBeyondSlack(Point location) const {
    const Point way = location - m_touchBeganLocation;
    return std::abs(way.x) >= kSlack || std::abs(way.y) >= kSlack;
}

void QVViewport::beginScroll(Point location) {
    m_scrollStartPoint = location;
    m_operationStartPosition = m_map->getPosition();
    m_history.clear();
    scheduleOnce(&QVViewport::checkLongClick, kLongClickSeconds);
    onBeginScroll(m_map->convertToNodeSpace(location));
}

void QVViewport::stepScroll(Point location) {
    // The map follows from here on, so that it does not jump by the slack.
    if (!std::exchange(m_isScrollBegan, true)) beginScroll(location);
    m_isProcessingScroll = true;
    // On the first step beginScroll has just scheduled this check again, so it is cancelled only
    // after that call.
    unschedule(&QVViewport::checkLongClick);
    // Measured from the scroll's start, not from the last move. If a touch at x = 100 first
    // scrolls at 106, the start becomes 106, and a move to 110 shifts the map by 4 before
    // bounding.
    m_map->setPosition(boundPos(m_operationStartPosition + (location - m_scrollStartPoint)));
    onStepScroll(m_map->convertToNodeSpace(location));
}

void QVViewport::sampleGlide(Point location) {
    const Point way = location - m_lastMove.point;
    if (toInches(way.length()) < kMinGlideInches) return;
    // The first sample of a touch has no earlier point of its own to measure from, so it takes two
    // samples to glide.
    m_glideVelocity = m_hasLastMove ? way : Point{};
    m_lastMove = {CommUtil::getNowTime(), location};
    m_hasLastMove = true;

    m_history.push_back(m_lastMove);
    if (m_history.size() > kHistoryLength) m_history.pop_front();
}

Point QVViewport::getHistorySpeed() const {
    const std::uint32_t millis = m_history.empty() ? 0 : m_history.back().millis - m_history.front().millis;
    if (millis == 0) return {};
    // Points per second: 30 points in 150 ms give 200.
    return (m_history.back().point - m_history.front().point) * (1000 / static_cast<float>(millis));
}

void QVViewport::endScroll(Point location) {
    stepScroll(location);
    m_mode = TouchMode::Scrolling;
    schedule(&QVViewport::stepGlide);
    onEndScroll(m_map->convertToNodeSpace(location));
}

void QVViewport::stepGlide() {
    drift(m_glideVelocity);
    if (!isAtRest(m_glideVelocity)) return;
    unschedule(&QVViewport::stepGlide);
    m_mode = TouchMode::Idle;
}

void QVViewport::stepPinch(Point finger1, Point finger2) {
    if (m_zoomFingersDistance == 0) return;
    // Relative to the pinch's start, so errors do not add up: fingers 100 apart at scale 1 give
    // 1.5 when 150 apart.
    const float scale = finger1.distanceTo(finger2) / m_zoomFingersDistance * m_zoomOldScale;
    m_isProcessingZoom = true;
    applyZoom(std::max(std::min(scale, m_zoomLimitationMax), m_zoomLimitationMin));
}

void QVViewport::endZoom() {
    m_isProcessingZoom = false;
    const float scale = m_map->getScale();
    const float most = kRestingShareOfMax * m_zoomLimitationMax;
    const float least = kRestingShareOfMin * m_zoomLimitationMin;
    // With limits of 0.5 and 2 the map rests between 0.65 and 1.4, so a pinch left at 1.8 springs
    // back to 1.4.
    if (scale == 0 || (scale > least && scale < most)) return;
    m_springBack = easeTo(scale >= most ? most : least);
    m_mode = TouchMode::Zooming;
    schedule(&QVViewport::stepSpringBack);
}

void QVViewport::stepSpringBack() {
    // A double tap's zoom may carry the scale into the resting range meanwhile.
    const auto isSettled = [this] {
        const float scale = m_map->getScale();
        // The goal is itself an end of the resting range, which the strict comparisons below leave
        // out, so it needs its own test.
        return scale == m_springBack.goal ||
               (scale > kRestingShareOfMin * m_zoomLimitationMin && scale < kRestingShareOfMax * m_zoomLimitationMax);
    };
    drift(m_glideVelocity);
    if (!isSettled()) advance(m_springBack);
    if (!isSettled() || !isAtRest(m_glideVelocity)) return;
    unschedule(&QVViewport::stepSpringBack);
    m_mode = TouchMode::Idle;
}

void QVViewport::checkLongClick() {
    if (m_mode == TouchMode::Idle) onLongClick(m_map->convertToNodeSpace(m_scrollStartPoint));
}

}  // namespace Tolvane
