#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Account.h"
#include "Chance.h"
#include "GameData.h"
#include "Store.h"

namespace server {

// What lasts from one command to the next.
struct ServerState {
    explicit ServerState(std::uint32_t seed) : chance(seed) {}

    GameData data;
    Store store;
    Chance chance;
    std::string sampleAccount;
    std::function<void(Account&)> shapeNewAccount;
    // Hears of each saved document that cannot be read, with its key and text, whenever a command meets it.
    std::function<void(const std::string& key, const std::string& text)> onDamage;
    // Hears the books of each request once its changes are kept.
    std::function<void(const Ledger& ledger)> onLedger;
};

// Everything that is saved, as one command sees it. What it changes is kept by `save`, or else forgotten.
class Accounts {
public:
    Accounts(ServerState& state, std::int64_t now) : m_state(state), m_now(now) {}

    // A neighbour's farm comes into being when it is first asked for. A saved one that cannot be read is none, and
    // is left as it is.
    Account* find(int gameuid);
    Account& create();
    std::vector<int> gameuids();  // of neighbours and players, ascending
    bool holdsPlayers();          // whether a player's account is saved

    // What this command met that is saved but cannot be read, in a few words; empty when nothing was.
    const std::string& damage() const { return m_damage; }

    // Who is behind an outside id. The kinds are "uid", "facebook" and "sns".
    Account* findBy(const std::string& kind, const std::string& id);
    void bind(const std::string& kind, const std::string& id, const Account& account);

    // The code of a player's latest login, apart from the account so that checking it is cheap; null before the first.
    Json& authcode(int gameuid) { return shared("authcode/" + std::to_string(gameuid)); }

    // Who logged in last.
    Account* findLastPlayer() { return find(shared("lastPlayer").toInt()); }
    void setLastPlayer(const Account& account) { shared("lastPlayer") = account.gameuid(); }

    // A document that belongs to no account, such as a ranking.
    Json& shared(const std::string& name);
    // A shared list of the players that something holds for, such as those who advertise, so that a command need not
    // open every farm of the store to find them; whoever changes what it holds keeps it up to date. A store from
    // before the list gets it once, from every farm: `entry` gives the entry of a game uid, or null for none.
    Json& roster(const std::string& name, const std::function<Json(int gameuid)>& entry);

    // Why the changes cannot be kept: the first `Account::fault` of the open accounts, or the empty text.
    const std::string& fault() const;
    // An open account that holds less than none of something (see Account::add), or null. The gateway refuses a
    // command that leaves one, whoever's it is.
    const Account* debtor() const;
    // An open account that did not keep a gain that it paid for (see Account::unkeptGain), or null.
    const Account* loser() const;

    // The books of every open account, for whoever checks that they balance (GameServer::onLedger).
    Ledger ledger() const;

    void save();
    ServerState& state() const { return m_state; }
    std::int64_t now() const { return m_now; }

private:
    Account& createFrom(const std::string& sample, int gameuid);
    void noteDamage(const std::string& key, const std::string& text);

    ServerState& m_state;
    std::int64_t m_now;
    std::map<int, Account> m_accounts;
    std::map<std::string, Json> m_shared;
    std::string m_damage;
};

}  // namespace server
