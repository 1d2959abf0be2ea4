/*
 * Shows the wait for the next train and lets the player end it for cash. initialize fills the
 * dialog and joins the game tick, which redraws the clock until onClose leaves it. onSpeedUpTrain
 * takes the cash, notes the train's start time in m_calledTrainStart and sends the call; either
 * reply clears that note. The note is static, so a dialog made while a call is pending knows that
 * it has been paid for.
 */
#include "View/Dlg/TrainOrder/QVNextTrainOrderLayer.h"

#include <set>

#include "Controller/QVGameController.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Scene/Sprite.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/OrderUtil.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/DialogKit.h"
#include "View/Dlg/TrainOrder/QVTrainOrderUtil.h"
#include "View/Iso/QVIsoTrain.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {
namespace {

constexpr char kTickName[] = "nextTrainOrder";
constexpr char kReminder[] = "trainIsGoing";
constexpr int kPrice = 5;  // cash
// This is 13 hours, counted from the answer to the call.
constexpr int kReminderSeconds = 46800;

}  // namespace

AppStatic<std::optional<int>> QVNextTrainOrderLayer::m_calledTrainStart;

void QVNextTrainOrderLayer::bind(LayoutBindings& layout) {
    layout.member("speedBtn", m_speedButton);
    layout.member("timeTF", m_timeLabel);
    layout.members("imgIcon", m_icons);
    layout.button("onCloseBtnClick", this, &QVNextTrainOrderLayer::onCloseButtonClick);
    layout.button("onSpeedUpTrain", this, &QVNextTrainOrderLayer::onSpeedUpTrain);
}

void QVNextTrainOrderLayer::initData(QVIsoTrain* train) {
    m_train = train;
}

void QVNextTrainOrderLayer::initialize() {
    onGameTick();
    m_speedButton->setTitle(std::to_string(kPrice) + " " + localized("GetNow"));
    m_speedButton->setEnabled(!isCalled());
    // It is all icons or none: with fewer than three different items the layout's own pictures
    // stay, and with more only the first three are shown.
    if (const std::vector<std::string> items = parseOrderItems(); items.size() >= m_icons.size()) {
        for (std::size_t i = 0; i < m_icons.size(); ++i) showImage(m_icons[i], items[i] + ".png");
    }
    QVGameController::shared()->addGameTickQueue(kTickName, this);
}

void QVNextTrainOrderLayer::onClose() {
    QVGameController::shared()->removeGameTickQueue(kTickName);
}

void QVNextTrainOrderLayer::onGameTick() {
    m_timeLabel->setString(getReaminingTime());
}

std::string QVNextTrainOrderLayer::getReaminingTime() {
    return CommUtil::getClockTimeString(secondsUntil(gameSession()->trainOrderStart, CommUtil::getCurrentTime()));
}

std::vector<std::string> QVNextTrainOrderLayer::parseOrderItems() {
    // The set drops repeats and sorts the ids as text, so 10 comes before 9.
    std::set<std::string> items;
    for (const QVUserOrder* box : gameSession()->getTrainOrderlist()) {
        items.insert(QVTrainOrderUtil::parseCargoStr(box->order_input, QVTrainOrderUtil::Text::Cargo)->text("itemId"));
    }
    return {items.begin(), items.end()};
}

bool QVNextTrainOrderLayer::isCalled() {
    // An empty optional equals no start time, so this is false while no call is pending.
    return *m_calledTrainStart == gameSession()->trainOrderStart;
}

void QVNextTrainOrderLayer::onSpeedUpTrain() {
    close();
    // Tested again at the tap, since the button's state was set when the dialog was filled.
    if (isCalled()) return;
    if (!activePlayer()->playerPointIsEnough(kPrice)) {
        QVShowScrollingText::showKey("moneyNotEnough");
        return;
    }
    activePlayer()->updateCashAndCoin(kPrice, 0);
    *m_calledTrainStart = gameSession()->trainOrderStart;
    QVNetCommand::create(OrderCommand::kSpeedUp)
        ->add("ordertype", OrderKind::kTrain)
        ->onSuccess(this, &QVNextTrainOrderLayer::onSpedUp)
        ->onFail(this, &QVNextTrainOrderLayer::onCallFailed)
        ->send();
}

// The cash stays taken, as the server may have had the call; it may be called again.
void QVNextTrainOrderLayer::onCallFailed() {
    m_calledTrainStart->reset();
}

void QVNextTrainOrderLayer::onSpedUp() {
    m_calledTrainStart->reset();
    // The train may be gone by the time the answer comes, so the weak pointer is tested first.
    if (m_train && m_train->isAway()) m_train->trainBack();
    gameSession()->trainOrderStart = CommUtil::getCurrentTime();
    // On a friend's farm the train comes back, but no reminder is set.
    if (QVGameController::shared()->isVisitFriendHome()) return;
    QVLocalNotification::shared()->send(localized(kReminder), kReminderSeconds, kReminder);
}

}  // namespace Tolvane
