/*
 * Works through a queue of greeting steps one at a time. A step ends by passing its own name to
 * finish, which takes it off the queue and starts the one behind it. Steps with nothing to wait
 * for finish before they return; those that show a dialog or need a reply first leave the queue
 * standing until a callback or the dialog finishes them. The steps share the switches parsed in
 * init and the data fetched from the server, and some double as user settings that remember what
 * the player has already done.
 */
#include "Controller/QVActivityManager.h"

#include "Controller/QVGameController.h"
#include "Core/NotificationCenter.h"
#include "Ext/Notifications.h"
#include "Ext/QVDevice.h"
#include "Ext/QVViewport.h"
#include "Map/QVMap.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/ActivityCommand.h"
#include "Net/Commands.h"
#include "Util/CommUtil.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/TimeUnits.h"
#include "View/Dlg/Compensate/QVCompensateLayer.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Newspaper/Newspaper.h"
#include "View/Dlg/SevenDaysReward/SevenDaysRewardLayer.h"

namespace Tolvane {

namespace {

// Those named after a switch or a user setting also read that.
constexpr char kPigSaleStep[] = "LimitActivity";
constexpr char kLotteryStep[] = "doClickSlit";
constexpr char kWishWellStep[] = "firstClickWishWell";
constexpr char kTenDayStep[] = "DailyTenActivity";
constexpr char kPromotionStep[] = "guideActivity";
constexpr char kRatingStep[] = "evaluate";

enum ActivityButton { kPromotionButton = 0, kTenDayButton = 2, kPigSaleButton = 3 };

constexpr int kPigSaleLevel = 10;
constexpr int kLotteryLevel = 6;
constexpr int kWishWellLevel = 19;  // from here on the well is pointed out instead of the lottery
constexpr int kRatingLevel = 7;
constexpr int kNewspaperLevel = 7;

constexpr GridPoint kLotteryCell{26, 12};
constexpr char kPromotionRefusal[] = "WENDLEPROMOTION";  // "facebook uid:time"
constexpr int kRefusalSeconds = 3 * kSecondsPerHour;
constexpr char kRated[] = "complete";

bool isAtHome() {
    return !QVGameController::shared()->isVisitFriendHome();
}

// Offers that run under a switch are for the player's own farm, so a visit to a friend counts as
// closed.
bool runsHere(std::string_view activity) {
    return gameSession()->isActivityOpen(activity) && isAtHome();
}

int level() {
    return activePlayer()->level;
}

// With "77:1000" stored, account 77 counts as refused up to time 11799, since 10799 is less than
// the 10800 seconds of three hours. Another account, or an unset value that does not split in two,
// is not held back.
bool wasRefusedLately(const std::string& facebookUid) {
    const std::vector<std::string> refusal = splitText(QVStaticData::shared()->getString(kPromotionRefusal), ':');
    return refusal.size() > 1 && refusal[0] == facebookUid &&
           CommUtil::getCurrentTime() - toInt(refusal[1]) < kRefusalSeconds;
}

}  // namespace

bool QVActivityManager::init() {
    // Text of the form "act5:1,pointsoff:1" becomes a dictionary. It has to be filled before
    // start, which reads it without a check.
    m_switches = CommUtil::strToDic(gameSession()->openparams, ",", ":");
    // The ten-day step must stay ahead of the newspaper, which opens only when the ten-day data is
    // there.
    m_queue = {
        {kPigSaleStep, &QVActivityManager::LimitActivity},
        {kLotteryStep, &QVActivityManager::doClickSlit},
        {kWishWellStep, &QVActivityManager::firstClickWishWell},
        {kTenDayStep, &QVActivityManager::tenDaySpecial},
        {kSevenDaysStep, &QVActivityManager::doSevenDaysAct},
        {kPromotionStep, &QVActivityManager::guideActivity},
        {kRatingStep, &QVActivityManager::doEvaluateAct},
        {kCompensationStep, &QVActivityManager::doFarmlandCompenAct},
        {kNewspaperStep, &QVActivityManager::showNewspaper},
    };
    return true;
}

// Since finish comes back here, both purchase offers are worked out again before each step, not
// just once per login.
void QVActivityManager::start() {
    updateFirstRecharge();
    updateFirstBuyPackage();
    // The method pointer is read before the call, so a step may erase its own entry while it runs.
    // If start is called again while a step waits for its dialog, that step runs again.
    if (!m_queue.empty()) (this->*m_queue.front().run)();
}

void QVActivityManager::finish(std::string_view step) {
    // A step run out of turn after it has left the queue erases nothing, so it does not set off
    // the others a second time.
    const bool wasQueued = std::erase_if(m_queue, [step](const Step& each) { return each.name == step; }) > 0;
    if (wasQueued && !m_queue.empty()) start();
}

void QVActivityManager::LimitActivity() {
    // The button is set either way, so it also goes away on a friend's farm: level 9 hides it,
    // level 10 shows it at home while the activity is open.
    Gui::shared()->updateActivityBtn(kPigSaleButton, runsHere(kPigSaleStep) && level() >= kPigSaleLevel);
    finish(kPigSaleStep);
}

// Shows the lottery to a player who has never tapped it.
void QVActivityManager::doClickSlit() {
    QVViewport* camera = QVGameController::shared()->getMapViewport();
    // Covers levels 6 to 18. From 19 on firstClickWishWell takes over, so no level gets both
    // hints.
    if (camera && QVStaticData::shared()->getInt("firstClickSlit") == 0 && level() >= kLotteryLevel &&
        level() < kWishWellLevel && isAtHome()) {
        camera->scrollToSmooth(camera->positionToCenter(QVMap::gridToOpengl(kLotteryCell)), nullptr, 2);
    }
    // The step does not wait for the camera to arrive.
    finish(kLotteryStep);
}

void QVActivityManager::firstClickWishWell() {
    if (QVStaticData::shared()->getInt(kWishWellStep) == 0 && level() >= kWishWellLevel && isAtHome()) {
        NotificationCenter::shared()->postNotification(Notification::kAddArrow);
    }
    finish(kWishWellStep);
}

void QVActivityManager::tenDaySpecial() {
    if (runsHere(kTenDayStep)) {
        // Returns without finishing, so the steps behind wait; onTenDayData finishes this one once
        // it has the data.
        return activityCommand("BuyTenDay", "getUserActivityData")
            ->onSuccess(this, &QVActivityManager::onTenDayData)
            ->send();
    }
    Gui::shared()->updateActivityBtn(kTenDayButton, false);
    finish(kTenDayStep);
}

void QVActivityManager::onTenDayData(QVNetResult* result) {
    Dictionary* data = result->reply().dictionary("BuyTenDay");
    if (!data) return;
    m_tenDayData = data;
    Gui::shared()->updateActivityBtn(kTenDayButton, true);
    finish(kTenDayStep);
}

void QVActivityManager::doSevenDaysAct() {
    const QVGameSession* session = gameSession();
    // Due once the day has changed since the last one on record, until all the days' rewards have
    // been taken.
    const bool isDue = session->today != session->lastday && session->sevenDayGet != SevenDaysRewardLayer::kDays;
    if (!isDue || level() < SevenDaysRewardLayer::kFirstLevel) return finish(kSevenDaysStep);
    // The dialog finishes this step, under kSevenDaysStep.
    SevenDaysRewardLayer::shared()->open();
}

void QVActivityManager::guideActivity() {
    if (runsHere("openGuideActivity")) {
        doGuideActivity();
    } else {
        Gui::shared()->updateActivityBtn(kPromotionButton, false);
    }
    // Unlike the ten-day step this one does not wait for the server; the button is corrected
    // whenever the reply comes in.
    finish(kPromotionStep);
}

void QVActivityManager::doGuideActivity() {
    const std::string uid = QVStaticData::shared()->getFacebookUid();
    if (uid.empty() || wasRefusedLately(uid)) return Gui::shared()->updateActivityBtn(kPromotionButton, false);
    // The uid is copied into the callback, so the reply is matched to the account that was asked
    // about.
    QVNetCommand::create(Command::kWendlePromotion)
        ->add("action", "getUserActivityData")
        ->add("facebookuid", uid)
        ->onSuccess(this, [this, uid](Ref* result) { getPromotionSuc(dynamic_cast<QVNetResult*>(result), uid); })
        ->send();
}

// `facebookUid` is the one asked about: the player may have bound another account while the answer was on its way.
void QVActivityManager::getPromotionSuc(QVNetResult* result, const std::string& facebookUid) {
    constexpr int kGranted = 1;
    constexpr int kNotForThisAccount = 3;
    const int code = result->reply().intValue("code");
    // Remembering the refusal with its time keeps doGuideActivity from asking again for this
    // account for three hours.
    if (code == kNotForThisAccount) {
        return QVStaticData::shared()->setString(kPromotionRefusal,
                                                 fmt::format("{}:{}", facebookUid, CommUtil::getCurrentTime()));
    }
    Dictionary* data = code == kGranted ? result->reply().dictionary("data") : nullptr;
    // A reply without data hides the button but leaves earlier data in place.
    if (data) m_promotionData = data;
    Gui::shared()->updateActivityBtn(kPromotionButton, data != nullptr);
}

// The stored state is "complete", or a time and how the player put it off. Either way it is not asked again.
void QVActivityManager::doEvaluateAct() {
    if (m_switches->intValue("act5") != 1 || level() < kRatingLevel ||
        QVGlobalData::shared()->config.channelId != "googleplay") {
        return finish(kRatingStep);
    }
    // Switched off in memory before anything is asked, so a second call in the same run goes
    // straight to finish.
    m_switches->setText("act5", "0");
    const std::string state = QVStaticData::shared()->getString(kRatingStep);
    const std::vector<std::string> timeAndState = splitText(state, ',');
    // "1000,2" was put off and is not asked again; a bare "1000" has no second part and still
    // leads to the question.
    if (state == kRated || (timeAndState.size() > 1 && toInt(timeAndState[1]) > 0)) return finish(kRatingStep);
    QVConfirmLayer::ask({.info = localized("rate"),
                         .onOk = Callback::create(this, &QVActivityManager::evaluateActOK),
                         .onCancel = Callback::create(this, &QVActivityManager::evaluateActCancel),
                         .onClose = Callback::create(this, &QVActivityManager::evaluateActClose)},
                        "normal");
}

void QVActivityManager::evaluateActOK() {
    QVDevice::rateApp();
    QVStaticData::shared()->setString(kRatingStep, kRated);
    finish(kRatingStep);
}

void QVActivityManager::postponeRating(int state) {
    const std::string stored = QVStaticData::shared()->getString(kRatingStep);
    // A time that is already stored is kept: "1000" with state 1 becomes "1000,1". Only an empty
    // setting takes the current time.
    const int since = stored.empty() ? CommUtil::getCurrentTime() : toInt(stored);
    QVStaticData::shared()->setString(kRatingStep, fmt::format("{},{}", since, state));
    finish(kRatingStep);
}

void QVActivityManager::doFarmlandCompenAct() {
    // Without compensation the step ends here; otherwise the dialog finishes it.
    QVGameController::shared()->farmlandCompensate != 0 ? QVCompensateLayer::shared()->open()
                                                        : finish(kCompensationStep);
}

void QVActivityManager::showNewspaper() {
    const bool isFirstLoginToday = !CommUtil::isInSameDay(activePlayer()->lastlogintime);
    // The ten-day data is required, so no newspaper opens while that activity is closed and
    // nothing has been fetched.
    if (!m_tenDayData || !isFirstLoginToday || level() < kNewspaperLevel) return finish(kNewspaperStep);
    Newspaper::shared()->openNextList();
}

}  // namespace Tolvane
