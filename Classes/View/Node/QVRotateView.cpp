/*
 * Runs a prize wheel that the player swipes to spin. addRotatePanel() must come first, since the
 * other steps use the wheel and cover it creates; setRotateData() then lays out the prizes and
 * fixes the winning cell. Touches turn the wheel through m_drag, and a fast enough swipe hands
 * over to m_spin, which a timer steps towards the winning cell. The swipe decides the direction
 * and length of the spin, never the prize. Start, finish and touches while disabled are posted as
 * notifications.
 */
#include "View/Node/QVRotateView.h"

#include <cmath>
#include <numbers>

#include "Input/TouchDispatcher.h"
#include "Model/ItemId.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/BoardUtil.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {

namespace {

constexpr float kCellDegrees = 30;
constexpr float kSpinStepSeconds = 1.f / 24;

// What makes a swipe a spin
constexpr float kLeastTurn = 15;
constexpr float kLeastSpeed = 60;        // degrees a second, over the whole swipe
constexpr float kLeastReleaseSpeed = 6;  // degrees in 100 ms, at its end

void post(const char* event) {
    NotifyUtil::shared()->postText(Notification::kRotate, event);
}

// In the wheel's space.
Point cellPoint(const Node& wheel, int index, float inset) {
    const Size size = wheel.getContentSize();
    // Angles run clockwise from the top: cell 3 lies at 90 degrees, on the right.
    const float angle = toRadians(kCellDegrees * static_cast<float>(index));
    // For a wheel 600 wide the radius is 0.8 * (300 - 60) = 192, or 160 with an inset of 40.
    return Point{size.width, size.height} * 0.5f +
           Point{std::sin(angle), std::cos(angle)} * (0.8f * (size.width / 2 - 60 - inset));
}

}  // namespace

bool QVRotateView::init() {
    setTouchEnabled(true);
    return true;
}

void QVRotateView::registerWithTouchDispatcher() {
    TouchDispatcher::shared()->addSingleTouchHandler(this, getTouchPriority(), false);
}

void QVRotateView::addRotatePanel() {
    m_wheel = BoardUtil::picture("rotatebg.png");
    const Point middle =
        Point{m_wheel->getContentSize().width, m_wheel->getContentSize().height} * 0.5f + Point{52, 10};
    BoardUtil::put(*this, m_wheel.get(), middle);
    BoardUtil::put(*this, BoardUtil::picture("rotatezhizhen.png"), middle + Point{0, 4});
    for (int index = 0; index < kCells; ++index)
        BoardUtil::put(*m_wheel, BoardUtil::picture("rotatecellbg.png"), cellPoint(*m_wheel, index, 0));
    // A layer on the wheel, so the prizes turn with it and can be cleared without losing the cell
    // backgrounds.
    m_cells = BoardUtil::put(*m_wheel, Node::create(), {});

    m_cover = BoardUtil::put(*this, BoardUtil::picture("rotatemode.png"), middle);
    // Stretched to nearly the wheel's width; the lower bound of 1 avoids dividing by zero.
    m_cover->setScale(m_wheel->getContentSize().width / std::max(m_cover->getContentSize().width, 1.f) - 0.011f);
    m_cover->setVisible(false);
}

void QVRotateView::setEnabled(bool enabled) {
    m_cover->setVisible(!enabled);
    // Disabling drops a drag in progress, but a spin already started runs on.
    if (!enabled) m_drag.reset();
}

void QVRotateView::setRotateData(const std::string& data, bool animated) {
    m_data = data;
    m_prizes = ItemAmount::parseList(data);
    // The entry after the last cell carries the winning index as its id. Resizing guarantees that
    // it exists when the list is short.
    m_prizes.resize(kCells + 1);
    m_targetIndex = std::clamp(m_prizes[kCells].id, 0, kCells - 1);
    // Stops both a running spin and a half-finished layout before their state is reset.
    unscheduleAll();
    m_spin.reset();
    m_cells->removeAllChildren();
    m_cellsLaid = 0;
    if (animated) {
        m_wheel->setRotation(0);
        // One cell per tick, so the whole ring takes about a second.
        schedule(&QVRotateView::addNextCell, 1.f / kCells);
    } else {
        while (m_cellsLaid < kCells) addNextCell();
    }
}

void QVRotateView::addNextCell() {
    _addRotateCell(m_cellsLaid++);
    if (m_cellsLaid == kCells) unschedule(&QVRotateView::addNextCell);
}

void QVRotateView::_addRotateCell(int index) {
    const ItemAmount prize = m_prizes[index];
    Node* picture = BoardUtil::picture(prize.id == ItemId::kNothing ? "empty.png" : iconOf(prize.id));
    picture->setScale(0.6f);
    Label* count = Label::create(fmt::format("X {}", prize.count), kGameFont, 15);
    UIUtil::standardLabelTTF(count);
    // Turned by the cell's own angle, so a prize stands upright when its cell reaches the top.
    BoardUtil::put(*m_cells, picture, cellPoint(*m_wheel, index, 0))
        ->setRotation(kCellDegrees * static_cast<float>(index));
    BoardUtil::put(*m_cells, count, cellPoint(*m_wheel, index, 40))
        ->setRotation(kCellDegrees * static_cast<float>(index));
}

float QVRotateView::getAngleByTouchPoint(Point point) const {
    const Point arm = point - m_wheel->getPosition();
    // atan2 grows counterclockwise while node rotation grows clockwise, hence the minus sign.
    return -std::atan2(arm.y, arm.x) * 180 / std::numbers::pi_v<float>;
}

// Tests the wheel's unrotated bounding square, so its corners count too.
bool QVRotateView::isOnWheel(Point point) const {
    const Point arm = point - m_wheel->getPosition();
    return std::abs(arm.x) <= m_wheel->getContentSize().width / 2 &&
           std::abs(arm.y) <= m_wheel->getContentSize().height / 2;
}

bool QVRotateView::onTouchBegan(Touch* touch) {
    // No drag starts before the panel exists, during a spin or while cells are still being laid.
    if (!m_wheel || !isVisible() || m_spin || m_cellsLaid < kCells) return false;
    if (m_cover->isVisible()) {
        post(kTouchedWhileDisabled);
        return false;
    }
    const Point point = convertToNodeSpace(touch->getLocation());
    if (m_drag || !isOnWheel(point)) return false;
    m_drag = {.pressTime = CommUtil::millisecondNow(), .lastPoint = point, .pressRotation = m_wheel->getRotation()};
    return true;
}

void QVRotateView::onTouchMoved(Touch* touch) {
    if (!m_drag) return;
    const Point point = convertToNodeSpace(touch->getLocation());
    // Updated even off the wheel, so a finger coming back doesn't add the skipped angle in one
    // jump.
    const Point previous = std::exchange(m_drag->lastPoint, point);
    m_drag->lastMoveTime = CommUtil::millisecondNow();
    if (!isOnWheel(point)) return;
    // Takes the short way round: from 179 to -179 degrees is a turn of 2, not -358.
    m_drag->lastDelta = std::remainder(getAngleByTouchPoint(point) - getAngleByTouchPoint(previous), 360.f);
    m_drag->turned += m_drag->lastDelta;
    m_wheel->setRotation(std::fmod(m_drag->pressRotation + m_drag->turned, 360.f));
}

void QVRotateView::onTouchEnded(Touch*) {
    const std::optional<Drag> drag = std::exchange(m_drag, {});
    if (!drag) return;
    const std::uint32_t now = CommUtil::millisecondNow();
    const float turn = std::abs(drag->turned);
    // A turn of 90 degrees in 500 ms gives 180 degrees a second.
    const float speed = turn * 1000 / static_cast<float>(std::max(now - drag->pressTime, 1u));
    // Holding still before letting go lowers this: a last move of 8 degrees gives 8 after 99 ms,
    // but only 4 after 199 ms.
    const float releaseSpeed = std::abs(drag->lastDelta) * 100 / (static_cast<float>(now - drag->lastMoveTime) + 1);
    if (turn >= kLeastTurn && releaseSpeed >= kLeastReleaseSpeed && speed >= kLeastSpeed)
        startSpin(speed, drag->lastDelta > 0);
}

// At 400 degrees a second turns is 2. For cell 3, clockwise gives 720 + 720 - 90 = 1350 and
// counterclockwise -360 - 720 - 90 = -1170. Both leave the wheel at 270 degrees, which brings cell
// 3 to the top.
void QVRotateView::startSpin(float degreesPerSecond, bool clockwise) {
    const float turns = std::floor(degreesPerSecond / 360) + 1;
    const float target =
        (clockwise ? 720 + 360 * turns : -360 - 360 * turns) - kCellDegrees * static_cast<float>(m_targetIndex);
    // Distance over speed gives the duration: 1350 degrees at 400 a second is about 81 steps.
    m_spin = {.target = target, .steps = static_cast<int>(std::abs(target) / degreesPerSecond / kSpinStepSeconds)};
    // The target counts from zero, so the wheel must start there.
    m_wheel->setRotation(0);
    schedule(&QVRotateView::stepSpin, kSpinStepSeconds);
    post(kStarted);
}

// The steps shrink evenly to nothing.
void QVRotateView::stepSpin() {
    if (!m_spin) return;
    if (++m_spin->step >= m_spin->steps) return rotateFinished();
    const float left = 1 - static_cast<float>(m_spin->step) / static_cast<float>(m_spin->steps);
    // Halfway through the steps, left is 0.5 and three quarters of the distance is done.
    m_wheel->setRotation(m_spin->target * (1 - left * left));
}

void QVRotateView::rotateFinished() {
    unschedule(&QVRotateView::stepSpin);
    // Sets the exact target, since the last step comes here instead of moving the wheel itself.
    if (m_spin) m_wheel->setRotation(m_spin->target);
    // Cleared before the event goes out, so a listener finds no spin under way.
    m_spin.reset();
    post(kFinished);
}

}  // namespace Tolvane
