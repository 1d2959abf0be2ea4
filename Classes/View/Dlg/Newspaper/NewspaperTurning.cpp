// Taps on the newspaper's cells, and the turning of its pages.

#include "Action/Actions.h"
#include "Controller/QVAudioEngine.h"
#include "Input/Touch.h"
#include "Scene/Director.h"
#include "Util/CommUtil.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/Newspaper/NewspaperCells.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr float kTapSlack = 20;
constexpr float kPressedScale = 0.9f;

// After its first points, a drag of kDragToUpright stands the page on its edge. It turns by itself from kCommit on.
constexpr float kDragSlack = 50;
// Measured beyond kDragSlack: a drag of 125 points towards the spine gives (125 - 50) / 150 = 0.5,
// thus 45 degrees. kCommit is reached at about 155 points.
constexpr float kDragToUpright = 150;
constexpr float kCommit = 0.7f;
constexpr float kUpright = 90;
constexpr float kRiseSeconds = 0.18f;
constexpr float kLayDownSeconds = 0.4f;
constexpr float kFallBackSeconds = 0.5f;  // from upright

// The spread lies between these two.
constexpr int kRestingZ = -150;
constexpr int kTurningZ = -50;

}  // namespace

std::array<Newspaper::Slot*, 4> Newspaper::mainSlots() {
    return {&m_main.left.top, &m_main.right.top, &m_main.left.bottom, &m_main.right.bottom};
}

void Newspaper::releaseSlots() {
    for (Slot* slot : mainSlots()) {
        slot->holder->setScale(1);
        if (slot->shown) slot->shown->isPressed = false;
    }
}

bool Newspaper::onTouchBegan(Touch* touch) {
    // A touch that begins during the animation leaves m_isTouchSpent true, so its moves and its
    // end are ignored even if the page comes to rest before the finger lifts.
    if (m_isChangingPage) return true;
    m_touchStart = touch->getLocation();
    m_isTouchSpent = false;
    for (Slot* slot : mainSlots()) {
        if (!slot->shown || !CommUtil::isTouchInside(slot->holder, touch)) continue;
        slot->holder->setScale(kPressedScale);
        slot->shown->isPressed = true;
    }
    return true;
}

void Newspaper::onTouchMoved(Touch* touch) {
    const Point travel = touch->getLocation() - m_touchStart;
    if (m_isTouchSpent || (std::abs(travel.x) < kTapSlack && std::abs(travel.y) < kTapSlack)) return;
    // Past the slack the touch is no longer a tap: isPressed is cleared here and set again only
    // when a new touch begins.
    releaseSlots();
    if (std::exchange(m_isSoundArmed, false)) QVAudioEngine::shared()->playEffect("PageTurnOver");

    const Side side = draggedSide();
    if (!canTurn(side)) return;
    const float progress = progressOf(*touch);
    if (progress < kCommit) {
        dragPage(side, progress);
    } else {
        changePage(side);
    }
}

void Newspaper::onTouchEnded(Touch* touch) {
    if (m_isTouchSpent) return;
    // The tapped cell must be found before onTouchCancelled clears isPressed. Its onCellClick
    // comes last, when the newspaper is at rest again, because a click may close it.
    NewspaperCell* tapped = nullptr;
    for (Slot* slot : mainSlots()) {
        slot->holder->setScale(1);
        if (slot->shown && slot->shown->isPressed && CommUtil::isTouchInside(slot->holder, touch)) tapped = slot->shown;
    }
    onTouchCancelled(touch);
    if (tapped) tapped->onCellClick();
}

void Newspaper::onTouchCancelled(Touch* touch) {
    if (std::exchange(m_isTouchSpent, true)) return;
    releaseSlots();
    // The finger may lift further on than its last move, so the fall starts from kCommit at most,
    // which is 63 degrees.
    const float progress = std::min(progressOf(*touch), kCommit);
    if (m_isDragging && progress > 0) {
        dragPageEnd(draggedSide(), progress);
    } else {
        changePageCallBack();
    }
}

Newspaper::Side Newspaper::draggedSide() const {
    // Taken from where the touch began, so the side stays the same when the finger crosses the
    // spine.
    return m_touchStart.x > Director::shared()->getWinSize().width / 2 ? Side::Right : Side::Left;
}

bool Newspaper::canTurn(Side side) const {
    return side == Side::Right ? m_page < pageCount() : m_page > 1;
}

float Newspaper::progressOf(const Touch& touch) const {
    // signOf makes movement towards the spine positive on both sides: leftwards from the right,
    // rightwards from the left. The result stays negative until kDragSlack is passed.
    const float towardsSpine = (m_touchStart.x - touch.getLocation().x) * signOf(draggedSide());
    return (towardsSpine - kDragSlack) / kDragToUpright;
}

// The turning page takes over what the side shows, and the side shows what lies underneath.
Node* Newspaper::liftPage(Side side) {
    // Only the first call of a turn draws; later ones return the page already lifted. The close
    // button stays off until comeToRest.
    if (!std::exchange(m_isDragging, true)) {
        m_closeButton->setEnabled(false);
        showTurningPage(side);
        drawSide(side, m_main, m_page + signOf(side));
    }
    return turningPage(side);
}

void Newspaper::showTurningPage(Side side) {
    drawSide(side, m_turning, m_page);
    turningPage(side)->setVisible(true);
    turningPage(side)->setZOrder(kTurningZ);
}

void Newspaper::dragPage(Side side, float progress) {
    liftPage(side)->setTurn(std::max(progress, 0.f) * kUpright * signOf(side));
}

void Newspaper::dragPageEnd(Side side, float progress) {
    m_isChangingPage = true;
    // act::turn takes a start angle and the change from it. A right page let go at 0.5 falls from
    // 45 degrees to 0 in 0.5 * 0.5 = 0.25 seconds.
    const float angle = progress * kUpright * signOf(side);
    turningPage(side)->runAction(act::sequence(
        {act::turn(progress * kFallBackSeconds, angle, -angle), act::call(this, &Newspaper::changePageCallBack)}));
}

void Newspaper::changePage(Side side) {
    m_isChangingPage = m_isTouchSpent = true;
    Node* page = liftPage(side);
    // Must follow liftPage, which draws from the old number, and precede layPageDown, which draws
    // the landing page from the new one.
    m_page += signOf(side);

    const float upright = kUpright * signOf(side);
    const Side landing = side == Side::Right ? Side::Left : Side::Right;
    // Covers the last 27 degrees, from 63 to 90 on the right and from -63 to -90 on the left.
    page->runAction(act::sequence({act::turn(kRiseSeconds, kCommit * upright, (1 - kCommit) * upright), act::hide(),
                                   act::call(this, [this, landing] { layPageDown(landing); })}));
}

// The back of the page that has risen comes down on the other side.
void Newspaper::layPageDown(Side side) {
    showTurningPage(side);
    const float upright = kUpright * signOf(side);
    turningPage(side)->setTurn(upright);
    turningPage(side)->runAction(act::sequence(
        {act::turn(kLayDownSeconds, upright, -upright), act::call(this, &Newspaper::changePageCallBack)}));
}

void Newspaper::changePageCallBack() {
    comeToRest();
    drawMainSpread();
}

void Newspaper::comeToRest() {
    for (Side side : {Side::Left, Side::Right}) {
        turningPage(side)->setVisible(false);
        turningPage(side)->setZOrder(kRestingZ);
    }
    m_closeButton->setEnabled(true);
    m_isChangingPage = m_isDragging = false;
    m_isSoundArmed = m_isTouchSpent = true;
}

}  // namespace Tolvane
