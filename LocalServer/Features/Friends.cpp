// Who is whose friend. account["friends"] holds arrays of game uids: the lists that the game is sent, and "rewarded",
// the players for whom the reward for a new friend has been counted.

#include <algorithm>

#include "Feature.h"
#include "Land.h"

namespace server {
namespace {

// Keeps every account's friend lists and answers the game's commands on them. An application to a
// played account waits in that account's list until it is accepted or refused, while a neighbour
// becomes a friend within the same call. Both ways end in befriend, which writes the two accounts
// together, so that a friendship stays mutual; unfriend strikes it from both as well. Accepting
// also counts towards a cash reward that builds up in "rewardCount" until it is collected.
constexpr char kLife[] = "lifefriendlist";  // mutual
constexpr char kGame[] = "gamefriendlist";  // followed, without their consent
constexpr char kApplying[] = "friendApplylist";
// These lists are both what listFriends sends and what keeps a player out of the recommendations,
// so an entry added here changes both.
constexpr const char* kLists[] = {kLife, kGame, "gcfriendlist", "fbfriendlist", "followerlist", kApplying};
constexpr std::size_t kMaxFriends = 50;
constexpr std::size_t kMaxRecommended = 12;

bool isListed(const Account& owner, const char* list, int gameuid) {
    return std::ranges::count(owner["friends"][list], gameuid, &Json::toInt) > 0;
}

// Entering an id twice leaves one entry, so a repeated application does not pile up and the sizes
// that isFull adds stay true.
void enter(Account& owner, const char* list, int gameuid) {
    if (!isListed(owner, list, gameuid)) owner["friends"][list].push(gameuid);
}

void strike(Account& owner, const char* list, int gameuid) {
    owner["friends"][list].removeIf([gameuid](const Json& entry) { return entry.toInt() == gameuid; });
}

bool isFull(const Account& account) {
    return account["friends"][kLife].size() + account["friends"][kGame].size() > kMaxFriends;
}

// Each side gets the other's id. Following and pending applications are struck on both sides, so
// two players who applied to each other keep no stale request, and nobody counts twice in isFull.
void befriend(Account& one, Account& other) {
    for (const auto& [owner, gameuid] : {std::pair{&one, other.gameuid()}, std::pair{&other, one.gameuid()}}) {
        enter(*owner, kLife, gameuid);
        strike(*owner, kGame, gameuid);
        strike(*owner, kApplying, gameuid);
    }
}

// Withered trees, mushrooms and train boxes that wait for a friend.
std::ptrdiff_t requestsForHelp(const Account& owner) {
    const auto asks = [](const Json& thing) { return thing["helped_state"].toInt() == kHelpAsked; };
    const auto isMarked = [](const Json& box) {
        return box["helped"].toBool() && !box["order_output"].toText().empty();
    };
    return std::ranges::count_if(owner.objects(), asks) + std::ranges::count_if(owner["activityGarbages"], asks) +
           std::ranges::count_if(owner["train"]["boxes"], isMarked);
}

void listFriends(Call& call) {
    const Json& friends = call.account["friends"];
    for (const char* list : kLists) {
        Json& profiles = call.reply[list] = Json::array();
        for (const Json& gameuid : friends[list]) {
            const Account* other = call.accounts.find(gameuid.toInt());
            // An id without an account is left out of the reply but stays in the list, so a list
            // can be longer than the profiles sent.
            if (other) profiles.push(other->profile())["help"] = requestsForHelp(*other);
        }
    }
    call.reply["rawfbfriendscnt"] = friends["rawfbfriendscnt"].toInt();
    call.reply["rewardCount"] = friends["rewardCount"].toInt();
}

// Gives the "retCode": 1 for no such player, 2 for a friend or a full list. A neighbour, whom nobody plays, accepts
// at once, unless the player's list is full, as an acceptance would be refused.
int applyTo(Call& call, int gameuid) {
    Account* other = call.accounts.find(gameuid);
    if (!other || other == &call.account) return 1;
    if (isListed(call.account, kLife, gameuid)) return 2;
    // This way counts no reward for a new friend; only accept does that.
    if (other->isNeighbour()) {
        if (isFull(call.account)) return 2;
        befriend(call.account, *other);
    } else {
        enter(*other, kApplying, call.account.gameuid());
    }
    return 0;
}

void apply(Call& call) {
    call.reply["retCode"] = applyTo(call, call.number("fgameuid"));
}

void applyToAll(Call& call) {
    for (const Json& gameuid : call.params["fgameuids"]) applyTo(call, gameuid.toInt());
}

// Gives the "retCode": 1 for no such request, 2 and 3 for a full list, the player's and the other's.
int obstacleToAccepting(const Account& account, const Account& other) {
    // The missing request is tested first, so without one the answer is 1 even when both lists are
    // full.
    if (!isListed(account, kApplying, other.gameuid())) return 1;
    if (isFull(account)) return 2;
    return isFull(other) ? 3 : 0;
}

void accept(Call& call) {
    Account* other = call.other("fgameuid");
    if (!other) return;
    const int obstacle = obstacleToAccepting(call.account, *other);
    call.reply["retCode"] = obstacle;
    if (obstacle != 0) return;

    befriend(call.account, *other);
    // This must be read before the next line enters the id, or nobody would be new. Since unfriend
    // leaves "rewarded" alone, a friend who is removed and accepted again brings no second reward.
    const int isNew = isListed(call.account, "rewarded", other->gameuid()) ? 0 : 1;
    enter(call.account, "rewarded", other->gameuid());
    call.reply["isNew"] = isNew;
    call.reply["rewardCount"] = call.account["friends"]["rewardCount"] += isNew;
}

void payReward(Call& call) {
    Json& count = call.account["friends"]["rewardCount"];
    // One cash for each friend counted since the last payment. The count is a reference into the
    // account, so zeroing it makes a second call pay nothing.
    call.account.add(kCash, count.toInt());
    count = 0;
}

void unfriend(Call& call) {
    strike(call.account, kLife, call.number("fgameuid"));
    if (Account* other = call.accounts.find(call.number("fgameuid"))) strike(*other, kLife, call.account.gameuid());
}

void follow(Call& call) {
    const Account* other = call.other("fgameuid");
    if (other && !isListed(call.account, kLife, other->gameuid())) enter(call.account, kGame, other->gameuid());
}

void recommend(Call& call) {
    call.reply = Json::array();
    for (const int gameuid : call.accounts.gameuids()) {
        const auto isOn = [&](const char* list) { return isListed(call.account, list, gameuid); };
        // An application is stored with the player who receives it. Those who have applied to this
        // player are therefore passed over, but those to whom this player has applied can still
        // turn up.
        if (gameuid == call.account.gameuid() || std::ranges::any_of(kLists, isOn)) continue;
        call.reply.push(call.accounts.find(gameuid)->profile());
        if (call.reply.size() == kMaxRecommended) return;
    }
}

const Feature kFeature({
    .commands =
        {
            {"GetFriendList", listFriends},
            {"relation/ApplyLifeFriend", apply},
            {"relation/AcceptLifeFriend", accept},
            {"relation/RefuseLifeFriend", [](Call& call) { strike(call.account, kApplying, call.number("fgameuid")); }},
            {"relation/RemoveLifeFriend", unfriend},
            {"relation/GetAcceptLifeFriendsReward", payReward},
            {"relation/AddGameFriend", follow},
            {"relation/RemoveGameFriend", [](Call& call) { strike(call.account, kGame, call.number("fgameuid")); }},
            {"relation/AddFriendActivity?action=getUserActivityData", recommend},
            {"relation/AddFriendActivity?action=addAll", applyToAll},
        },
});

}  // namespace
}  // namespace server
