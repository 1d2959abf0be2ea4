#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Json.h"
#include "Ledger.h"

namespace server {

class GameData;

// The items that stand for an account's counters.
inline constexpr int kCash = 100020;
inline constexpr int kCoins = 100021;
inline constexpr int kExperience = 100022;
inline constexpr int kEnergy = 100034;
inline constexpr int kGiftCards = 100036;
inline constexpr int kCharm = 100037;

// The most that a player may hold of any one thing (the game keeps its counts in 32 bits), and the most objects that a
// farm may have, stored ones too.
inline constexpr std::int64_t kMostOfAKind = 2'000'000'000;
inline constexpr std::int64_t kMostObjects = 10'000;

// The built-in neighbour, everybody's first friend.
inline constexpr int kGuideGameuid = 3006;

// One player's saved game: a JSON document, and the rules that every feature needs for changing it. Wherever the game
// has a name for a value, the document uses it.
class Account {
public:
    Account(Json document, const GameData& data, std::int64_t now);

    int gameuid() const { return player()["gameuid"].toInt(); }
    const std::string& sample() const { return m_document["sample"].toText(); }  // "new", "grown", "3006" ...
    bool isNeighbour() const { return m_document["neighbour"].toBool(); }        // a farm that nobody plays
    const GameData& data() const { return m_data; }
    std::int64_t now() const { return m_now; }

    // A section of the document. A feature keeps its state in one of its own: account["orders"].
    Json& operator[](std::string_view section) { return m_document[section]; }
    const Json& operator[](std::string_view section) const { return m_document[section]; }
    const Json& document() const { return m_document; }

    // The values that a login sends as they are: "displayname", "seed_max", "energyTime" ...
    Json& player() { return m_document["player"]; }
    const Json& player() const { return m_document["player"]; }
    // Those of them that other players may see.
    Json profile() const;
    int level() const { return player()["level"].toInt(); }

    // Belongings, by item id: the counters above, goods and tickets in the package, and decorations and fields in
    // storage. Experience raises the level and pays its rewards. Nothing here refuses to take too much, of any kind:
    // what is taken beyond what the account holds is its debt (a count below 0, or for stored objects and whatever
    // else it cannot hold, a debt kept beside the document until the same is added), and a command that leaves any
    // account in debt is undone as a whole, so that a price need not be checked first. Amounts are worked out in 64
    // bits, and a change that would take a count beyond kMostOfAKind, or a farm beyond kMostObjects, is not made: it
    // becomes the account's `fault`, which undoes the command as a whole too.
    int count(int itemId) const;
    void add(int itemId, std::int64_t amount, Source source = Source::Game);
    void take(int itemId, std::int64_t amount, Source source = Source::Game) { add(itemId, -amount, source); }
    void addAll(std::string_view list, std::int64_t times = 1);  // "exp:15,coin:15,320001:2"
    void takeAll(std::string_view list) { addAll(list, -1); }
    void set(int itemId, std::int64_t amount) { add(itemId, amount - count(itemId)); }
    bool isInDebt() const { return shortOf().has_value(); }
    // An item of which the account holds less than none. Any id may be one, 0 too: a command may name no item.
    std::optional<int> shortOf() const;
    const std::string& fault() const { return m_fault; }  // empty while every count is in its range
    // A gain that the account did not keep, past a cap or of a kind that it keeps no count of, where that is the
    // player's loss: in a command that took the player's cash or coins, or of goods that left a stall, a box or
    // another player for it. What a cap keeps out of the game's free rewards, and of experience and charm, which the
    // game stops counting at their top, is dropped as in the game. A command that leaves one is refused as a whole,
    // as for a debt.
    std::optional<int> unkeptGain() const;

    // The books of what the account has been asked to change since it was opened: every add and take, every object
    // placed or removed, and what `enterMade` enters. The account's places keep goods apart from the counts (see
    // Ledger.h); what comes into being or comes to an end there is entered with `enterMade`, and what moves between
    // them and the counts is added or taken as a Source::Transfer.
    const std::vector<LedgerEntry>& ledger() const { return m_ledger; }
    void enterMade(int itemId, std::int64_t amount) {
        m_ledger.push_back({gameuid(), itemId, amount, Source::Game, true});
    }

    // The objects on the map, and those in storage. A reference to one stays good until it is removed.
    Json& objects() { return m_document["objects"]; }
    const Json& objects() const { return m_document["objects"]; }
    Json* object(int dataid) { return objects().find("dataid", dataid); }
    Json* objectOf(int itemId) { return objects().find("itemid", itemId); }  // the first of its kind
    const Json& recordOf(const Json& object) const;
    // Free of charge, empty, and ready for use. It gets `dataid` if that is free, and else the next one.
    Json& place(int itemId, int x, int y, int dataid = 0);
    void remove(int dataid);
    bool isStored(const Json& object) const;
    void setStored(Json& object, bool stored) const;
    // How many of a building (stored ones too) or of an animal the farm has.
    int owned(int itemId) const;
    std::map<std::int64_t, int> ownedOfEach() const;  // by item id, in one walk of the farm

    // Trees, rocks and parcels of land, by the dataids of their placed-garbage records.
    bool isCleared(int dataid) const;
    void clearGarbage(int dataid);

    // For shaping the account of a test.
    void setLevel(int level);  // with the least experience that it takes, and without the rewards
    void skipTutorial();
    void clearWilds();  // every tree and rock; the parcels stay locked

private:
    void riseInLevel();
    int nextDataid() const;
    Json& placeObject(int itemId, int x, int y, int dataid);

    void fail(int itemId);
    void change(int itemId, std::int64_t amount);  // what `add` does, without entering it in the books
    void takeStored(int itemId, std::int64_t amount);

    Json m_document;
    const GameData& m_data;
    std::int64_t m_now;
    std::string m_fault;
    std::map<int, std::int64_t> m_owed;  // by item id: taken of what the farm did not hold, where no count can show it
    std::map<int, std::int64_t> m_keptOut;  // by item id: gains that the account did not keep
    std::optional<int> m_transferKeptOut;   // goods from elsewhere that it did not keep
    bool m_hasPaid = false;                 // cash or coins were taken
    std::vector<LedgerEntry> m_ledger;
};

}  // namespace server
