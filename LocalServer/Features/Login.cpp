// Logging in, loading the own farm, and visiting another.

#include <random>

#include "Feature.h"

namespace server {
namespace {

std::string_view listFor(const std::string& type) {
    if (type == "pasture") return "pasture";
    if (type == "pethouse") return "pets";
    return type == "zoo" ? "zoos" : "buildings";
}

void addWorld(const Account& owner, bool forVisitor, Json& world) {
    for (const char* list : {"buildings", "pasture", "pets", "zoos"}) world[list] = Json::array();
    for (Json object : owner.objects()) {
        const std::string& type = owner.recordOf(object)["type"].toText();
        object["gameuid"] = owner.gameuid();
        if (forVisitor) object.remove("reserve1");  // the owner's mail, which the game would take for the visitor's
        if (type == "wishWell") {
            world["wishingWell"] = std::move(object);
        } else {
            world[listFor(type)].push(std::move(object));
        }
    }
    // Without a list, the game would keep that of the farm before.
    for (const char* list : {"garbages", "activityGarbages"}) {
        world[list] = owner[list].isArray() ? owner[list] : Json::array();
    }
}

Json packageOf(const Account& account) {
    Json items = Json::array();
    for (const auto& [id, count] : account["package"].members()) {
        if (count.toInt() > 0) items.push({{"id", id}, {"count", count}});
    }
    return {{"item", items}};
}

void loadWorld(Call& call) {
    runHooks(&Handlers::onHome, call, call.reply);
    addWorld(call.account, false, call.reply);
}

void loadGame(Call& call) {
    runHooks(&Handlers::onLoad, call, call.reply);
    loadWorld(call);
    call.reply["package"] = packageOf(call.account);
}

void loadUserData(Call& call) {
    runHooks(&Handlers::onUserData, call, call.reply);
}

void visit(Call& call) {
    // A friend from a store channel is known by the channel's id alone.
    const bool byUid = call.number("fgameuid") == 0;
    Account* host =
        byUid ? call.accounts.findBy("uid", call.text("fuid")) : call.accounts.find(call.number("fgameuid"));
    if (!host) return call.refuse("there is no such farm");

    call.reply = host->profile();
    if (byUid) call.reply["uid"] = call.text("fuid");
    runHooks(&Handlers::onVisit, call, *host, call.reply);
    addWorld(*host, true, call.reply);
    // A look at the player's own farm is no visit for the achievements.
    if (host != &call.account) call.report({Deed::Visit, host->gameuid()});
}

// A game uid is public, so it only counts from someone who has been in that account before. When what the proofs lead
// to cannot be read there is none: a new account in its place would leave the player's farm behind unseen.
Account* identify(GuestCall& call, const std::string& uid) {
    const std::pair<const char*, std::string> proofs[] = {
        {"facebook", call.text("fbUid")},
        {"sns", call.text("snsUid")},
        {"returning", call.text("gameuid") + '/' + uid},
        {"uid", uid},
    };
    for (const auto& [kind, id] : proofs) {
        if (Account* known = call.accounts.findBy(kind, id)) return known;
    }
    if (!call.accounts.damage().empty()) return nullptr;

    Account& account = call.accounts.create();
    account.player()["uid"] = uid;
    // The sample names the new farm in English; the player reads its name in the language of the device.
    if (const std::string name = call.data.text(call.text("language"), "newFarmName");
        account.sample() == "new" && !name.empty()) {
        account.player()["displayname"] = name;
    }
    call.accounts.bind("uid", uid, account);
    return &account;
}

// Not from the server's seeded chance, which would give the same codes after every start.
int newAuthcode() {
    std::random_device source;
    return std::uniform_int_distribution(1, std::numeric_limits<int>::max())(source);
}

// The reply still names the login before this one, and calls the account new only once.
void countLogin(Json& player, std::int64_t now) {
    if (player["lastlogintime"].toInt64() / kDay != now / kDay) player["loginday"] += 1;
    player["lastlogintime"] = now;
    player["isnew"] = 0;
}

void logIn(GuestCall& guest) {
    const std::string& uid = guest.text("uid").empty() ? guest.text("deviceId") : guest.text("uid");
    if (uid.empty()) return guest.refuse("the login names nobody");

    Account* found = identify(guest, uid);
    if (!found) return guest.refuse("the farm cannot be read: " + guest.accounts.damage());
    Account& account = *found;
    guest.accounts.bind("returning", std::to_string(account.gameuid()) + '/' + uid, account);
    guest.accounts.setLastPlayer(account);
    const Json& authcode = guest.accounts.authcode(account.gameuid()) = newAuthcode();
    if (!account.player()["energyTime"].toBool()) account.player()["energyTime"] = guest.now;

    Call call(guest.accounts, account, guest.params);
    Json session = {{"authcode", authcode}, {"openparams", ""}};
    runHooks(&Handlers::onLogin, call, session);
    loadGame(call);

    Json login = account.player();
    login.merge(session);
    guest.reply = {{"login", login}, {"loadgame", call.reply}};
    countLogin(account.player(), guest.now);
}

const Feature kFeature({
    .commands =
        {
            {"LoadGame", loadGame},
            {"LoadWorld", loadWorld},
            {"LoadUserData", loadUserData},
            {"GetFriendInfo", visit},
        },
    .guestCommands = {{"LoginNew", logIn}},
});

}  // namespace
}  // namespace server
