/*
 * Shows the locked mystery box with a clock that counts down beside it. onActive() joins the game
 * tick queue and draws the first time, onGameTick() renews it and closes the dialog when less than
 * a second is left, and onClose() leaves the queue under the same name.
 */
#include "View/Dlg/Activity/QVNextDayLoginLayer.h"

#include "Controller/QVGameController.h"
#include "Controller/QVNextDayLoginManager.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/UIUtil.h"

namespace Tolvane {
namespace {

constexpr char kTickName[] = "nextDayLogin";

}  // namespace

void QVNextDayLoginLayer::bind(LayoutBindings& layout) {
    layout.member("m_introInfo", m_infoLabel);
    layout.member("m_timeLabel", m_timeLabel);
    layout.member("circusBtn", m_boxMark);
    layout.member("circusPlayLayer", m_boxHolder);
    layout.button("onClose", this, &QVNextDayLoginLayer::onCloseButtonClick);
}

void QVNextDayLoginLayer::onActive() {
    QVGameController::shared()->addGameTickQueue(kTickName, this);
    UIUtil::fitlabelForHeight(m_infoLabel, localized("mysteriousBoxInfo"));
    // Drawn here as well, so that the label needn't wait for the first tick.
    m_timeLabel->setString(CommUtil::getClockTimeString(QVNextDayLoginManager::getSecondsLeft()));

    QVDecorationNode* box = QVDecorationNode::create();
    box->setState_Decoration(QVNextDayLoginManager::kSkeleton, QVDecorationNode::State::Locked, true);
    box->setPosition(m_boxMark->getPosition() - Point{0, 80});
    // The box is made anew at each opening, so the one from the last time has to go first.
    m_boxHolder->removeAllChildren();
    m_boxHolder->addChild(box);
}

void QVNextDayLoginLayer::onGameTick() {
    const int secondsLeft = QVNextDayLoginManager::getSecondsLeft();
    if (secondsLeft < 1) return close();
    m_timeLabel->setString(CommUtil::getClockTimeString(secondsLeft));
}

void QVNextDayLoginLayer::onClose() {
    QVGameController::shared()->removeGameTickQueue(kTickName);
}

}  // namespace Tolvane
