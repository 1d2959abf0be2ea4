// Whatever clients send, the server's books balance. Three players send long random runs of every command and page
// that the router knows, with arguments from the whole item database, from their own and each other's ids and from
// odd values, while time passes. After each request two things must hold, for every item and every player:
//
// 1. What an account holds changed exactly as the command asked its account to change (Account::ledger): a take that
//    takes nothing, or a count written past the books, shows here. Only a capped counter may fall short of a gain,
//    by as much as its cap keeps out.
// 2. Over all players' accounts and their places (stalls, mail boxes, thanks letters' boxes, the peddler's parcels),
//    each count changed only by what the game's own sources made or ended; whatever moved between them
//    (Source::Transfer) came from somewhere among them.
// 3. What a player pays for reaches it. A cap may keep out what the game gives (a reward, a harvest, and experience
//    and charm, scores that it stops counting at their top), but no other gain of a command that took the player's
//    cash or coins, and nothing that came from a stall, a box or another player: a gain that a command paid for, or
//    that left somewhere else, is there in full.
//
// A failure prints the shortest run that still shows it, as lines that `Books.RunsThatOnceBrokeTheBooksBalance` takes.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "GameData.h"
#include "GameServer.h"
#include "Ledger.h"
#include "Lists.h"
#include "Router.h"
#include "Support/Dice.h"
#include "Support/Environment.h"
#include "Support/Folders.h"
#include "Support/WireClient.h"

namespace server {
namespace {

constexpr int kFirstPlayer = 100001;
constexpr const char* kSamples[] = {"grown", "grown", "veteran"};
constexpr std::int64_t kStart = 1'800'000'000;
constexpr int kField = 220001;

// The counters whose gains the game drops above a cap (Account.cpp).
bool isCapped(int itemId) {
    return itemId == kExperience || itemId == kGiftCards || itemId == kCharm;
}

// One request of a player or a page, or time that passes. As a line: "0 GiftCmd {...}", "page /stat/log {...}",
// "wait 3600".
struct Step {
    enum Kind { Command, Page, Wait };
    Kind kind = Command;
    int sender = 0;
    std::string name;
    Json params = Json::object();
    std::int64_t seconds = 0;
    std::string pattern = {};  // the route that it was made for; not in its line

    std::string line() const {
        switch (kind) {
            case Wait: return fmt::format("wait {}", seconds);
            case Page: return fmt::format("page {} {}", name, params.write());
            default: return fmt::format("{} {} {}", sender, name, params.write());
        }
    }

    static Step parse(const std::string& line) {
        std::istringstream in(line);
        std::string first;
        std::string name;
        in >> first;
        if (first == "wait") {
            std::int64_t seconds = 0;
            in >> seconds;
            return {.kind = Wait, .seconds = seconds};
        }
        in >> name;
        std::string rest;
        std::getline(in, rest);
        const Json params = Json::parse(rest).value_or(Json::object());
        if (first == "page") return {.kind = Page, .name = name, .params = params};
        return {.kind = Command, .sender = static_cast<int>(toNumber(first)), .name = name, .params = params};
    }
};

std::string lines(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& step : steps) text += "    " + step.line() + "\n";
    return text;
}

// What an account holds by item: its counts (counters, the package, objects on the map and in storage) and what is
// kept for it apart from them: in its stalls and mail box, the box of the thanks letters and the peddler's parcel.
struct Holdings {
    std::map<int, std::int64_t> counts;
    std::map<int, std::int64_t> places;
};

Holdings holdingsOf(const Account& account) {
    Holdings held;
    for (const int counter : {kCash, kCoins, kExperience, kEnergy, kGiftCards, kCharm})
        held.counts[counter] = account.count(counter);
    for (const auto& [itemId, count] : account["package"].members())
        held.counts[static_cast<int>(toNumber(itemId))] += count.toInt64();
    for (const Json& object : account.objects()) ++held.counts[object["itemid"].toInt()];

    for (const Json& stall : account["market"]["stalls"]) {
        if (stall["frienduid"].toBool()) {
            held.places[kCoins] += stall["price"].toInt64();
        } else if (stall["itemcnt"].toBool()) {
            held.places[stall["itemid"].toInt()] += stall["itemcnt"].toInt64();
        }
    }
    for (const char* box : {"giftRecive", "giftRequest"}) {
        for (const Json& gift : account["gifts"][box]) ++held.places[gift["itemId"].toInt()];
    }
    for (const Json* parcel : {&account["thanks"]["box"], &account["peddler"]["finalItem"]}) {
        for (const auto& [itemId, count] : parcel->members())
            held.places[static_cast<int>(toNumber(itemId))] += count.toInt64();
    }
    return held;
}

// A failure of the books: which check, for which item, and the whole story.
struct Imbalance {
    std::string key;
    std::string text;
};

// A server with its players, carrying out one step after the other and checking the books after each.
class World {
public:
    World() : m_server(config()) {
        m_server.onLedger([this](const Ledger& ledger) {
            const std::lock_guard lock(m_mutex);
            m_pending.append(ledger);
        });
        for (std::size_t player = 0; player < std::size(kSamples); ++player) {
            m_server.setSampleAccount(kSamples[player]);
            m_server.onAccountCreated([](Account& account) {
                account.set(kCash, 100'000);
                account.set(kCoins, 1'000'000);
                // The players are near the caps, so that whatever adds to a capped counter meets one, and the veteran
                // has a field in storage.
                account.set(kGiftCards, 38);
                if (account.sample() == "veteran") {
                    account.set(kCharm, 48'677);
                    account.setStored(account.place(kField, 0, 0), true);
                }
            });
            if (!m_server.start()) ADD_FAILURE() << m_server.error();
            m_logins.push_back(m_clients.emplace_back(m_server, fmt::format("device-{}", player + 1)).logIn());
            m_gameuids.push_back(m_clients.back().gameuid);
        }
        for (const int gameuid : m_gameuids) m_held[gameuid] = holdingsOf(saved(gameuid));
    }

    const std::vector<int>& gameuids() const { return m_gameuids; }
    const std::vector<Json>& logins() const { return m_logins; }  // the data of each player's first login
    std::size_t players() const { return m_clients.size(); }
    Account saved(int gameuid) {
        std::optional<Account> copy;
        m_server.editAccount([&copy](const Account& account) { copy.emplace(account); }, gameuid);
        return copy.value();
    }
    const Holdings* held(int gameuid) const {
        const auto found = m_held.find(gameuid);
        return found == m_held.end() ? nullptr : &found->second;
    }
    // The reply to the latest request, for a client that copies what it was told.
    const Json& lastReply() const { return m_lastReply; }

    // Carries the step out, and tells what it did to the books that it must not.
    std::optional<Imbalance> take(const Step& step) {
        {
            const std::lock_guard lock(m_mutex);
            m_pending = {};
        }
        m_lastReply = Json();
        switch (step.kind) {
            case Step::Wait: m_now += step.seconds; return {};
            case Step::Page: m_lastReply = m_clients.front().get(step.name + '?' + query(step.params)).json(); break;
            case Step::Command: send(step); break;
        }
        Ledger ledger;
        {
            const std::lock_guard lock(m_mutex);
            std::swap(ledger, m_pending);
        }
        return check(step, ledger);
    }

private:
    ServerConfig config() {
        ServerConfig config;
        config.contentDir = support::contentFolder();
        config.clock = [this] { return m_now.load(); };
        return config;
    }

    static std::string query(const Json& fields) {
        std::vector<std::string> pairs;
        for (const auto& [name, value] : fields.members()) {
            std::string text = value.isObject() || value.isArray() ? value.write() : value.toText();
            std::string encoded;
            for (const unsigned char c : text) {
                encoded += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
            }
            pairs.push_back(name + '=' + encoded);
        }
        return join(pairs, '&');
    }

    void send(const Step& step) {
        support::WireClient& sender = m_clients.at(static_cast<std::size_t>(step.sender) % m_clients.size());
        const Json reply = sender.post(sender.signedBody({{step.name, step.params}})).json();
        m_lastReply = reply["response"].at(0);
        // A login of the player's own device starts a new session, which the player then goes on in.
        const Json& login = m_lastReply["data"]["login"];
        if (login["gameuid"].toInt() == sender.gameuid && login["authcode"].toInt() != 0)
            sender.authcode = login["authcode"].toInt();
    }

    std::optional<Imbalance> check(const Step& step, const Ledger& ledger) {
        // Only the accounts that the request kept can have changed.
        std::map<int, Holdings> after = m_held;
        for (const int gameuid : std::set(ledger.accounts.begin(), ledger.accounts.end())) {
            if (m_held.contains(gameuid)) after[gameuid] = holdingsOf(saved(gameuid));
        }

        // By player and item: what was asked of the counts, and what the game made or ended in the places; and the
        // players who paid cash or coins, and the gains that moved from somewhere else.
        std::map<int, std::map<int, std::int64_t>> asked;
        std::map<int, std::map<int, std::int64_t>> made;
        std::set<int> paid;
        std::set<std::pair<int, int>> transferred;
        for (const LedgerEntry& entry : ledger.entries) {
            if (!m_held.contains(entry.gameuid)) continue;  // a neighbour's, or a farm made by this very step
            if (entry.inPlace) {
                made[entry.gameuid][entry.itemId] += entry.amount;
            } else {
                asked[entry.gameuid][entry.itemId] += entry.amount;
                if (entry.source == Source::Game) made[entry.gameuid][entry.itemId] += entry.amount;
                if (entry.amount < 0 && (entry.itemId == kCash || entry.itemId == kCoins)) paid.insert(entry.gameuid);
                if (entry.amount > 0 && entry.source == Source::Transfer)
                    transferred.insert({entry.gameuid, entry.itemId});
            }
        }

        std::optional<Imbalance> found;
        const auto fail = [&](std::string key, std::string text) {
            if (!found) found = Imbalance{std::move(key), fmt::format("{}: {}", step.name, text)};
        };
        std::map<int, std::int64_t> changed;    // over all players, counts and places
        std::map<int, std::int64_t> justified;  // what the game made, less what the caps kept out
        for (const auto& [gameuid, before] : m_held) {
            const Holdings& now = after[gameuid];
            std::set<int> items;
            for (const auto* counts : {&before.counts, &now.counts, &before.places, &now.places})
                for (const auto& [itemId, count] : *counts) items.insert(itemId);
            for (const auto& [itemId, amount] : asked[gameuid]) items.insert(itemId);
            for (const auto& [itemId, amount] : made[gameuid]) items.insert(itemId);

            for (const int itemId : items) {
                const auto at = [itemId](const std::map<int, std::int64_t>& counts) {
                    const auto found = counts.find(itemId);
                    return found == counts.end() ? 0 : found->second;
                };
                const std::int64_t countChange = at(now.counts) - at(before.counts);
                const std::int64_t request = at(asked[gameuid]);
                const bool keptOutByCap = isCapped(itemId) && countChange < request && request > 0;
                if (countChange != request && !keptOutByCap) {
                    fail(fmt::format("asked {}", itemId),
                         fmt::format("the count of {} on {} changed by {}, and the command asked for {}", itemId,
                                     gameuid, countChange, request));
                }
                const bool keptOutOfAPurchase = paid.contains(gameuid) && itemId != kExperience && itemId != kCharm;
                if (keptOutByCap && (keptOutOfAPurchase || transferred.contains({gameuid, itemId}))) {
                    fail(fmt::format("kept out {}", itemId),
                         fmt::format("{} of {} that {} paid for, or that came from elsewhere, were kept out by its cap",
                                     request - countChange, itemId, gameuid));
                }
                changed[itemId] += countChange + at(now.places) - at(before.places);
                justified[itemId] += at(made[gameuid]) - (keptOutByCap ? request - countChange : 0);
            }
        }
        for (const auto& [itemId, change] : changed) {
            if (change != justified[itemId]) {
                fail(fmt::format("made {}", itemId),
                     fmt::format("the players' {} changed by {} over their accounts and places, and the game's "
                                 "sources made {}",
                                 itemId, change, justified[itemId]));
            }
        }

        m_held = std::move(after);
        // A farm that the step made, from a sample, is watched from the next step on.
        while (m_server.editAccount([](Account&) {}, m_nextGameuid)) {
            m_held[m_nextGameuid] = holdingsOf(saved(m_nextGameuid));
            ++m_nextGameuid;
        }
        return found;
    }

    std::atomic<std::int64_t> m_now = kStart;
    GameServer m_server;
    std::vector<support::WireClient> m_clients;
    std::vector<int> m_gameuids;
    std::vector<Json> m_logins;
    int m_nextGameuid = kFirstPlayer + static_cast<int>(std::size(kSamples));
    std::map<int, Holdings> m_held;  // by game uid, as the last step left it
    std::mutex m_mutex;
    Ledger m_pending;
    Json m_lastReply;
};

// A hostile client that knows every route and the item database. Each request sends most of the names that any
// handler reads, with values about one item, one farm, one object and one count, so that they often fit together;
// it goes on from the commands that were carried out, changing a few values, and copies what replies told it.
class Client {
public:
    Client(std::uint32_t seed, World& world) : m_dice(seed) {
        GameData data;
        data.load(support::contentFolder());
        m_items = data.ids();
        const Patterns patterns = allPatterns();
        m_commands = patterns.commands;
        m_commands.insert(m_commands.end(), patterns.guestCommands.begin(), patterns.guestCommands.end());
        m_pages = patterns.pages;
        for (const int gameuid : world.gameuids()) {
            m_gameuids.push_back(gameuid);
            const Account farm = world.saved(gameuid);
            for (const Json& object : farm.objects()) m_dataids.push_back(object["dataid"].toInt());
        }
        m_others = data.neighbours();
        m_others.push_back(kGuideGameuid);
        for (const Json& login : world.logins()) learn(login);
    }

    std::size_t routes() const { return m_commands.size() + m_pages.size(); }

    Step next(const World& world) {
        const Json& reply = world.lastReply();
        if (reply["status"].toBool() && m_last.kind == Step::Command)
            keep(m_carriedOut[m_last.pattern], m_last.params, 20);
        m_last = {};
        learn(reply);
        if (m_dice.chance(4)) {
            constexpr std::int64_t kWaits[] = {1, 59, 600, 1800, kHour, 4 * kHour, 13 * kHour, kDay, kWeek};
            return {.kind = Step::Wait, .seconds = m_dice.pick(kWaits)};
        }
        Step step{.sender = m_dice.below(static_cast<int>(world.players()))};
        choose(world, step.sender);
        if (m_dice.chance(4)) {
            step.kind = Step::Page;
            step.name = step.pattern = std::string(m_dice.pick(m_pages));
            for (int field = m_dice.below(4); field > 0; --field) step.params[m_dice.pick(kNames)] = value("");
            return step;
        }
        const std::string_view pattern = m_dice.pick(m_commands);
        const std::size_t mark = pattern.find('?');
        step.name = std::string(pattern.substr(0, mark));
        step.pattern = pattern;
        const std::vector<Json>& done = m_carriedOut[step.pattern];
        if (!done.empty() && m_dice.chance(60)) {
            step.params = m_dice.pick(done);
            std::vector<std::string> names;
            for (const auto& [name, member] : step.params.members()) names.push_back(name);
            for (int change = m_dice.between(1, 3); change > 0 && !names.empty(); --change) {
                const std::string name = m_dice.pick(names);
                m_dice.chance(10) ? step.params.remove(name) : void(step.params[name] = value(name));
            }
        } else {
            for (const char* name : kNames) {
                if (m_dice.chance(85)) step.params[name] = value(name);
            }
            step.params.merge(m_copied);
        }
        if (mark != std::string_view::npos) {
            for (const std::string& condition : split(pattern.substr(mark + 1), '&')) {
                const std::size_t equals = condition.find('=');
                step.params[condition.substr(0, equals)] = condition.substr(equals + 1);
            }
        }
        m_last = step;
        return step;
    }

private:
    // What the handlers read, and a few names that only a record has.
    static constexpr const char* kNames[] = {
        "itemid",     "itemId",        "dataid",     "fgameuid",     "itemindex",   "activityParams",
        "useCash",    "uidList",       "uid",        "token",        "snsUid",      "rewardIndex",
        "id",         "friendGameUid", "character",  "userCash",     "use_cash",    "useGuide",
        "stages",     "speed_cash",    "source",     "s_points",     "reward_key",  "price",
        "points",     "npc",           "mode",       "items",        "itemcnt",     "iso_y",
        "iso_x",      "index",         "fuid",       "frienduid",    "friendUid",   "fbUid",
        "f_list",     "day",           "xiaomi_uid", "usecash",      "useCoin",     "type",
        "tradeId",    "tokenKey",      "timeId",     "time",         "statusindex", "state",
        "start",      "stage1",        "specialuid", "sign",         "sig_user",    "session",
        "self",       "putAd",         "photourl",   "pending",      "payinfo",     "pay_uid",
        "new_order",  "missionid",     "language",   "key",          "itemIndex",   "itemAccount",
        "isInit",     "in_store",      "helpData",   "harvest_pets", "guideKey1",   "gkey",
        "giftIndex",  "gameuid",       "fgameuids",  "feed_pets",    "fbBoxCount",  "farmname",
        "energyId",   "end",           "email",      "dir",          "deviceId",    "date",
        "cost",       "buffid",        "bornid",     "awardkey",     "award_get",   "auth",
        "askgameuid", "asked_time",    "animal2",    "animal1",      "ChannelId",   "add",
        "count",      "num",           "itemArr",    "ordertype",    "buytype",     "awardIndex",
    };

    // What this request is about.
    struct Theme {
        int item = 0;
        int gameuid = 0;
        int dataid = 0;
        std::int64_t count = 0;
    };

    void choose(const World& world, int sender) {
        const int own = m_gameuids.at(static_cast<std::size_t>(sender));
        const auto heldBy = [&](int gameuid) {
            std::vector<int> held;
            if (const Holdings* holdings = world.held(gameuid)) {
                for (const auto* counts : {&holdings->counts, &holdings->places})
                    for (const auto& [itemId, count] : *counts)
                        if (count > 0) held.push_back(itemId);
            }
            return held;
        };
        const std::vector<int> held = heldBy(m_dice.chance(75) ? own : m_dice.pick(m_gameuids));
        const int roll = m_dice.below(10);
        m_theme.item = roll < 5 && !held.empty() ? m_dice.pick(held)
                       : roll < 7                ? m_dice.pick(std::vector{kCash, kCoins, kEnergy, kGiftCards, kCharm})
                                                 : m_dice.pick(m_items);
        m_theme.gameuid = m_dice.chance(50) ? m_dice.pick(m_gameuids) : m_dice.pick(m_others);
        m_theme.dataid = m_dice.chance(40) ? m_dice.between(0, 6) : m_dice.pick(m_dataids);
        m_theme.count = m_dice.chance(75) || m_seen.empty() ? m_dice.between(1, 10) : m_dice.pick(m_seen);
        m_copied = Json();
        if (m_objects.empty() || !m_dice.chance(25)) return;
        // Something that a reply showed, such as a friend's stall or a gift in the box, is what the request is about.
        m_copied = m_dice.chance(50) && !m_mentions.empty() ? m_dice.pick(m_mentions) : m_dice.pick(m_objects);
        const auto take = [this](std::initializer_list<const char*> names, auto& into) {
            for (const char* name : names) {
                if (m_copied.has(name)) into = m_copied[name].toInt();
            }
        };
        take({"gameuid", "fgameuid", "frienduid", "fuid"}, m_theme.gameuid);
        take({"itemid", "itemId"}, m_theme.item);
        take({"dataid"}, m_theme.dataid);
        take({"itemcnt", "count", "num"}, m_theme.count);
    }

    Json odd() {
        switch (m_dice.below(4)) {
            case 0:
                return m_dice.pick(std::vector<std::int64_t>{-1, 0, -1000, -2147483648LL, 2147483647, 4294967296LL,
                                                             1'000'000'000'000LL, 9223372036854775807LL});
            case 1: return m_dice.pick(std::vector<double>{0.5, -0.5, 1.5, 1e300});
            case 2:
                return m_dice.pick(
                    std::vector<std::string>{"", "abc", "-0", "1e9", "99999999999999999999", "3.5", "1,2", "null"});
            default: return m_dice.chance(50) ? Json(true) : Json();
        }
    }

    Json number() {
        switch (m_dice.below(8)) {
            case 0: return m_dice.pick(m_items);
            case 1: return m_dice.pick(m_gameuids);
            case 2: return m_theme.dataid;
            case 3: return m_theme.item;
            case 4: return m_seen.empty() ? Json(m_dice.between(0, 10)) : Json(m_dice.pick(m_seen));
            default: return m_dice.between(0, 10);
        }
    }

    // A list of the request's farm, then players and others, with an element repeated now and then.
    Json list() {
        Json elements =
            Json::array({m_dice.chance(70) ? Json(m_theme.gameuid) : Json(std::to_string(m_theme.gameuid))});
        for (const int gameuid : m_gameuids) {
            if (m_dice.chance(40)) elements.push(gameuid);
        }
        if (m_dice.chance(20)) elements.push(m_dice.pick(m_others));
        if (m_dice.chance(20)) {
            for (int again = m_dice.between(1, 30); again > 0; --again) elements.push(m_dice.pick(elements));
        }
        return elements;
    }

    Json value(std::string_view name) {
        if (m_dice.chance(10)) return odd();
        const auto has = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
        if (name == "uidList" || name == "fgameuids" || name == "f_list") return list();
        if (name == "items") return Json{{std::to_string(m_theme.item), m_theme.count}};
        if (name == "itemArr") return Json::array({Json{{"id", m_theme.item}, {"count", m_theme.count}}});
        if (name == "animal1" || name == "animal2" || name == "activityParams" || name == "source" ||
            name == "helpData") {
            Json object = Json::object();
            for (const char* member : {"dataid", "itemindex", "itemid", "fgameuid", "key", "add", "day", "points",
                                       "num", "id", "count", "index"}) {
                if (m_dice.chance(50)) object[member] = value(member);
            }
            if (m_dice.chance(30)) object["type"] = m_dice.pick(std::vector<std::string>{"lackCoinBuy", "zoo", "1"});
            return object;
        }
        if (has("uid") || has("Uid") || name == "gameuid") return m_dice.chance(80) ? Json(m_theme.gameuid) : number();
        if (name == "dataid") return m_dice.chance(80) ? Json(m_theme.dataid) : number();
        if (name == "date" || name == "time")
            return m_dice.chance(70) && !m_seen.empty() ? Json(m_dice.pick(m_seen)) : number();
        if (name == "price" && m_dice.chance(40)) return 1;
        if (has("cnt") || has("count") || has("Account") || name == "num" || name == "price" || name == "add")
            return m_dice.chance(70) ? Json(m_theme.count) : number();
        if (has("item") && !has("index")) return m_dice.chance(80) ? Json(m_theme.item) : number();
        return number();
    }

    // The numbers and small objects of a reply.
    void learn(const Json& reply) {
        const std::function<void(const Json&, int)> walk = [&](const Json& value, int depth) {
            if (depth > 6) return;
            if (value.isObject()) {
                int numbers = 0;
                for (const auto& [name, member] : value.members()) {
                    if (member.isObject() || member.isArray()) {
                        walk(member, depth + 1);
                    } else if (const std::optional<std::int64_t> whole = member.toWhole()) {
                        ++numbers;
                        keep(m_seen, *whole, 400);
                    }
                }
                if (numbers < 2 || value.size() > 12) return;
                const bool mentionsAFarm = value.has("gameuid") || value.has("fgameuid") || value.has("frienduid");
                keep(mentionsAFarm ? m_mentions : m_objects, value, 200);
            } else if (value.isArray()) {
                for (const Json& element : value) walk(element, depth + 1);
            }
        };
        walk(reply, 0);
    }

    template <class T>
    void keep(std::vector<T>& kept, const T& value, std::size_t most) {
        if (kept.size() < most) {
            kept.push_back(value);
        } else {
            kept[static_cast<std::size_t>(m_dice.below(static_cast<std::ptrdiff_t>(most)))] = value;
        }
    }

    support::Dice m_dice;
    std::vector<int> m_items;
    std::vector<int> m_gameuids;  // of the players
    std::vector<int> m_others;    // neighbours' and the guide's
    std::vector<int> m_dataids;
    std::vector<std::string_view> m_commands;
    std::vector<std::string_view> m_pages;
    std::vector<std::int64_t> m_seen;
    std::vector<Json> m_objects;
    std::vector<Json> m_mentions;  // objects that name a farm, such as a gift or a friend's stall
    std::map<std::string, std::vector<Json>> m_carriedOut;  // by route
    Step m_last;
    Theme m_theme;
    Json m_copied;  // the object of a reply that the request is about, if any
};

// The first imbalance that the steps show, by its index.
std::optional<std::pair<std::size_t, Imbalance>> firstImbalance(const std::vector<Step>& steps) {
    World world;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (std::optional<Imbalance> found = world.take(steps[at])) return std::pair{at, *found};
    }
    return {};
}

// Drops what `size` counts of `whole`, a run at a time and then one at a time, while `stillFails`; a search that
// outlasts `deadline` ends with what it has.
template <class Whole>
void dropWhile(Whole& whole, std::size_t (*size)(const Whole&), void (*drop)(Whole&, std::size_t, std::size_t),
               const std::function<bool(const Whole&)>& stillFails, std::chrono::steady_clock::time_point deadline) {
    for (std::size_t chunk = std::max<std::size_t>(1, size(whole) / 2); chunk > 0; chunk /= 2) {
        for (std::size_t start = 0; start < size(whole) && std::chrono::steady_clock::now() < deadline;) {
            Whole candidate = whole;
            drop(candidate, start, std::min(start + chunk, size(whole)));
            if (stillFails(candidate)) {
                whole = std::move(candidate);
            } else {
                start += chunk;
            }
        }
    }
}

// Drops steps, and then the parameters of each step that is left, while the same imbalance still shows.
std::vector<Step> shrink(std::vector<Step> steps, const std::string& key) {
    const auto stillFails = [&key](const std::vector<Step>& candidate) {
        const auto found = firstImbalance(candidate);
        return found && found->second.key == key;
    };
    // Most runs fail for what their last few steps did, and a short run is quick to try: the shortest tail first.
    for (std::size_t tail = 1; tail < steps.size(); tail *= 2) {
        const std::vector<Step> last(steps.end() - static_cast<std::ptrdiff_t>(tail), steps.end());
        if (stillFails(last)) {
            steps = last;
            break;
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    dropWhile<std::vector<Step>>(
        steps, [](const std::vector<Step>& all) { return all.size(); },
        [](std::vector<Step>& all, std::size_t from, std::size_t to) {
            all.erase(all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to));
        },
        stillFails, deadline);
    for (Step& step : steps) {
        dropWhile<Json>(
            step.params, [](const Json& params) { return params.members().size(); },
            [](Json& params, std::size_t from, std::size_t to) {
                std::vector<std::string> names;
                for (const auto& [name, value] : params.members()) names.push_back(name);
                for (std::size_t at = from; at < to; ++at) params.remove(names[at]);
            },
            [&](const Json& params) {
                const Json kept = std::exchange(step.params, params);
                const bool fails = stillFails(steps);
                step.params = kept;
                return fails;
            },
            deadline + std::chrono::minutes(2));
    }
    return steps;
}

// The books of scripts/soak: SOAK_SEED and SOAK_EVENTS make it another run, or a longer one.
TEST(Books, BalanceWhateverClientsSend) {
    const int seed = support::fromEnvironment("SOAK_SEED", 1);
    const int events = support::fromEnvironment("SOAK_EVENTS", 100);
    std::cout << "Books: SOAK_SEED=" << seed << " SOAK_EVENTS=" << events << std::endl;
    std::vector<Step> steps;
    std::optional<Imbalance> found;
    std::set<std::string> reached;
    std::set<std::string> carriedOut;
    {
        World world;
        Client client(static_cast<std::uint32_t>(seed), world);
        while (std::ssize(steps) < events && !found) {
            steps.push_back(client.next(world));
            found = world.take(steps.back());
            if (steps.back().kind == Step::Wait) continue;
            reached.insert(steps.back().pattern);
            if (world.lastReply()["status"].toBool()) carriedOut.insert(steps.back().pattern);
        }
        std::cout << "Books: " << steps.size() << " steps reached " << reached.size() << " of " << client.routes()
                  << " routes, and " << carriedOut.size() << " carried a command out" << std::endl;
    }
    if (!found) return;
    const std::vector<Step> shortest = shrink(steps, found->key);
    const auto shown = firstImbalance(shortest);
    ADD_FAILURE() << (shown ? shown->second.text : found->text) << "\nafter " << steps.size()
                  << " steps of SOAK_SEED=" << seed << "; the shortest run that shows it, of " << shortest.size()
                  << " steps:\n"
                  << lines(shortest);
}

// Runs that the books once did not balance after, as the test above printed them.
TEST(Books, RunsThatOnceBrokeTheBooksBalance) {
    const struct {
        const char* what;
        std::vector<std::string> run;
    } runs[] = {
        {"a stall of barns that the seller has on the map only",
         {R"(0 order/TradeCmd {"action":"sendTrade","dataid":0,"itemid":230002,"itemcnt":10,"price":1})"}},
        {"one request granted to three: the neighbour who asked, and two players who did not",
         {R"(2 GiftCmd {"action":"agreeRequest","itemId":100007,"date":1799999400,"uidList":[4004,100001,100002]})"}},
        {"the request of a neighbour granted",
         {R"(2 GiftCmd {"action":"agreeRequest","itemId":100007,"date":1799999400,"uidList":[4004]})"}},
        {"more of the peddler's time bought while his parcel waits",
         {R"(0 ExpressCommand {"method":"doActivate"})", R"(0 ExpressCommand {"method":"doSearch","itemId":320001})",
          R"(0 ExpressCommand {"method":"doBuy","itemIndex":1})",
          R"(0 ExpressCommand {"method":"doBuyTime","timeId":1})"}},
        {"a stall of ten of nothing, the item 0",
         {R"(0 order/TradeCmd {"fbBoxCount":10,"action":"buyFbTradeCell"})",
          R"(0 order/TradeCmd {"price":1,"itemcnt":10,"action":"sendTrade"})"}},
        {"a second box of the thanks letters over one not opened",
         {R"(2 order/OrderFinish {"itemindex":3})", R"(2 order/OrderFinish {"itemindex":"10"})",
          R"(2 ThanksLetterCmd {"giftIndex":3,"action":"exchangeGift"})",
          R"(2 ThanksLetterCmd {"giftIndex":3,"action":"exchangeGift"})"}},
        {"gift cards bought beyond the 40 that a player may hold",
         {R"(0 BuyItemCommand {"itemId":100036,"itemAccount":45})"}},
        {"a stall of gift cards bought by a player who holds 38",
         {R"(0 order/TradeCmd {"action":"sendTrade","dataid":0,"itemid":100036,"itemcnt":10,"price":1})",
          R"(1 order/TradeCmd {"action":"doTrade","frienduid":100001,"dataid":0,"itemid":100036,"itemcnt":10,"price":1})"}},
        {"the peddler sent off again while his parcel waits",
         {R"(0 ExpressCommand {"method":"doActivate"})", R"(0 ExpressCommand {"method":"doSearch","itemId":320001})",
          R"(0 ExpressCommand {"method":"doBuy","itemIndex":1})", "wait 7200",
          R"(0 ExpressCommand {"method":"doSearch","itemId":320002})",
          R"(0 ExpressCommand {"method":"doBuy","itemIndex":1})"}},
        {"a stored field bought from a stall",
         {R"(2 order/TradeCmd {"action":"sendTrade","dataid":0,"itemid":220001,"itemcnt":1,"price":1})",
          R"(0 order/TradeCmd {"action":"doTrade","frienduid":100003,"dataid":0,"itemid":220001,"itemcnt":1,"price":1})"}},
    };
    for (const auto& [what, run] : runs) {
        std::vector<Step> steps;
        for (const std::string& line : run) steps.push_back(Step::parse(line));
        const auto found = firstImbalance(steps);
        EXPECT_FALSE(found) << what << ": " << found->second.text;
    }
}

}  // namespace
}  // namespace server
