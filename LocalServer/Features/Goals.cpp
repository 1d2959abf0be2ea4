// The goals that all farmers work towards: sending trains, handing in wheat, inviting friends. An account's "events"
// names those that run for it. The neighbours' shares are made up, so that there is a ranking.

#include <algorithm>
#include <utility>

#include "Feature.h"

namespace server {
namespace {

// Runs three timed goals for each account and pays their rewards. The state of a goal lies in
// account["goals"] under its name: the start, the count reached, the stages claimed and marks for
// the rewards paid once. It comes into being when progressOf first touches it, and startNewRounds
// drops it at a login after the round is over. Trains are counted from reported deeds, wheat and
// invitations by their own commands. Rankings are worked out afresh for each call from that count
// and the fixed scores of the neighbours.
constexpr std::int64_t kRunSeconds = 5 * kDay;
// All three spans count from the same start. For a round begun on day 0 the game is told that the
// goal ends on day 5 and the claims on day 7, and the first login from day 8 on clears it.
constexpr std::int64_t kClaimSeconds = 7 * kDay;
constexpr std::int64_t kRoundSeconds = 8 * kDay;  // the last day shows the result

constexpr char kTrains[] = "TrainOrderActivity";
constexpr char kWheat[] = "ContributeActivity";
constexpr char kInvitations[] = "FacebookFeedActivity";

const Json& rulesOf(const Call& call, std::string_view goal) {
    return call.data.table("goals")[goal];
}

// The invitation commands come without an "activitykey", so its absence stands for that goal.
std::string goalOf(const Call& call) {
    return call.params.has("activitykey") ? call.text("activitykey") : kInvitations;
}

// The first call for a goal starts its round, even if it only wants to read. The start is kept
// from then on, so later calls do not prolong the round.
Json& progressOf(Call& call, std::string_view goal) {
    Json& progress = call.account["goals"][goal];
    if (!progress.has("start")) progress["start"] = call.now;
    return progress;
}

// The account's events are tested first, so that asking about a goal that does not run for the
// account does not start a round.
bool isRunning(Call& call, std::string_view goal) {
    return call.account["events"].has(goal) && call.now < progressOf(call, goal)["start"].toInt64() + kRunSeconds;
}

Json ranking(Call& call, const std::string& goal) {
    const int own = progressOf(call, goal)["count"].toInt();
    const auto entryOf = [](const Account& farmer, int score) {
        return Json{{"gameuid", farmer.gameuid()}, {"nickName", farmer.player()["displayname"]}, {"score", score}};
    };
    std::vector<Json> entries;
    int total = own;
    for (const auto& [gameuid, score] : rulesOf(call, goal)["neighbours"].members()) {
        // A neighbour's score counts towards the total even if there is no account to show in the
        // list.
        total += score.toInt();
        if (const Account* farmer = call.accounts.find(static_cast<int>(toNumber(gameuid))))
            entries.push_back(entryOf(*farmer, score.toInt()));
    }
    // The neighbours must be listed from the highest score down, as nothing is sorted here. With
    // scores of 300, 200 and 100 and an own score of 200, the first lower entry is the third, so
    // the player ranks 3, behind the equal score. If nobody is lower, the player comes last.
    const auto place = std::ranges::find_if(entries, [own](const Json& entry) { return entry["score"].toInt() < own; });
    // The rank has to be taken before the insertion, which makes the iterator invalid. A player
    // with a count of 0 has rank 0 and no entry.
    const auto rank = own > 0 ? place - entries.begin() + 1 : 0;
    if (own > 0) entries.insert(place, entryOf(call.account, own));
    return {{"totalPoints", total},
            {"rankList", Json::array({entries.begin(), entries.end()})},
            {"myRankInfo", {{"rank", rank}, {"nickName", call.account.player()["displayname"]}}}};
}

void describeGoal(Call& call) {
    const std::string goal = goalOf(call);
    const Json& progress = progressOf(call, goal);
    const Json ranks = ranking(call, goal);
    Json& record = call.reply[goal] = rulesOf(call, goal);
    // The reply holds its own copy of the rules, so this strips the neighbours' scores from the
    // answer and leaves the table whole for ranking.
    record.remove("neighbours");
    record.merge({{"endTime", progress["start"].toInt64() + kRunSeconds},
                  {"awardEndTime", progress["start"].toInt64() + kClaimSeconds},
                  {"userNum", progress["count"]},
                  {"userAward", progress["claimed"]},
                  {"userAwardAll", progress["userAwardAll"]},
                  {"userRankAward", progress["userRankAward"]},
                  {"totalPoints", ranks["totalPoints"]},
                  {"rankListAll", ranks}});
}

void listRanks(Call& call) {
    call.reply = ranking(call, goalOf(call));
}

void claimStage(Call& call) {
    const std::string goal = goalOf(call);
    // The stage is named by the count it needs, which is also its key in "awardSelf". Invitations
    // send it as a plain parameter, the other goals inside "activityParams".
    const int threshold = goal == kInvitations ? call.number("key") : call.params["activityParams"]["key"].toInt();
    const Json& reward = rulesOf(call, goal)["awardSelf"][std::to_string(threshold)];
    Json& progress = progressOf(call, goal);
    std::vector<std::string> claimed = split(progress["claimed"].toText(), ',');
    // A stage must exist, be reached and not be claimed yet. Stages are independent: with a count
    // of 50, those for 10 and 50 can be claimed in either order.
    if (reward.isNull() || progress["count"].toInt() < threshold ||
        std::ranges::count(claimed, std::to_string(threshold))) {
        return call.refuse("that reward is not due");
    }
    claimed.push_back(std::to_string(threshold));
    progress["claimed"] = join(claimed, ',');
    call.account.addAll(reward.toText());
}

void contribute(Call& call) {
    const Json& rules = rulesOf(call, kWheat);
    const int count = call.params["activityParams"]["num"].toInt();
    // The lower bound matters as much as the upper: a negative number would turn the taking and
    // the giving round and lower the count.
    if (count < 1 || count > call.account.count(rules["activityItem"].toInt()))
        return call.refuse("there is not that much");
    call.account.take(rules["activityItem"].toInt(), count);
    call.account.add(rules["activityItemAwardId"].toInt(), rules["activityItemAwardNum"].toInt() * count);
    progressOf(call, kWheat)["count"] += count;
}

// The mark is a key beside the count in the wheat goal's progress, so it goes with the round and
// the reward can be earned again in the next. It is set only once there is a reward to pay.
void payOnce(Call& call, std::string_view mark, const Json& reward) {
    Json& taken = progressOf(call, kWheat)[mark];
    if (taken.toBool() || reward.isNull()) return call.refuse("that reward is not due");
    taken = 1;
    call.account.addAll(reward.toText());
}

// The game offers everybody's reward once all farmers together have reached the goal, to a player who has handed in
// enough for the first of their own rewards and taken one.
void claimCommonReward(Call& call) {
    const Json& rules = rulesOf(call, kWheat);
    const Json& progress = progressOf(call, kWheat);
    const auto& stages = rules["awardSelf"].members();
    // The first member is taken as the lowest stage, so the stages must be listed in ascending
    // order.
    const int firstStage = stages.empty() ? 0 : static_cast<int>(toNumber(stages.front().name));
    const bool hasTakenOne = !progress["claimed"].toText().empty() && progress["claimed"].toText() != "0";
    // The total includes the neighbours' fixed scores, so they can carry most of the way to the
    // common limit.
    if (!hasTakenOne || progress["count"].toInt() < firstStage ||
        ranking(call, kWheat)["totalPoints"].toInt() < rules["awardAllLimit"].toInt()) {
        return call.refuse("the goal has not been reached");
    }
    payOnce(call, "userAwardAll", rules["awardAll"]);
}

void claimRankReward(Call& call) {
    const int rank = ranking(call, kWheat)["myRankInfo"]["rank"].toInt();
    // The first bound that is not below the rank wins, so bounds must ascend. With bounds of 1, 3
    // and 10, a rank of 2 gets the reward for 3, and a rank of 11 leaves the loop and is refused.
    // Rank 0, for no contribution, matches none.
    for (const auto& [bound, reward] : rulesOf(call, kWheat)["awardRank"].members()) {
        if (rank > 0 && rank <= toNumber(bound)) return payOnce(call, "userRankAward", reward);
    }
    call.refuse("that rank has no reward");
}

void describeInvitations(Call& call) {
    const Json& progress = progressOf(call, kInvitations);
    call.reply = {{"code", 1},
                  {"endTime", progress["start"].toInt64() + kRunSeconds},
                  {"awardDef", rulesOf(call, kInvitations)["awardSelf"]},
                  {"sendToday", progress["invited"]}};
    for (const std::string& uid : split(progress["invited"].toText(), ',')) call.reply["successList"].push(uid);
    for (const std::string& key : split(progress["claimed"].toText(), ',')) call.reply["getAward"].push(key);
}

// Here everybody accepts.
void invite(Call& call) {
    Json& progress = progressOf(call, kInvitations);
    std::vector<std::string> invited = split(progress["invited"].toText(), ',');
    for (const std::string& uid : split(call.text("uidList"), ',')) {
        if (!std::ranges::count(invited, uid)) invited.push_back(uid);
    }
    progress["invited"] = join(invited, ',');
    // The count is the length of the list without duplicates, not a running sum, so inviting the
    // same person again does not bring a stage nearer.
    progress["count"] = invited.size();
}

void countTrains(Call& call, const Deed& deed) {
    if (deed.kind == Deed::TrainOrder && isRunning(call, kTrains)) progressOf(call, kTrains)["count"] += 1;
}

void startNewRounds(Call& call, Json&) {
    for (const char* goal : {kTrains, kWheat, kInvitations}) {
        // The const access only looks, so a goal that was never begun gets no entry. Removing the
        // goal drops its count, claims and marks together, and the next progressOf starts afresh.
        const Json& start = std::as_const(call.account)["goals"][goal]["start"];
        if (!start.isNull() && call.now >= start.toInt64() + kRoundSeconds) call.account["goals"].remove(goal);
    }
}

const Feature kFeature({
    .commands = {{"other/ActivityBase?activitykey=TrainOrderActivity&action=getUserActivityData", describeGoal},
                 {"other/ActivityBase?activitykey=TrainOrderActivity&action=getRankLists", listRanks},
                 {"other/ActivityBase?activitykey=TrainOrderActivity&action=getSelfAward", claimStage},
                 {"other/ActivityBase?activitykey=ContributeActivity&action=getUserActivityData", describeGoal},
                 {"other/ActivityBase?activitykey=ContributeActivity&action=getRankLists", listRanks},
                 {"other/ActivityBase?activitykey=ContributeActivity&action=getSelfAward", claimStage},
                 {"other/ActivityBase?activitykey=ContributeActivity&action=ContributeItem", contribute},
                 {"other/ActivityBase?activitykey=ContributeActivity&action=getAllAward", claimCommonReward},
                 {"other/ActivityBase?activitykey=ContributeActivity&action=getRankAward", claimRankReward},
                 {"other/FacebookFeedActivity?action=getUserActivityData", describeInvitations},
                 {"other/FacebookFeedActivity?action=sendRequest", invite},
                 {"other/FacebookFeedActivity?action=getAward", claimStage}},
    .onLogin = startNewRounds,
    .onDeed = countTrains,
});

}  // namespace
}  // namespace server
