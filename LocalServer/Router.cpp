/*
 * Picks the registered route that fits a request best. Each lookup gives bestRoute a way to score
 * one kind of route, and the highest score over all features wins: the number of conditions met
 * for commands, the length of the matching prefix for pages. Without a match the lookup gives
 * null.
 */
#include "Router.h"

#include <set>

namespace server {
namespace {

// Below every real score, so that a plain match, which scores 0, still beats it.
constexpr int kNoMatch = -1;

// How many conditions the pattern has, if the command meets them all.
int closeness(std::string_view pattern, std::string_view name, const Json& params) {
    const std::size_t mark = pattern.find('?');
    if (pattern.substr(0, mark) != name) return kNoMatch;
    if (mark == std::string_view::npos) return 0;

    const std::vector<std::string> conditions = split(pattern.substr(mark + 1), '&');
    for (const std::string& condition : conditions) {
        const std::size_t equals = condition.find('=');
        if (params[condition.substr(0, equals)].toText() != condition.substr(equals + 1)) return kNoMatch;
    }
    // "buy?kind=2&count=1" scores 2 and so goes before a plain "buy", which scores 0.
    return static_cast<int>(conditions.size());
}

template <class Kind, class Score>
const Route<Kind>* bestRoute(std::vector<Route<Kind>> Handlers::*routes, Score score) {
    const Route<Kind>* best = nullptr;
    int bestScore = kNoMatch;
    for (const Handlers& feature : Feature::all()) {
        for (const Route<Kind>& route : feature.*routes) {
            // Strictly greater, so among equal scores the route that comes first in Feature::all()
            // stays.
            if (const int current = score(route.pattern); current > bestScore) {
                best = &route;
                bestScore = current;
            }
        }
    }
    return best;
}

}  // namespace

const Route<Call>* findCommand(std::string_view name, const Json& params) {
    return bestRoute(&Handlers::commands, [&](std::string_view pattern) { return closeness(pattern, name, params); });
}

const Route<GuestCall>* findGuestCommand(std::string_view name, const Json& params) {
    return bestRoute(&Handlers::guestCommands,
                     [&](std::string_view pattern) { return closeness(pattern, name, params); });
}

const Route<PageCall>* findPage(std::string_view path) {
    return bestRoute(&Handlers::pages, [path](std::string_view pattern) {
        // "/a/b" prefers the pattern "/a/b" to "/a", but a prefix need not end at a slash: "/a"
        // takes "/ab" too.
        return path.starts_with(pattern) ? static_cast<int>(pattern.size()) : kNoMatch;
    });
}

Patterns allPatterns() {
    Patterns all;
    for (const Handlers& feature : Feature::all()) {
        for (const auto& route : feature.commands) all.commands.push_back(route.pattern);
        for (const auto& route : feature.guestCommands) all.guestCommands.push_back(route.pattern);
        for (const auto& route : feature.pages) all.pages.push_back(route.pattern);
    }
    return all;
}

std::string contestedPattern() {
    // One set serves all three kinds, so a command and a page with the same pattern contest it.
    // Patterns compare as whole texts: the same conditions in another order count as different.
    std::set<std::string_view> seen;
    std::string contested;
    const auto check = [&](const auto& routes) {
        for (const auto& route : routes) {
            if (!seen.insert(route.pattern).second) contested = route.pattern;
        }
    };
    for (const Handlers& feature : Feature::all()) {
        check(feature.commands);
        check(feature.guestCommands);
        check(feature.pages);
    }
    return contested;
}

}  // namespace server
