/*
 * Disables the item tip once the finger is far enough from where it went down, and passes each
 * drag on to the table, which scrolls as usual.
 */
#include "View/Dlg/QVTableView.h"

#include <cmath>

#include "Controller/QVItemTipController.h"

namespace Tolvane {
namespace {

constexpr float kTipSlack = 20;

// Compares whole units on one axis, and exactly 20 is not enough: 100.9 to 120.9 counts as 100 to
// 120 and gives false, while 100.9 to 121.0 gives 21 and true.
bool isBeyondSlack(float from, float to) {
    return std::abs(std::trunc(to) - std::trunc(from)) > kTipSlack;
}

}  // namespace

void QVTableView::onDrag(const Touch& touch) {
    const Point start = touch.getStartLocation();
    const Point now = touch.getLocation();
    if (isBeyondSlack(start.x, now.x) || isBeyondSlack(start.y, now.y)) QVItemTipController::shared()->disableItemTip();
    TableView::onDrag(touch);
}

}  // namespace Tolvane
