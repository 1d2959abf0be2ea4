/*
 * Turns the pages of a book, by drag or by itself. A touch starts as a press on the cells and
 * becomes a drag once it leaves the tap slack; the page then follows the finger, falls back when
 * let go early, or turns over once it is far enough. A turn has two halves, changePage() up to the
 * edge and layPageDown() on the other side, and both a turn and a fall back end in comeToRest().
 * m_isChangingPage and m_isTouchSpent shut out touches while a page moves by itself.
 */
#include "View/Dlg/TurningBook.h"

#include "Action/Actions.h"
#include "Controller/QVAudioEngine.h"
#include "Input/Touch.h"
#include "Scene/Director.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr float kTapSlack = 20;

// After its first points, a drag of kDragToUpright stands the page on its edge. It turns by itself from kCommit on.
constexpr float kDragSlack = 50;
// A drag of 50 still leaves the page flat; 155 gives (155 - 50) / 150 = 0.7 and commits the turn
// at 63 degrees.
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

void TurningBook::bind(LayoutBindings& layout) {
    layout.member("assistPageLeft", m_assistPageLeft);
    layout.member("assistPageRight", m_assistPageRight);
    layout.member("closeBtn", m_closeButton);
}

void TurningBook::drawMainSpread() {
    drawSide(Side::Left, Sheet::Lying, m_page);
    drawSide(Side::Right, Sheet::Lying, m_page);
}

void TurningBook::leafOn(float seconds) {
    changePage(Side::Right, 0, seconds);
}

bool TurningBook::onTouchBegan(Touch* touch) {
    // m_isTouchSpent is still true here, so the rest of this touch does nothing either, even if
    // the page comes to rest meanwhile.
    if (m_isChangingPage) return true;
    m_touchStart = touch->getLocation();
    m_isTouchSpent = false;
    pressCells(touch);
    return true;
}

void TurningBook::onTouchMoved(Touch* touch) {
    const Point travel = touch->getLocation() - m_touchStart;
    if (m_isTouchSpent || (std::abs(travel.x) < kTapSlack && std::abs(travel.y) < kTapSlack)) return;
    releaseCells();
    // Disarmed by the first move past the slack, or every further move would start the sound
    // again.
    if (std::exchange(m_isSoundArmed, false)) QVAudioEngine::shared()->playEffect("PageTurnOver");

    const Side side = draggedSide();
    if (!canTurn(side)) return;
    const float progress = progressOf(*touch);
    if (progress < kCommit) {
        dragPage(side, progress);
    } else {
        // Both pages go back among the resting ones, and the one that turns rises over the spread again.
        for (Side each : {Side::Left, Side::Right}) turningPage(each)->setZOrder(kRestingZ);
        changePage(side, kCommit, kRiseSeconds);
    }
}

void TurningBook::onTouchEnded(Touch* touch) {
    if (m_isTouchSpent) return;
    // A tapped cell may let go of the book, and onTouchCancelled() still uses it.
    const RefPtr<TurningBook> self(this);
    tapCell(touch);
    onTouchCancelled(touch);
}

void TurningBook::onTouchCancelled(Touch* touch) {
    if (std::exchange(m_isTouchSpent, true)) return;
    releaseCells();
    const float progress = std::min(progressOf(*touch), kCommit);
    if (!m_isDragging) {
        // As a page that falls back would: a touch that could not have turned one leaves the sound as it is.
        if (canTurn(draggedSide()) && progress <= 0) m_isSoundArmed = true;
    } else if (progress > 0) {
        dragPageEnd(draggedSide(), progress);
    } else {
        changePageCallBack();
    }
}

TurningBook::Side TurningBook::draggedSide() const {
    // Judged by where the touch began, so a drag across the middle keeps its side.
    return m_touchStart.x > Director::shared()->getWinSize().width / 2 ? Side::Right : Side::Left;
}

bool TurningBook::canTurn(Side side) const {
    return side == Side::Right ? m_page < pageCount() : m_page > 1;
}

float TurningBook::progressOf(const Touch& touch) const {
    const float towardsSpine = (m_touchStart.x - touch.getLocation().x) * signOf(draggedSide());
    return (towardsSpine - kDragSlack) / kDragToUpright;
}

// The turning page takes over what the side shows, and the side shows what lies underneath.
Node* TurningBook::liftPage(Side side) {
    // Only the first call of a turn lifts the page; after a drag, changePage() finds it lifted
    // already and goes on from there.
    if (!std::exchange(m_isDragging, true)) {
        m_closeButton->setEnabled(false);
        showTurningPage(side);
        drawSide(side, Sheet::Lying, m_page + signOf(side));
    }
    return turningPage(side);
}

void TurningBook::showTurningPage(Side side) {
    drawSide(side, Sheet::Turning, m_page);
    turningPage(side)->setVisible(true);
    turningPage(side)->setZOrder(kTurningZ);
}

void TurningBook::dragPage(Side side, float progress) {
    liftPage(side)->setTurn(std::max(progress, 0.f) * kUpright * signOf(side));
}

void TurningBook::dragPageEnd(Side side, float progress) {
    m_isChangingPage = true;
    // From a progress of 0.4 the page falls 36 degrees in 0.2 seconds.
    const float angle = progress * kUpright * signOf(side);
    turningPage(side)->runAction(act::sequence(
        {act::turn(progress * kFallBackSeconds, angle, -angle), act::call(this, &TurningBook::changePageCallBack)}));
}

void TurningBook::changePage(Side side, float fromProgress, float seconds) {
    m_isChangingPage = m_isTouchSpent = true;
    // liftPage() draws with the old m_page, so it has to run before m_page moves. layPageDown()
    // later draws the back from the new one.
    Node* page = liftPage(side);
    page->setZOrder(kTurningZ);
    m_page += signOf(side);

    const float upright = kUpright * signOf(side);
    const Side landing = side == Side::Right ? Side::Left : Side::Right;
    // From a progress of 0.7 the page starts at 63 degrees and turns the remaining 27.
    page->runAction(act::sequence({act::turn(seconds, fromProgress * upright, (1 - fromProgress) * upright),
                                   act::hide(), act::call(this, [this, landing] { layPageDown(landing); })}));
}

// The back of the page that has risen comes down on the other side.
void TurningBook::layPageDown(Side side) {
    showTurningPage(side);
    const float upright = kUpright * signOf(side);
    turningPage(side)->setTurn(upright);
    turningPage(side)->runAction(act::sequence(
        {act::turn(kLayDownSeconds, upright, -upright), act::call(this, &TurningBook::changePageCallBack)}));
}

void TurningBook::changePageCallBack() {
    comeToRest();
    // After a fall back m_page is unchanged, so this puts back the side that liftPage() had
    // replaced with the page underneath.
    drawMainSpread();
}

void TurningBook::comeToRest() {
    for (Side side : {Side::Left, Side::Right}) {
        turningPage(side)->stopAllActions();
        turningPage(side)->setVisible(false);
        turningPage(side)->setZOrder(kRestingZ);
    }
    m_closeButton->setEnabled(true);
    m_isChangingPage = m_isDragging = false;
    // A finger that is still down cannot drag again until a new touch begins.
    m_isSoundArmed = m_isTouchSpent = true;
}

}  // namespace Tolvane
