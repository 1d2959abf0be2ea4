#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Account.h"
#include "Accounts.h"
#include "Json.h"
#include "Lists.h"

// All that a file of Features/ needs. See "Adding a handler" in docs/protocol.md.
namespace server {

// In seconds.
inline constexpr std::int64_t kHour = 3600;
inline constexpr std::int64_t kDay = 24 * kHour;
inline constexpr std::int64_t kWeek = 7 * kDay;

// Something a player did that another feature may want to count.
struct Deed {
    enum Kind {
        Buy,      // a building, tree, decoration or animal
        Plant,    // a crop
        Harvest,  // a crop, a fruit or an animal's product
        Feed,     // an animal
        Produce,  // a product was put into a workshop's queue
        Collect,  // a product was taken from a workshop, the mine or the well
        Clear,    // a tree or rock
        Visit,    // `subject` is the friend's game uid
        Steal,    // goods from a friend's farm
        Help,     // `subject` is the friend's game uid
        Revive,   // a friend's tree; it is reported as Help too
        Mate,     // `subject` is the newborn
        MateAtFriend,
        TruckOrder,
        NpcOrder,
        TrainOrder,
        Sell,  // goods at the market
        OpenChest,
        SpinWheel,
        Pay,  // real money, for `product`; `count` is the cash that it bought
    };

    Kind kind = Buy;
    int subject = 0;  // an item id, unless said otherwise
    int count = 1;
    std::string product = {};
};

// One command being carried out, from someone who need not have logged in. A command with a text that is not UTF-8 is
// refused.
class GuestCall {
public:
    explicit GuestCall(Accounts& accounts, Json params = {});

    // Fails the command and undoes all that it changed: `return call.refuse("no such field");`. A count that would
    // leave its range (see Account::add) fails it too.
    void refuse(std::string reason);
    const std::string& refusal() const;

    // A choice of the player: which item, which cell, which friend.
    int number(std::string_view param) const { return params[param].toInt(); }
    const std::string& text(std::string_view param) const { return params[param].toText(); }
    // An amount that the player asks for, such as a count to buy: a whole number from `least` to `most`, and never
    // beyond kMostOfAKind either way. Anything else refuses the command and gives 0.
    int amount(std::string_view param, std::int64_t least, std::int64_t most) {
        return amount(params[param], param, least, most);
    }
    int amount(const Json& value, std::string_view name, std::int64_t least, std::int64_t most);

    const Json params;
    const std::int64_t now;
    const GameData& data;
    Chance& chance;
    Accounts& accounts;
    Json reply = Json::object();  // the "data" of the command's entry
    Json entry = Json::object();  // what stands beside it, such as "updateAchievement"

private:
    std::string m_refusal;
};

// One command of a player.
class Call : public GuestCall {
public:
    Call(Accounts& accounts, Account& account, Json params = {});

    // The player's object that "dataid" names, if it is of this type. Without one, the command is refused.
    Json* object(std::string_view type = "") { return objectOn(account, type); }
    Json* objectOn(Account& owner, std::string_view type = "") { return objectOn(owner, type, number("dataid")); }
    // The same for a dataid that the command gives elsewhere, such as in an entry of a list.
    Json* objectOn(Account& owner, std::string_view type, int dataid);
    // Another player's account, that a parameter names by its game uid. Without one, the command is refused.
    Account* other(std::string_view param);
    // The same for a farm that the player steals from, which the game allows from level 5 on the farm of a friend: not
    // the built-in neighbour's, nor that of a player followed from the newspaper or the market. Otherwise the command
    // is refused.
    Account* victim(std::string_view param);
    // Whether the player's level opens the item, as every sale must ask; when it does not, the command is refused.
    bool isOpen(int itemId);

    void report(const Deed& deed);

    // Takes the cash that the game offers in "speed_cash" for finishing now what has `left` of `total` seconds to go,
    // when the whole wait costs `fullPrice`. The game prices it by its own clock, and asks nothing for the last
    // minute; an offer that no clock within a minute of ours would make refuses the command.
    void payToHurry(std::int64_t left, std::int64_t total, int fullPrice);
    // Takes what the package holds of the materials in `need` ("100004:2,100005:2"), and the cash price of what it
    // lacks, which the game offers in "points".
    void payMaterials(std::string_view need);

    Account& account;
};

// A request to anything but the gateway.
struct PageCall {
    const Json fields;  // of the query and of a form in the body, decoded
    Accounts& accounts;
    const GameData& data;
    int status = 200;
    std::string contentType = "text/plain";
    std::string body = "OK";
};

// A pattern is a command's name, with the parameters that it must have when several handlers share the name:
// "EnergyCmd?action=refresh", "other/ActivityBase?activitykey=FeteActivity&action=FeteAward". The one that asks for
// the most wins. A page's pattern is the start of its path.
template <class Kind>
struct Route {
    std::string_view pattern;
    void (*handler)(Kind&);
};

// What a feature answers, and where it joins in. Features run in no particular order.
struct Handlers {
    std::vector<Route<Call>> commands = {};
    std::vector<Route<GuestCall>> guestCommands = {};
    std::vector<Route<PageCall>> pages = {};

    void (*onCreate)(Call&) = nullptr;              // an account was made from its sample; neighbours too
    void (*onLogin)(Call&, Json& login) = nullptr;  // the "login" part of "LoginNew"
    void (*onLoad)(Call&, Json& game) = nullptr;    // its "loadgame" part, and "LoadGame"
    void (*onHome)(Call&, Json& world) = nullptr;   // those two, and "LoadWorld"; before the objects are listed
    void (*onVisit)(Call&, Account& host, Json& farm) = nullptr;  // "GetFriendInfo"; before the objects are listed
    void (*onUserData)(Call&, Json& userData) = nullptr;          // "LoadUserData"
    void (*onCommand)(Call&) = nullptr;  // after every command of a player that was not refused
    void (*onDeed)(Call&, const Deed&) = nullptr;
};

// A constant of this class makes its handlers known to every server: `const Feature kFeature({.commands = ...});`
class Feature {
public:
    explicit Feature(Handlers handlers);
    static const std::vector<Handlers>& all();
};

template <class Hook, class... Arguments>
void runHooks(Hook Handlers::*hook, Arguments&... arguments) {
    for (const Handlers& feature : Feature::all()) {
        if (feature.*hook) (feature.*hook)(arguments...);
    }
}

// For `onLogin`: adds "name:value" to the activities in "openparams".
void switchOn(Json& login, std::string_view activity, std::int64_t value = 1);

}  // namespace server
