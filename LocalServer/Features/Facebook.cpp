// Binding an account to Facebook or Google+, the friends and pictures that come with it, and the rewards for fans.

#include "Features/Facebook.h"

#include <utility>

namespace server {
namespace {

// Bindings tie an outside id to one farm, and the friend list is built by looking such ids up. The
// lookup may itself bind a neighbour's farm named in the settings, so reading friends can change
// other accounts. The rewards rest on marks in the account that are set or emptied on payment,
// while the share count is kept with the accounts as a whole and feeds both the activity's
// description and its target reward.
constexpr int kBindingCash = 10;
constexpr char kShareActivity[] = "FacebookShareActivity";

const Json& settings(const GameData& data) {
    return data.table("facebook");
}

// The "code" is 1 for a new binding, 2 for one that stands, 3 for an id that has another farm, and 0 for a refusal.
void bindId(Call& call, const std::string& kind, const std::string& id, Json& boundId) {
    if (id.empty()) return call.refuse("the binding names nobody");
    // The owner is looked up before the account's own binding is checked, so repeating a binding
    // answers 2 instead of a refusal.
    if (const Account* owner = call.accounts.findBy(kind, id)) {
        call.reply = {{"code", owner == &call.account ? 2 : 3}, {"gameuid", owner->gameuid()}};
    } else if (!boundId.toText().empty()) {
        call.reply = {{"code", 0}, {"msg", "farmAlreadyBound"}};
    } else {
        // Both records are needed: the check above reads the id in the account, while findBy has
        // to find the farm from the id.
        boundId = id;
        call.accounts.bind(kind, id, call.account);
        call.reply = {{"code", 1}, {"gameuid", call.account.gameuid()}};
    }
}

void bindAccount(Call& call) {
    // A request that carries both ids binds only "snsUid".
    if (call.params.has("snsUid")) return bindId(call, "sns", call.text("snsUid"), call.account["snsUid"]);
    bindId(call, "facebook", call.text("fbUid"), call.account.player()["facebookId"]);
}

void keepFriends(Call& call) {
    // A list sent under an id that is not bound to this account is dropped without a refusal.
    if (call.accounts.findBy("facebook", call.params["self"]["id"].toText()) != &call.account) return;
    Json gameuids = Json::array();
    for (const Json& person : call.params["f_list"]) {
        if (const Account* other = findOnFacebook(call, person["id"].toText())) gameuids.push(other->gameuid());
    }
    // The new list replaces the old one. The count beside it takes in people without a farm too:
    // five sent, two of them found, stores two gameuids and a count of 5.
    call.account["friends"]["fbfriendlist"] = gameuids;
    call.account["friends"]["rawfbfriendscnt"] = call.params["f_list"].size();
}

void payForBinding(Call& call) {
    Json& isPaid = call.account.player()["socialxpgood"];
    // A repeated request pays nothing but is not refused.
    if (!isPaid.toBool()) call.account.add(kCash, kBindingCash);
    isPaid = 1;
}

// Each request gets the same picture, whoever it asks about.
void showPicture(PageCall& call) {
    call.contentType = "image/png";
    call.body = call.data.file("facebookPicture.png");
}

void payFan(Call& call) {
    Json& reward = call.account["deReward"]["reward"];
    call.account.add(kCash, reward.toInt());
    // Emptying the amount is what keeps a second request from paying again.
    reward = 0;
}

// The share activity runs for the accounts that have a record of it, and always seems to end within a week.

void joinShareActivity(Call& call) {
    // The record's mere presence turns the activity on at login and lets its rewards be paid; a
    // "share" of 0 means that reward is still unpaid.
    if (call.account.sample() == "veteran") call.account[kShareActivity] = {{"share", 0}};
}

// The settings supply a starting figure, and the shares counted here are added to it: 1000 earlier
// and 5 counted make 1005.
int shareTotal(Call& call) {
    return settings(call.data)["earlierShares"].toInt() + call.accounts.shared("facebookShares").toInt();
}

void describeShareActivity(Call& call) {
    // The settings are copied into the reply first, so the merge and the fields below change only
    // the reply.
    Json& record = call.reply[kShareActivity] = settings(call.data)["shareActivity"];
    record.merge(call.account[kShareActivity]);
    // Rounds up to the next whole week: two and a half weeks gives three, and exactly three gives
    // four.
    record["endTime"] = (call.now / kWeek + 1) * kWeek;
    record["stotal"] = shareTotal(call);
}

// The flag is the mark kept in the account's record, while the table and reward name the prize in
// the settings. Each flag is separate, so a like, a share and the target can each be paid once.
void payOnce(Call& call, const char* flag, const char* table, const char* reward) {
    // The game offers the rewards only to a farm for which the activity runs.
    if (std::as_const(call.account)[kShareActivity].isNull()) return call.refuse("the share activity does not run");
    Json& isPaid = call.account[kShareActivity][flag];
    if (isPaid.toBool()) return call.refuse("the reward has been paid");
    isPaid = 1;
    call.account.addAll(settings(call.data)["shareActivity"][table][reward].toText());
}

void payForLike(Call& call) {
    payOnce(call, "praise", "awardDef", "Praise");
}

void payForShare(Call& call) {
    payOnce(call, "share", "awardDef", "Share");
    call.accounts.shared("facebookShares") += 1;
}

void payForTarget(Call& call) {
    const int target = settings(call.data)["shareActivity"]["awardLimit"]["Share"].toInt();
    // The total is not the player's own, so the target can be reached without having shared.
    if (shareTotal(call) < target) return call.refuse("there are too few shares");
    payOnce(call, "saward", "awardAllDef", "Share");
}

const Feature kFeature({
    .commands =
        {
            {"user/BindFacebookID", bindAccount},
            {"relation/AddFacebookCenterFriend", keepFriends},
            {"other/GetAwardFivePoints", payForBinding},
            {"reward/GetDeRewardCmd", payFan},
            {"other/ActivityBase?activitykey=FacebookShareActivity&action=getUserActivityData", describeShareActivity},
            {"other/ActivityBase?activitykey=FacebookShareActivity&action=clickPraise", payForLike},
            {"other/ActivityBase?activitykey=FacebookShareActivity&action=clickShare", payForShare},
            {"other/ActivityBase?activitykey=FacebookShareActivity&action=getShareAward", payForTarget},
        },
    .pages = {{"/graph/", showPicture}},
    .onCreate = joinShareActivity,
    .onLogin =
        [](Call& call, Json& login) {
            if (!call.account[kShareActivity].isNull()) switchOn(login, kShareActivity);
        },
    .onLoad = [](Call& call, Json& game) { game["deReward"] = call.account["deReward"]; },
});

}  // namespace

// Returns the farm bound to the id, or else the neighbour the settings list for it, or null when
// there is neither.
Account* findOnFacebook(Call& call, const std::string& id) {
    if (Account* known = call.accounts.findBy("facebook", id)) return known;
    Account* neighbour = call.accounts.find(settings(call.data)["neighbours"][id].toInt());
    if (!neighbour) return nullptr;
    // Stored as bindId does it, so the next search for this id succeeds at the first lookup.
    neighbour->player()["facebookId"] = id;
    call.accounts.bind("facebook", id, *neighbour);
    return neighbour;
}

}  // namespace server
