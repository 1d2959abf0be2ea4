/*
 * Opens accounts and shared documents when first asked for, keeps them in memory, and writes to
 * the store only in `save`. An account is looked for among the open ones, then in the store, then
 * among the samples. Pointers and references handed out lead into two maps that never erase and do
 * not move their entries, so they stay good while more farms are opened, for as long as the
 * Accounts object lives.
 */
#include "Accounts.h"

#include <algorithm>
#include <set>

#include "Feature.h"

namespace server {
namespace {

const std::string kAccountKey = "account/";
const std::string kSharedKey = "shared/";
constexpr int kFirstPlayer = 100001;  // neighbours have lower game uids

// What every feature takes for granted of an account; anything less is a damaged document.
bool isAccount(const Json& document, int gameuid) {
    return document.isObject() && document["player"].isObject() && document["player"]["gameuid"].toInt() == gameuid;
}

}  // namespace

Account* Accounts::find(int gameuid) {
    if (const auto open = m_accounts.find(gameuid); open != m_accounts.end()) return &open->second;

    const std::string name = std::to_string(gameuid);
    if (const auto text = m_state.store.read(kAccountKey + name)) {
        std::optional<Json> document = Json::parse(*text);
        if (!document || !isAccount(*document, gameuid)) {
            // Nothing is added to the open accounts, so `save` leaves the damaged text alone, and
            // a later `find` reads and reports it again.
            noteDamage(kAccountKey + name, *text);
            return nullptr;
        }
        return &m_accounts.try_emplace(gameuid, std::move(*document), m_state.data, m_now).first->second;
    }
    return m_state.data.hasSampleAccount(name) ? &createFrom(name, gameuid) : nullptr;
}

Account& Accounts::create() {
    const std::vector<int> taken = gameuids();
    // The list is ascending, so its last entry is the highest: with 100004 taken the new player is
    // 100005, and with neighbours alone it is 100001. The key of a damaged account counts as well,
    // so its number is not given away.
    Account& account = createFrom(m_state.sampleAccount, std::max(kFirstPlayer, taken.empty() ? 0 : taken.back() + 1));
    if (m_state.shapeNewAccount) m_state.shapeNewAccount(account);
    return account;
}

std::vector<int> Accounts::gameuids() {
    std::set<int> all;
    for (const int gameuid : m_state.data.neighbours()) all.insert(gameuid);
    // A neighbour may be in the samples, saved and open at once; the set keeps one of each and
    // sorts them.
    for (const std::string& name : m_state.store.keysAfter(kAccountKey)) all.insert(static_cast<int>(toNumber(name)));
    for (const auto& [gameuid, account] : m_accounts) all.insert(gameuid);
    return {all.begin(), all.end()};
}

bool Accounts::holdsPlayers() {
    // Looks at saved keys alone, so a player created by this command does not count before `save`.
    return std::ranges::any_of(m_state.store.keysAfter(kAccountKey),
                               [](const std::string& name) { return toNumber(name) >= kFirstPlayer; });
}

Account* Accounts::findBy(const std::string& kind, const std::string& id) {
    // Kind "uid" and id "7" are looked up as "uid/7". An unknown id leaves a null document behind
    // in memory, which `save` skips.
    const Json& owner = shared(kind + '/' + id);
    return id.empty() || owner.isNull() ? nullptr : find(owner.toInt());
}

void Accounts::bind(const std::string& kind, const std::string& id, const Account& account) {
    shared(kind + '/' + id) = account.gameuid();
}

Json& Accounts::shared(const std::string& name) {
    // The entry is made before the store is read, so a missing or unreadable document stays null
    // and is read, and its damage noted, once per Accounts object.
    const auto [place, isNew] = m_shared.try_emplace(name);
    if (!isNew) return place->second;
    if (const std::optional<std::string> text = m_state.store.read(kSharedKey + name)) {
        if (std::optional<Json> document = Json::parse(*text)) {
            place->second = std::move(*document);
        } else {
            noteDamage(kSharedKey + name, *text);
        }
    }
    return place->second;
}

Json& Accounts::roster(const std::string& name, const std::function<Json(int gameuid)>& entry) {
    Json& list = shared(name);
    if (list.isArray()) return list;
    // Built apart, as opening a farm may make a neighbour's, whose making must not find a list half built.
    Json built = Json::array();
    // The game uids are a copy, so `entry` may open or create farms during the loop.
    for (const int gameuid : gameuids()) {
        if (Json one = entry(gameuid); !one.isNull()) built.push(std::move(one));
    }
    return list = std::move(built);
}

const std::string& Accounts::fault() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    for (const auto& [gameuid, account] : m_accounts) {
        if (!account.fault().empty()) return account.fault();
    }
    return none;
}

Ledger Accounts::ledger() const {
    Ledger all;
    for (const auto& [gameuid, account] : m_accounts) {
        all.entries.insert(all.entries.end(), account.ledger().begin(), account.ledger().end());
        // Listed even when the account has no entries, so the reader knows which accounts were
        // open.
        all.accounts.push_back(gameuid);
    }
    return all;
}

const Account* Accounts::debtor() const {
    for (const auto& [gameuid, account] : m_accounts) {
        if (account.isInDebt()) return &account;
    }
    return nullptr;
}

const Account* Accounts::loser() const {
    for (const auto& [gameuid, account] : m_accounts) {
        if (account.unkeptGain()) return &account;
    }
    return nullptr;
}

void Accounts::save() {
    // Writes open accounts whether or not they changed, neighbours made by a mere look included.
    // It does not ask `fault`, `debtor` or `loser`; that is up to the caller.
    for (const auto& [gameuid, account] : m_accounts) {
        m_state.store.write(kAccountKey + std::to_string(gameuid), account.document().write());
    }
    for (const auto& [name, document] : m_shared) {
        if (!document.isNull()) m_state.store.write(kSharedKey + name, document.write());
    }
}

void Accounts::noteDamage(const std::string& key, const std::string& text) {
    // The first damage is kept for `damage`, while `onDamage` hears of each one.
    if (m_damage.empty()) m_damage = key + " is saved but cannot be read";
    if (m_state.onDamage) m_state.onDamage(key, text);
}

Account& Accounts::createFrom(const std::string& sample, int gameuid) {
    Json document = m_state.data.sampleAccount(sample, m_now);
    document["sample"] = sample;
    document["neighbour"] = gameuid < kFirstPlayer;
    document["player"]["gameuid"] = gameuid;
    // The account must be in the map before the hooks run: a hook that looks up this game uid then
    // gets this account, where it would otherwise start making it again.
    Account& account = m_accounts.try_emplace(gameuid, std::move(document), m_state.data, m_now).first->second;

    Call call(*this, account);
    runHooks(&Handlers::onCreate, call);
    return account;
}

}  // namespace server
