/*
 * Works out from the session's openparams which activities are running, and keeps their end times,
 * awards and ranking. The doubled orders and the pig sale are settled by the switches alone, while
 * goals and invitations send a request whose reply fills in the rest. Goals and invitations write
 * to the same endTime, selfAwards and gotAwards, so these hold what the latest reply brought. The
 * ranking has its own request and announces its arrival by a notification.
 */
#include "Controller/QVGlobalActivityController.h"

#include "Controller/QVGameController.h"
#include "Ext/SafeNotificationCenter.h"
#include "Model/NumberList.h"
#include "Model/QVGameSession.h"
#include "Net/ActivityCommand.h"
#include "Util/CommUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVUtilies.h"
#include "Util/TimeUnits.h"

namespace Tolvane {

namespace {

using Award = QVGlobalActivityController::Award;

// Ten hours, counted from the last ranking reply.
constexpr int kRankListSeconds = 36000;

bool isAhead(int time) {
    return CommUtil::getCurrentTime() < time;
}

// The awards keep the order in which the table yields them. canGetGlobalReward looks at the front
// one and onRankList takes the first that fits, so both rely on the bounds ascending.
std::vector<Award> readAwards(const Dictionary& table) {
    std::vector<Award> awards;
    for (const auto& [bound, reward] : table) awards.push_back({toInt(bound), ItemAmount::parse(textOf(reward))});
    return awards;
}

}  // namespace

void QVGlobalActivityController::initData() {
    // The text is split into entries at commas and into key and value at the colon. Some values
    // are switches that must equal 1, others are the end time of the activity itself.
    const Dictionary& switches = *CommUtil::strToDic(gameSession()->openparams, ",", ":");
    openNpcOrders(switches.intValue("NPCOrderDoubleActivity"));
    if (switches.intValue("FacebookFeedActivity") == 1) openInvitations();
    if (switches.intValue(kTrainOrderKey) == 1)
        openGoal(kTrainOrder, kTrainOrderKey, &QVGlobalActivityController::onTrainOrderData);
    if (switches.intValue(kContributeKey) == 1)
        openGoal(kContribute, kContributeKey, &QVGlobalActivityController::onContributeData);
    if (const Ref* end = switches.object("orderCarDoubleReward")) openCarOrders(intOf(end));
    openSuperPig(switches.intValue("SuperPigActivity"));
}

void QVGlobalActivityController::open(const char* name, int end) {
    activityName = name;
    endTime = end;
    m_activityOpen = true;
}

void QVGlobalActivityController::openNpcOrders(int end) {
    m_npcOrderDouble = isAhead(end);
    if (!m_npcOrderDouble) return;
    open("npcOrder", end);
    m_canShowFirstTab = true;
}

// Leaves activityName and endTime alone and has an end time of its own, so it can run beside the
// main activity.
void QVGlobalActivityController::openCarOrders(int end) {
    m_orderCarDouble = isAhead(end);
    if (!m_orderCarDouble) return;
    carOrderEndTime = end;
    m_activityOpen = m_canShowFirstTab = true;
}

void QVGlobalActivityController::openSuperPig(int end) {
    if (!isAhead(end)) return;
    open("superPig", end);
    m_canShowFirstTab = m_canShowSuperPigSp = true;
}

// The name is set before the request goes out, so hasGoal() already holds while the reply is under
// way; readGoal then replaces the end time.
void QVGlobalActivityController::openGoal(const char* name, const char* key, ReplyHandler onReply) {
    open(name, 1);  // over, until its data has come
    activityCommandActionFirst(key, "getUserActivityData")->onSuccess(this, onReply)->send();
}

void QVGlobalActivityController::onTrainOrderData(QVNetResult* result) {
    if (const Dictionary* goal = result->reply().dictionary(kTrainOrderKey)) readGoal(*goal);
}

// Only this goal tells what the two claim tests need.
void QVGlobalActivityController::onContributeData(QVNetResult* result) {
    const Dictionary* goal = result->reply().dictionary(kContributeKey);
    if (!goal) return;
    // Has to come before the last line, which takes the rank from the myRankInfo that is read
    // here.
    readGoal(*goal);
    // An empty text and "0" both mean that no award has been claimed.
    if (!goal->text("userAward").empty() && goal->text("userAward") != "0") m_hasSelfAward = true;
    userRankAward = goal->intValue("userRankAward") != 0;
    activityItem = goal->intValue("activityItem");
    activityItemAward = {goal->intValue("activityItemAwardId"), goal->intValue("activityItemAwardNum")};
    m_myRank = Dictionary::orEmpty(myRankInfo).intValue("rank");
}

void QVGlobalActivityController::readGoal(const Dictionary& goal) {
    endTime = goal.intValue("endTime");
    awardEndTime = goal.intValue("awardEndTime");
    selfAwards = readAwards(goal.section("awardSelf"));
    m_rankAwards = readAwards(goal.section("awardRank"));
    gotAwards = NumberList::parse(goal.text("userAward"));
    awardAll = goal.text("awardAll");
    awardAllLimit = goal.intValue("awardAllLimit");
    totalPoints = goal.intValue("totalPoints");
    userNum = goal.intValue("userNum");
    // The flag is only switched on here, so a reply without the 1 does not take back a claim
    // already noted.
    if (goal.intValue("userAwardAll") == 1) userAwardAll = true;
    readRanking(goal.section("rankListAll"));
}

void QVGlobalActivityController::readRanking(const Dictionary& ranking) {
    const std::vector<Dictionary*> entries = ranking.section("rankList").dictionaries();
    rankList.assign(entries.begin(), entries.end());
    myRankInfo = ranking.dictionary("myRankInfo");
}

bool QVGlobalActivityController::isRankListStale() const {
    // m_rankListTime starts at 0, so the list counts as stale until a first reply. After a reply
    // at 100000 it is stale from 136001 on.
    return CommUtil::getCurrentTime() - m_rankListTime > kRankListSeconds;
}

void QVGlobalActivityController::getTrainOrderRankList(std::string_view activityKey) {
    activityCommand(activityKey, "getRankLists")->onSuccess(this, &QVGlobalActivityController::onRankList)->send();
}

void QVGlobalActivityController::onRankList(QVNetResult* result) {
    Dictionary* data = result->getResultData();
    // Without data the old ranking and its time stay, and nobody is notified.
    if (!data) return;
    totalPoints = data->intValue("totalPoints");
    readRanking(*data);
    m_rankListTime = CommUtil::getCurrentTime();

    const int rank = Dictionary::orEmpty(myRankInfo).intValue("rank");
    // Takes the first bracket whose bound is not below the rank: with bounds 1, 3 and 10, rank 2
    // gets the reward of bound 3, while rank 11 finds none and leaves rankAward as it was. The
    // brackets come from the goal's reply, so that must have been read before.
    const auto bracket = std::ranges::find_if(m_rankAwards, [rank](const Award& award) { return award.bound >= rank; });
    if (bracket != m_rankAwards.end()) rankAward = bracket->reward;
    // Posted after the fields are set, so that observers can read them at once.
    SafeNotificationCenter::shared()->postNotification(Notification::kGlobalRankListSuccess, data);
}

bool QVGlobalActivityController::canGetGlobalReward() const {
    // The first bound is the least a player must have contributed: with a bound of 50, a userNum
    // of 49 is not enough. With no awards listed the count is not tested.
    return !userAwardAll && m_hasSelfAward && (selfAwards.empty() || userNum >= selfAwards.front().bound);
}

bool QVGlobalActivityController::canGetRankReward() const {
    // Needs two replies: m_myRank comes with the contribute goal's data, rankAward with the
    // ranking. A rank of 0 stands for no place, though it would fit the first bracket.
    return CommUtil::getCurrentTime() > endTime && !userRankAward && rankAward != ItemAmount{} && m_myRank != 0;
}

// With a Facebook session the count is fetched again once the server knows the player's friends.
void QVGlobalActivityController::openInvitations() {
    fetchInvitations();
    if (!QVUtilies::fbIsLogin()) return;
    QVUtilies::getFBMeAndFriendList();
    SafeNotificationCenter::shared()->addObserver(this, &QVGlobalActivityController::onFacebookConnected,
                                                  Notification::kFBConnectResult);
}

void QVGlobalActivityController::onFacebookConnected(Ref* facebookResult) {
    QVGameController::shared()->sendBindAndFriendCommand(
        facebookResult, Callback::create(this, &QVGlobalActivityController::onFacebookBound));
    // One connect result is enough; if the observer stayed, a later connect would bind and load
    // the friends again.
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kFBConnectResult);
}

void QVGlobalActivityController::onFacebookBound() {
    // Registered before the load starts, so its notification cannot be missed.
    SafeNotificationCenter::shared()->addObserver(this, &QVGlobalActivityController::fetchInvitations,
                                                  Notification::kFriendListLoaded);
    QVGameController::shared()->doLoadFriendData(false);
}

void QVGlobalActivityController::fetchInvitations() {
    QVNetCommand::create(kInviteCommand)
        ->add("action", "getUserActivityData")
        ->onSuccess(this, &QVGlobalActivityController::onInvitationData)
        ->send();
    // Ends the wait set up in onFacebookBound, so that later loads of the friend list do not fetch
    // the count again.
    SafeNotificationCenter::shared()->removeObserver(this, Notification::kFriendListLoaded);
}

void QVGlobalActivityController::onInvitationData(QVNetResult* result) {
    const Dictionary& data = result->reply();
    // With another code everything stays as it was.
    if (data.intValue("code") != 1) return;
    endTime = data.intValue("endTime");
    if (isAhead(endTime)) m_activityOpen = m_fbInviteOpen = true;
    selfAwards = readAwards(data.section("awardDef"));
    gotAwards.clear();
    for (const auto& claimed : data.section("getAward")) gotAwards.push_back(intOf(claimed.value));
    successfulInvitations = data.section("successList").count();
    // Replaced only when the reply carries the list, so that uids added by doInviteAction survive
    // a reply without it.
    if (data.contains("sendToday")) invitedUids = data.text("sendToday");
}

void QVGlobalActivityController::doInviteAction(const std::string& uids) {
    QVNetCommand::create(kInviteCommand)->add("uidList", uids)->add("action", "sendRequest")->send();
    NumberList::append(invitedUids, uids);
}

std::string QVGlobalActivityController::getLeftTime(int end) {
    // A time already past counts as 0 and reads as 0 minutes.
    int left = isAhead(end) ? end - CommUtil::getCurrentTime() : 0;
    const bool showsDays = left > kSecondsPerDay;
    std::string text;
    for (const auto& [unit, key] : {std::pair{kSecondsPerDay, "days"}, std::pair{kSecondsPerHour, "hours"}}) {
        // A unit is shown only when more than one of it is left, so exactly one hour reads as 60
        // minutes. For 90061 seconds the loop gives 1 day and 1 hour and the minutes are left out;
        // 5400 seconds give 1 hour and 30 minutes.
        if (left <= unit) continue;
        text += std::to_string(left / unit) + localized(key);
        left %= unit;
    }
    return showsDays ? text : text + std::to_string(left / kSecondsPerMinute) + localized("minutes");
}

}  // namespace Tolvane
