#include "Feature.h"

#include <fmt/core.h>

#include <utility>

namespace server {
namespace {

std::vector<Handlers>& features() {
    static std::vector<Handlers> registered;
    return registered;
}

}  // namespace

GuestCall::GuestCall(Accounts& accounts, Json params)
    : params(std::move(params)),
      now(accounts.now()),
      data(accounts.state().data),
      chance(accounts.state().chance),
      accounts(accounts) {}

void GuestCall::refuse(std::string reason) {
    if (m_refusal.empty()) m_refusal = std::move(reason);
}

Call::Call(Accounts& accounts, Account& account, Json params)
    : GuestCall(accounts, std::move(params)), account(account) {}

Json* Call::objectOn(Account& owner, std::string_view type) {
    Json* found = owner.object(number("dataid"));
    if (found && (type.empty() || owner.recordOf(*found)["type"].toText() == type)) return found;
    refuse(fmt::format("no {} has the dataid {}", type.empty() ? "object" : type, number("dataid")));
    return nullptr;
}

Account* Call::other(std::string_view param) {
    Account* found = accounts.find(number(param));
    if (!found) refuse(fmt::format("no farm has the game uid {}", number(param)));
    return found;
}

void Call::report(const Deed& deed) {
    runHooks(&Handlers::onDeed, *this, deed);
}

Feature::Feature(Handlers handlers) {
    features().push_back(std::move(handlers));
}

const std::vector<Handlers>& Feature::all() {
    return features();
}

void switchOn(Json& login, std::string_view activity, std::int64_t value) {
    const std::string& others = login["openparams"].toText();
    login["openparams"] = fmt::format("{}{}{}:{}", others, others.empty() ? "" : ",", activity, value);
}

}  // namespace server
