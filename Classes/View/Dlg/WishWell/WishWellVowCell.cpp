/*
 * Switches one slot's layout between its states and hands clicks to the delegate together with the
 * cell itself. Each state change passes through initCell(), which sets a plain base look; the show
 * methods then turn on what their state needs in addition.
 */
#include "View/Dlg/WishWell/WishWellVowCell.h"

#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "View/Dlg/DialogKit.h"

namespace Tolvane {

void WishWellVowCell::bind(LayoutBindings& layout) {
    layout.member("iconSp", m_picture);
    layout.member("timeTTF", m_timeLabel);
    layout.member("buyPrice", m_buyPriceLabel);
    layout.member("speedPrice", m_speedPriceLabel);
    layout.member("buyLayer", m_buyGroup);
    layout.member("speedLayer", m_speedGroup);
    layout.member("closeBtn", m_closeButton);
    // The delegate is held by reference, so it must outlive the cell's buttons.
    layout.button("onBuyBtn", this, [this] { m_delegate.doBuyGridAct(*this); });
    layout.button("onSpeedBtn", this, [this] { m_delegate.speedUp(*this); });
    layout.button("onCloseBtn", this, [this] { m_delegate.updateWishItemDic(*this); });
}

// Hides the picture and the speed-up group in every state, so nothing of the previous state stays
// behind. Callers must run it before they show their own parts.
void WishWellVowCell::initCell(State state) {
    m_state = state;
    m_buyGroup->setVisible(state == State::ForSale);
    m_closeButton->setVisible(state == State::Pending);
    m_timeLabel->setVisible(state == State::Pending);
    m_speedGroup->setVisible(false);
    m_picture->setVisible(false);
}

void WishWellVowCell::showForSale(int cash) {
    initCell(State::ForSale);
    m_buyPriceLabel->setString(std::to_string(cash));
}

void WishWellVowCell::updateCell(int itemId, int seconds) {
    initCell(State::Pending);
    preview(itemId);
    m_timeLabel->setString(CommUtil::getClockTimeString(seconds));
}

void WishWellVowCell::showBusy(int itemId, int secondsLeft, std::optional<int> speedUpCash) {
    initCell(State::Busy);
    preview(itemId);
    // initCell() shows the clock only for a pending item, so a busy slot has to turn it on here.
    m_timeLabel->setVisible(speedUpCash.has_value());
    m_speedGroup->setVisible(speedUpCash.has_value());
    m_timeLabel->setString(CommUtil::getClockTimeString(secondsLeft));
    m_speedPriceLabel->setString(std::to_string(speedUpCash.value_or(0)));
}

// Leaves the state alone: a cell that previews a dragged item is still Empty and so still counts
// as free.
void WishWellVowCell::preview(int itemId) {
    m_picture->setVisible(itemId != 0);
    if (itemId != 0) showImage(m_picture, iconOf(itemId));
}

}  // namespace Tolvane
