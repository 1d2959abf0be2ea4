/*
 * Gives handlers their common tools: reading parameters, finding farms and objects, taking
 * payments, and the registry through which features hear of each other's deeds. A refusal is
 * merely recorded, and the handler runs on until it returns, so changes made before or after it
 * rely on the whole command being undone. Helpers that return null or false have already refused,
 * and their callers need only return.
 */
#include "Feature.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace server {
namespace {

std::vector<Handlers>& features() {
    // Local to the function, so that it exists as soon as the first Feature constant registers;
    // the order in which constants of different files are initialised is not fixed.
    static std::vector<Handlers> registered;
    return registered;
}

}  // namespace

GuestCall::GuestCall(Accounts& accounts, Json params)
    : params(std::move(params)),
      now(accounts.now()),
      data(accounts.state().data),
      chance(accounts.state().chance),
      accounts(accounts) {
    // `this->` matters: the plain name is the constructor's argument, which has been moved from.
    if (const std::optional<std::string> name = this->params.nameOfNonUtf8()) {
        refuse(fmt::format("the text of {} is not UTF-8", name->empty() ? "a parameter" : *name));
    }
}

void GuestCall::refuse(std::string reason) {
    // The first reason wins, as later ones are often just its consequences.
    if (m_refusal.empty()) m_refusal = std::move(reason);
}

const std::string& GuestCall::refusal() const {
    // A fault in any open account refuses the command too, even when no handler called `refuse`.
    return m_refusal.empty() ? accounts.fault() : m_refusal;
}

int GuestCall::amount(const Json& value, std::string_view name, std::int64_t least, std::int64_t most) {
    const std::optional<std::int64_t> whole = value.toWhole();
    // The bound of kMostOfAKind holds even if `most` is higher. The 0 given on refusal may lie
    // below `least`, so a caller must not count on the range.
    const bool fits = whole && *whole >= least && *whole <= most && std::abs(*whole) <= kMostOfAKind;
    if (fits) return static_cast<int>(*whole);
    refuse(fmt::format("{} must be a whole number from {} to {}", name, least, most));
    return 0;
}

Call::Call(Accounts& accounts, Account& account, Json params)
    : GuestCall(accounts, std::move(params)), account(account) {}

Json* Call::objectOn(Account& owner, std::string_view type, int dataid) {
    Json* found = owner.object(dataid);
    if (found && (type.empty() || owner.recordOf(*found)["type"].toText() == type)) return found;
    refuse(fmt::format("no {} has the dataid {}", type.empty() ? "object" : type, dataid));
    return nullptr;
}

Account* Call::other(std::string_view param) {
    if (number(param) == account.gameuid()) {
        refuse("that is the player's own farm");
        return nullptr;
    }
    // This may create a neighbour's farm, or open one that stays open until the command ends.
    Account* found = accounts.find(number(param));
    if (!found) refuse(fmt::format("no farm has the game uid {}", number(param)));
    return found;
}

Account* Call::victim(std::string_view param) {
    constexpr int kFirstStealingLevel = 5;
    Account* owner = other(param);
    if (!owner) return nullptr;
    const Json& friends = std::as_const(account)["friends"];
    const auto lists = [&](std::string_view list) {
        return std::ranges::count(friends[list], owner->gameuid(), &Json::toInt) > 0;
    };
    // Being on "gamefriendlist" rules a farm out even when it is on one of these lists as well.
    const bool isFriend = lists("lifefriendlist") || lists("fbfriendlist") || lists("gcfriendlist");
    if (account.level() < kFirstStealingLevel) {
        refuse(fmt::format("the player steals from level {}", kFirstStealingLevel));
    } else if (!isFriend || lists("gamefriendlist") || owner->gameuid() == kGuideGameuid) {
        refuse(fmt::format("the farm {} is none that the player may steal from", owner->gameuid()));
    } else {
        return owner;
    }
    return nullptr;
}

bool Call::isOpen(int itemId) {
    if (data.record(itemId)["unlock_level"].toInt() <= account.level()) return true;
    refuse(fmt::format("{} is not open yet at the player's level", itemId));
    return false;
}

void Call::report(const Deed& deed) {
    runHooks(&Handlers::onDeed, *this, deed);
}

void Call::payMaterials(std::string_view need) {
    std::int64_t price = 0;
    for (const auto& material : toRows(need, 2)) {
        const auto itemId = static_cast<int>(material[0]);
        // A negative need counts as 0, and so does a negative holding. With 5 needed, 2 held and a
        // cash_cost of 3, the 2 are taken and the price grows by 9.
        const std::int64_t needed = std::clamp<std::int64_t>(material[1], 0, kMostOfAKind);
        const std::int64_t held = std::clamp<std::int64_t>(account.count(itemId), 0, needed);
        account.take(itemId, held);
        // The sum stops one above kMostOfAKind, which keeps it from overflowing and is still a
        // price that `amount` refuses.
        price =
            std::min(price + (needed - held) * std::max(0, data.record(itemId)["cash_cost"].toInt()), kMostOfAKind + 1);
    }
    account.take(kCash, amount("points", price, price));
}

void Call::payToHurry(std::int64_t left, std::int64_t total, int fullPrice) {
    constexpr std::int64_t kClockSlack = 60;
    constexpr std::int64_t kFreeSeconds = 59;
    const auto priceOf = [&](std::int64_t seconds) {
        if (seconds <= 0 || total <= 0) return std::int64_t{0};
        // Rounds up, so a started unit of cash is paid in full. The seconds are bounded to keep
        // the product within 64 bits.
        return (std::max(0, fullPrice) * std::min(seconds, kMostOfAKind) + total - 1) / total;
    };
    // With 300 of 600 seconds left and a full price of 10, the offer may be from 4 (for 240
    // seconds) to 6 (for 360). Up to 119 seconds left, it may be 0.
    const std::int64_t least = left - kClockSlack <= kFreeSeconds ? 0 : priceOf(std::min(left - kClockSlack, total));
    const std::int64_t most = std::min(priceOf(left + kClockSlack), kMostOfAKind);
    account.take(kCash, amount("speed_cash", least, most));
}

Feature::Feature(Handlers handlers) {
    features().push_back(std::move(handlers));
}

const std::vector<Handlers>& Feature::all() {
    return features();
}

void switchOn(Json& login, std::string_view activity, std::int64_t value) {
    // Refers to the text that the next line replaces; that works because the new text is complete
    // before it is assigned. "a:1" becomes "a:1,b:2", and an empty text just "b:2".
    const std::string& others = login["openparams"].toText();
    login["openparams"] = fmt::format("{}{}{}:{}", others, others.empty() ? "" : ",", activity, value);
}

}  // namespace server
