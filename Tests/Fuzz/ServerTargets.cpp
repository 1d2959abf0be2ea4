// The local server's requests.

#include <filesystem>

#include "Core/Files.h"
#include "Fuzz/FuzzTarget.h"
#include "Gateway.h"
#include "Router.h"
#include "Signature.h"
#include "Support/Folders.h"
#include "Support/WireClient.h"

namespace fuzz {
namespace {

using namespace server;

// Both the login in the constructor and the start of each run use this time, so an input begins at
// the moment its player logged in.
constexpr std::int64_t kStartTime = 1'800'000'000;

// An input is a script for a veteran who has logged in. Each line is one of:
//     building/Buy {"itemid":230055}    a command, which is then signed
//     wait 3600                         seconds
//     /stat/log a=1&b=%20               a path and a body, sent over HTTP as they are
class Requests : public Target {
public:
    // Logs the veteran in once and keeps a copy of the store, so that run() can put the farm back
    // without paying for a login. The site is a server apart, used only for the lines that start
    // with a slash.
    Requests() {
        m_site.start();
        m_state.data.load(support::contentFolder());
        m_state.sampleAccount = "veteran";
        m_state.store.open("");
        Gateway gateway(m_state, ServerConfig().requestsPerLogin);
        // This first call is made while m_login is still empty, so its request names no account;
        // later ones take the gameuid and the authcode from the reply stored here.
        m_login = call(gateway, "LoginNew", Json::object(), kStartTime)["data"];
        for (const std::string& key : m_state.store.keysAfter("")) m_saved[key] = m_state.store.read(key).value();
    }

    Texts seeds() override {
        return {
            "building/Buy {\"itemid\":230055,\"iso_x\":4,\"iso_y\":6}\nwait 90000\nLoadGame {}",
            "/stat/log?a=%41+b c=1&d=%zz\n/gateway {\"data\":[{\"commandName\":\"LoginNew\",\"params\":[{}]}]}",
        };
    }

    // Puts the state back to just after the login, then plays the lines in order against one
    // gateway and one clock. The answers to the lines are ignored, since a refusal is a fine
    // answer; only the login at the end has to succeed.
    void run(const std::string& input) override {
        constexpr std::int64_t kLongestWait = 400 * 86400;
        // The generator is destroyed and built anew in the same place, so draws made by one input
        // don't shift those of the next. Nothing may use it between these two lines.
        std::destroy_at(&m_state.chance);  // it cannot be assigned
        std::construct_at(&m_state.chance, 1);
        m_state.store.open("");
        for (const auto& [key, value] : m_saved) m_state.store.write(key, value);
        Gateway gateway(m_state, ServerConfig().requestsPerLogin);
        std::int64_t now = kStartTime;

        for (const std::string& line : split(input, '\n')) {
            const auto [name, rest] = splitAtBlank(line);
            if (name == "wait") {
                // The lower bound keeps the clock from running backwards, and the upper one limits
                // a single line to 400 days, though several waits add up. "wait 90000" moves the
                // clock on by 25 hours, "wait -5" not at all.
                now += std::clamp<std::int64_t>(toNumber(rest), 0, kLongestWait);
            } else if (name.starts_with('/')) {
                // The body comes first and the path second. This goes to the site and not to
                // m_state, so neither the waits of the script nor the farm checked at the end are
                // touched by it.
                support::WireClient(m_site).post(rest, name);
            } else if (const std::optional<Json> params = Json::parse(rest)) {
                // A line whose rest is not JSON is passed over, so a broken line doesn't spoil the
                // script around it.
                call(gateway, name, *params, now);
            }
        }
        // Whatever was asked, the farm must still open.
        if (!call(gateway, "LoginNew", Json::object(), now)["status"].toBool()) std::abort();
    }

    // A command that has a handler, with values for most of the names that the handler's file mentions.
    std::string inventLine(Dice& dice) override {
        // Put off until a line is wanted, so that running given inputs never reads the handlers'
        // sources.
        if (m_routes.empty()) study();
        if (dice.chance(5)) return "wait " + oddNumber(dice);
        const auto& [pattern, names] = dice.pick(m_routes);

        // A dataid is there from the start, even if the handler's file never mentions it; the loop
        // may still replace it.
        Json params = {{"dataid", dice.pick(m_valuesByName["dataid"])}};
        for (const std::string& name : names) {
            if (dice.chance(75)) params[name] = inventValue(name, dice);
        }
        // A pattern can carry conditions: "Name?type=2" stands for the command Name with "type"
        // set to "2". They are set after the invented values, because a random "type" would lead
        // to another handler.
        const Texts parts = split(pattern, '?');
        for (const std::string& condition : split(parts.size() > 1 ? parts[1] : "", '&')) {
            params[split(condition, '=')[0]] = split(condition, '=')[1];
        }
        if (!pattern.starts_with('/')) return parts[0] + ' ' + params.write();

        // {"a":1,"b":2} becomes "a=1&b=2&". The values are not escaped, so one with an ampersand
        // splits into further fields. The path keeps its whole pattern, conditions included.
        std::string form;
        for (const auto& [name, value] : params.members()) form += name + '=' + value.toText() + '&';
        return pattern + ' ' + form;
    }

private:
    // Sends a single command through the gateway as a signed request and returns its entry of the
    // response, so callers look at "status" or "data" directly.
    Json call(Gateway& gateway, const std::string& name, const Json& params, std::int64_t now) {
        const Json& login = m_login["login"];
        // A line may repeat itself, and its "time" tells the copies apart as it would in the game.
        Json request = {{"gameuid", login["gameuid"]},
                        {"uid", "device"},
                        {"authcode", login["authcode"]},
                        {"time", ++m_requestCount}};
        request["data"].push({{"commandName", name}, {"params", Json::array({params})}});
        // The key is made from the request as it reads after being written and parsed, which is
        // the form the gateway gets. It has to come after the data is pushed and before the
        // envelope is written, or it would not cover the command or would not be sent.
        request["authkey"] =
            authkeyOf(Json::parse(request.write()).value_or(Json()), m_state.data.setting("request_signing_text"));
        const Envelope envelope(request.write());
        return gateway.answer(envelope, now)["response"].at(0);
    }

    // Learns the parameters' names from the handlers' sources, and likely values from the login's reply.
    void study() {
        // Keeps texts such as "itemid" and drops those such as "building/Buy" or "a, b", which are
        // commands, paths or messages rather than parameters.
        const auto isName = [](const std::string& text) {
            return !text.empty() && text.find_first_of(" /?:.{,<") == std::string::npos;
        };
        for (const auto& file : std::filesystem::directory_iterator(support::sourceFolder() + "LocalServer/Features")) {
            const Texts quoted = quotedIn(engine::files::read(file.path().string()).value());
            Texts names;
            std::ranges::copy_if(quoted, back_inserter(names), isName);
            for (const std::string& text : quoted) {
                // All patterns of one source file share all the names found in it, as nothing
                // tells which handler reads which name.
                if (isPattern(text)) m_routes[text] = names;
            }
        }
        noteValues("", m_login);
    }

    // Asks the registered features themselves, so a quoted text counts only if it equals a
    // command, guest command or page in full.
    static bool isPattern(const std::string& text) {
        const auto holds = [&text](const auto& routes) {
            return std::ranges::any_of(routes, [&text](const auto& route) { return route.pattern == text; });
        };
        return std::ranges::any_of(Feature::all(), [&holds](const Handlers& feature) {
            return holds(feature.commands) || holds(feature.guestCommands) || holds(feature.pages);
        });
    }

    // The elements of a list are filed under the list's own name: {"ids":[7,8]} gives "ids" the
    // values 7 and 8. Repeats are kept, so a frequent value is picked more often.
    void noteValues(const std::string& name, const Json& value) {
        if (!value.toText().empty()) m_valuesByName[name].push_back(value);
        for (const Json& element : value) noteValues(name, element);
        for (const Json::Member& member : value.members()) noteValues(member.name, member.value);
    }

    // The cases are tried in turn, and each chance applies to what the earlier ones left. A name
    // noted from the login gets an odd value in 20 of 100 cases and a noted one in 64; the rest
    // goes on to the guesses below.
    Json inventValue(const std::string& name, Dice& dice) {
        const char* const kIds[] = {"id", "itemid", "dataid"};
        if (dice.chance(20)) return Json::parse(oddValue(dice)).value();
        // The test for the name comes before the lookup, which would otherwise add an empty list
        // with nothing to pick from.
        if (dice.chance(80) && m_valuesByName.contains(name)) return dice.pick(m_valuesByName[name]);
        if (dice.chance(80) && name.ends_with("id") && name.find("uid") != std::string::npos) {
            // Read from the state as it is now, so the ids belong to accounts that the store
            // holds.
            return dice.pick(Accounts(m_state, kStartTime).gameuids());
        }
        if (dice.chance(50)) return dice.below(4);
        const Json id = dice.pick(m_valuesByName[dice.pick(kIds)]);
        // Sometimes an id is joined to a number, as in "230055:3", for handlers that take such
        // pairs.
        return dice.chance(70) ? id : Json(id.toText() + ':' + oddNumber(dice));
    }

    GameServer m_site{{.contentDir = support::contentFolder()}};
    ServerState m_state{1};
    Json m_login;
    // Filled once after the login and only read afterwards; each run writes it back into the
    // store.
    std::map<std::string, std::string> m_saved;
    int m_requestCount = 0;

    std::map<std::string, Texts> m_routes;  // the names that go with each pattern
    std::map<std::string, std::vector<Json>> m_valuesByName;
};

}  // namespace

Targets serverTargets() {
    return {{"server", create<Requests>}};
}

}  // namespace fuzz
