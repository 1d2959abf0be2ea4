/*
 * Lets the player offer cash for a larger award, up to five times a day until the time runs out.
 * The counts and prices live in the game session: replies write them there through keepState(),
 * and showState() draws the dialog from them. On opening, the player is first registered for the
 * day if need be, and the button stays shut until that reply arrives. A click pays, marks the
 * session as awaiting and sends the request; the answer clears the mark and delivers the award.
 */
#include "View/Dlg/Activity/QVWorShipLayer.h"

#include "Controller/QVGameController.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/ActivityCommand.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/DialogKit.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr char kActivityKey[] = "FeteActivity";
constexpr char kTickName[] = "EndTime";
constexpr int kWorshipsPerDay = 5;

bool isRegisteredToday() {
    // getbaseCallBack() makes the two days equal by storing the "clickday" of the reply.
    return gameSession()->feteNowDay == gameSession()->feteClickday;
}

int secondsLeft() {
    return secondsUntil(toInt(gameSession()->feteNextTime), CommUtil::getCurrentTime());
}

void keepState(const Dictionary& reply) {
    QVGameSession* session = gameSession();
    session->feteTimes = reply.text("fetetimes");
    session->feteNeed = reply.text("need");
    session->fetePoints = reply.intValue("points");
}

}  // namespace

QVWorShipLayer::QVWorShipLayer() : SharedDialog("worship.ccbi", "QVWorShipLayer") {
    setAllowCleanOnClose(false);  // it remembers a worship that awaits its answer
}

void QVWorShipLayer::bind(LayoutBindings& layout) {
    layout.member("worshipbtn", m_button);
    layout.member("worshipLyaer", m_panel);
    layout.member("warnLb", m_usedUpNotice);
    layout.member("needPointsLb", m_costLabel);
    layout.member("getPointsLb", m_awardLabel);
    layout.member("orderLb", m_leftLabel);
    layout.member("timeLb", m_timeLabel);
    layout.button("onCloseBtnClick", this, &QVWorShipLayer::onCloseButtonClick);
    layout.button("onWorshipClick", this, &QVWorShipLayer::onWorshipClick);
}

void QVWorShipLayer::onActive() {
    QVGameController::shared()->addGameTickQueue(kTickName, this);
    // Shows what the session already knows while the registration is under way.
    showState();
    if (isRegisteredToday()) return;
    Dictionary* arguments = Dictionary::create();
    arguments->setInt("day", gameSession()->feteNowDay);
    arguments->setInt("points", activePlayer()->points);
    // This one call names the activity last.
    QVNetCommand::create("other/ActivityBase")
        ->add("action", "clickBoard")
        ->add("activityParams", arguments)
        ->add("activitykey", kActivityKey)
        ->onSuccess(this, &QVWorShipLayer::getbaseCallBack)
        ->send();
}

void QVWorShipLayer::onGameTick() {
    showState();
    // The state is drawn before the tick is dropped, so the last drawing shows the button shut for
    // lack of time.
    if (secondsLeft() <= 0) QVGameController::shared()->removeGameTickQueue(kTickName);
}

void QVWorShipLayer::onClose() {
    QVGameController::shared()->removeGameTickQueue(kTickName);
}

void QVWorShipLayer::showState() {
    const int left = kWorshipsPerDay - toInt(gameSession()->feteTimes);
    const std::int64_t cost = toInt(gameSession()->feteNeed);
    // Before today's registration the count may still be that of an earlier day, so it can't use
    // up the worships yet.
    const bool usedUp = isRegisteredToday() && left <= 0;
    m_panel->setVisible(!usedUp);
    m_usedUpNotice->setVisible(usedUp);
    // A mark left by an earlier session doesn't equal the current one, so it can't keep the button
    // shut after a relogin.
    m_button->setEnabled(isRegisteredToday() && !usedUp && secondsLeft() > 0 && m_awaiting != gameSession());
    m_costLabel->setString(std::to_string(cost));
    // The award range is 120 to 140 percent of the cost, rounded down: 50 gives "60-70", and 7
    // gives "8-9". The 64-bit cost keeps the products from overflowing.
    m_awardLabel->setString(fmt::format("{}-{}", cost * 12 / 10, cost * 14 / 10));
    m_leftLabel->setString(localized("orderLb") + std::to_string(left));
    m_timeLabel->setString(CommUtil::getClockTimeString(secondsLeft()));
}

void QVWorShipLayer::getbaseCallBack(QVNetResult* result) {
    // Without a reply the session stays unregistered and the button shut; the next opening asks
    // again.
    if (const Dictionary* reply = result->getResultData()) {
        keepState(*reply);
        gameSession()->feteClickday = reply->intValue("clickday");
    }
    showState();
}

void QVWorShipLayer::onWorshipClick() {
    QVGameSession* session = gameSession();
    if (!payCashOrRecharge(toInt(session->feteNeed))) return;
    // Set before showState(), which shuts the button by it, so a second click can't send another
    // worship before the answer.
    m_awaiting = session;
    showState();

    Dictionary* arguments = Dictionary::create();
    arguments->setInt("poins", session->fetePoints);  // so the server spells it
    arguments->setText("times", session->feteTimes);
    activityCommandActionFirst(kActivityKey, "FeteAward", arguments)
        ->onSuccess(this, &QVWorShipLayer::btnCallBack)
        ->onFail(this, [this] { m_awaiting.reset(); })
        ->send();
}

void QVWorShipLayer::btnCallBack(QVNetResult* result) {
    // Cleared first, or showState() below would keep the button shut.
    m_awaiting.reset();
    if (const Dictionary* reply = result->getResultData()) {
        keepState(*reply);
        deliverItem({ItemId::kCash, reply->intValue("award")});
    }
    showState();
}

}  // namespace Tolvane
