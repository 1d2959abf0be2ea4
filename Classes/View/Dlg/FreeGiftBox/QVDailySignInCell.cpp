/*
 * Draws one row of the calendar and handles its clicks. drawCell fetches the row's days from the
 * gift box, and changeItem dresses each column according to the state that SignInMonth gives for
 * the day. Signing in takes effect here at once and redraws the row, while making up a day goes
 * through QVDailySignInWarn first.
 */
#include "View/Dlg/FreeGiftBox/QVDailySignInCell.h"

#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/FreeGiftBox/QVDailySignInWarn.h"
#include "View/Dlg/FreeGiftBox/QVFreeGiftBoxLayer.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

void QVDailySignInCell::bind(LayoutBindings& layout) {
    for (int index = 0; Column & column : m_columns) {
        layout.member("layer", index, column.layer);
        layout.member("dateLb", index, column.date);
        layout.member("unlocklb", index, column.missedLabel);
        layout.member("lockSpr", index, column.lock);
        layout.member("imgokSpr", index, column.signedMark);
        layout.member("commoditySpr", index, column.reward);
        layout.member("commoditybg", index, column.background);
        layout.member("signbtn", index, column.signButton);
        layout.member("remedybtn", index, column.makeUpButton);
        ++index;
    }
    layout.button("onSignClick", this, &QVDailySignInCell::onSignClick);
    layout.button("onRemedyClick", this, &QVDailySignInCell::onRemedyClick);
}

void QVDailySignInCell::drawCell(int row) {
    m_row = row;
    const std::vector<SignInMonth::Day> week = QVFreeGiftBoxLayer::shared()->getSiginListByIdx(row);
    for (std::size_t index = 0; index < m_columns.size(); ++index) {
        // A short last row hides the columns that have no day, and the same test keeps week[index]
        // within range.
        m_columns[index].layer->setVisible(index < week.size());
        if (index < week.size()) changeItem(m_columns[index], week[index]);
    }
}

void QVDailySignInCell::changeItem(const Column& column, const SignInMonth::Day& day) {
    using enum SignInMonth::DayState;
    const SignInMonth::DayState state = SignInMonth::stateOf(day.number);
    // If today is the 12th and still unsigned, day 12 shows its reward and day 13 its number with
    // a lock. Day 10, if in neither list, shows its number with the missed label.
    const bool showsReward = state == Signed || state == Today;

    showImage(column.background, showsReward ? "commoditybg.png" : "disCommoditybg.png");
    showImage(column.reward, iconOf(day.itemId));
    column.reward->setVisible(showsReward);
    // The cell is redrawn for other days, so a pulse left from an earlier one is stopped and its
    // scale reset before a new pulse may start.
    column.reward->stopAllActions();
    column.reward->setScale(1);
    if (state == Today) column.reward->runAction(pulseForever(1, 0.7f, 0.5f));

    column.date->setString(std::to_string(day.number));
    column.date->setVisible(!showsReward);
    column.signedMark->setVisible(state == Signed);
    column.missedLabel->setVisible(state == Missed);
    column.lock->setVisible(state == Later);
    column.signButton->setEnabled(state == Today);
    column.makeUpButton->setEnabled(state == Missed);
    // Carries the day to onRemedyClick, which has only the button to go by.
    column.makeUpButton->setTag(day.number);
}

void QVDailySignInCell::onSignClick(ControlButton* sender) {
    if (sender->hasMovedVertically()) return;
    SignInMonth::signIn();
    // This signature may complete the month, which makes the monthly reward due.
    QVFreeGiftBoxLayer::shared()->onUpdateBtn();
    drawCell(m_row);
}

void QVDailySignInCell::onRemedyClick(ControlButton* sender) {
    if (!sender->hasMovedVertically()) QVDailySignInWarn::shared()->show(sender->getTag());
}

}  // namespace Tolvane
