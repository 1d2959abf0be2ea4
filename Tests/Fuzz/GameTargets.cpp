// What reaches the running game. An input is a script, and each has a game and a server of its own.

#include <fmt/core.h>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Core/Files.h"
#include "Ext/NativeEntry.h"
#include "Fuzz/FuzzTarget.h"
#include "GameServer.h"
#include "JavaSide.h"
#include "Support/Folders.h"
#include "Support/RandomPlayer.h"
#include "Support/WireClient.h"
#include "View/Layer/QVGameScene.h"

namespace fuzz {
namespace {

using namespace Tolvane;
using server::Json;
using support::GameDriver;

constexpr int kSecond = GameDriver::kFramesPerSecond;

// Unlike the driver's own wait, this one takes a game that stays out for an answer.
bool reachesFarm(GameDriver& game) {
    for (int frame = 0; frame < 5 * kSecond; ++frame) {
        const QVGameScene* scene = QVGameScene::existing();
        if (scene && scene->isRunning()) return true;
        game.step();
    }
    return false;
}

// The first line names a sample farm, and the seed of the player who then plays a little. Every other line changes
// the reply to the login: "loadgame/buildings/3/itemid 7" sets a value, and a path alone drops it.
class LoginReply : public Target {
public:
    Texts seeds() override {
        return {
            "new 1",
            "grown 2\nlogin/displayname\nloadgame/package []",
            "veteran 3\nloadgame/buildings/0/iso_x \"x\"\nloadgame/pets/0/iso_x 2147483647\nloadgame/zoos/0/iso_y "
            "2147483647",
            // Times at the ends of the range, which a sum with the clock overflowed.
            "grown 4\nloadgame/trainOrderStart -2147483648\nlogin/createtime -2147483648\nlogin/energyTime "
            "-2147483648\nlogin/visit_energy 2147483647",
            // The stars of a home, added up.
            "grown 2\nloadgame/achievementlist/9/status \"1,2147483647,1\"",
        };
    }

    void run(const std::string& input) override {
        const Texts lines = splitText(input, '\n');
        if (lines.empty()) return;
        const auto [farm, seed] = splitAtBlank(lines.front());
        if (farm != "new" && farm != "grown" && farm != "veteran") return;

        GameDriver game;
        ignoreLog();
        game.prepare({.farm = farm});
        const auto rewrite = [changes = Texts(lines.begin() + 1, lines.end())](Json& reply) {
            for (const std::string& line : changes) change((*reply["response"].begin())["data"], line);
        };
        game.server().inject(
            {.kind = server::Fault::Kind::RewriteReply, .command = "LoginNew", .times = 99, .rewrite = rewrite});
        game.launch();
        if (reachesFarm(game)) play(game, toInt(seed));
    }

    std::string inventLine(Dice& dice) override {
        if (m_sample.isNull()) m_sample = sampleReply();
        std::string path;
        const Json* value = &m_sample;
        while (!value->empty() && (path.size() < sizeof "loadgame/" || dice.chance(85))) {
            const int index = dice.below(std::ssize(*value));
            const auto member = std::next(value->members().begin(), value->isObject() ? index : 0);
            path += (path.empty() ? "" : "/") + (value->isObject() ? member->name : std::to_string(index));
            value = value->isObject() ? &member->value : &value->at(index);
        }
        if (dice.chance(15)) return path;
        const bool isList = value->toText().find_first_of(",:") != std::string::npos;
        return path + ' ' + (isList && dice.chance(70) ? withOddNumber(value->write(), dice) : oddValue(dice));
    }

private:
    static void change(Json& reply, const std::string& line) {
        const auto [path, written] = splitAtBlank(line);
        Json* value = &reply;
        for (const std::string& step : splitText(path, '/')) {
            const bool isList = value->isArray() && !value->empty();
            value = isList ? &*std::next(value->begin(), static_cast<unsigned>(toInt(step)) % value->size())
                           : &(*value)[step];
        }
        *value = Json::parse(written).value_or(Json());
    }

    // A later login builds the farm in another way than the first.
    static void play(GameDriver& game, int seed) {
        constexpr int kEvents = 6;
        game.step(kSecond + 5);
        QVGameController::shared()->relogin(true);
        game.step(kSecond / 2);
        support::RandomPlayer player(game, seed);
        for (int event = 0; event < kEvents; ++event) player.act();
    }

    static Json sampleReply() {
        server::GameServer server({.contentDir = support::contentFolder(), .sampleAccount = "veteran"});
        server.start();
        return support::WireClient(server).logIn();
    }

    Json m_sample;
};

// The texts of a message from Java; a missing one is empty.
struct Fields {
    std::string operator[](std::size_t index) const { return index < texts.size() ? texts[index] : ""; }
    std::vector<native::Friend> friends() const {
        std::vector<native::Friend> all;
        for (std::size_t i = 0; i < texts.size(); i += 4) {
            all.push_back({texts[i], (*this)[i + 1], (*this)[i + 2], (*this)[i + 3]});
        }
        return all;
    }

    Texts texts;
};

struct Message {
    const char* name;
    Texts examples;
    void (*deliver)(const Fields&);
};

const Message kMessages[] = {
    {"post", {"MFBLoginSuccess"}, [](const Fields& f) { native::postNotification(f[0]); }},
    {"channel",
     {"LOGIN|u7", "LOGIN|u7:token-7", "LOGIN|FAIL", "RELOGIN|token-8", "SWITCHACCOUNT|u8", "LOGOUT|OK", "PAY|cash_1",
      "PAY|coin_2", "PAY|points:10", "PAY|coin:500", "UPAY|points:10:77"},
     [](const Fields& f) { native::channelMessage(f[0], f[1]); }},
    {"pay",
     {R"(1|cash_1|google|USD|{"orderId":"1","productId":"cash_1"}|signed)", "2|coin_1|pay_self"},
     [](const Fields& f) {
         native::paySuccess({f[0], f[1], f[2], f[3], f[4], f[5]});
     }},
    {"fortumo", {"2|1,2,3,4,5"}, [](const Fields& f) { native::fortumoPaySuccess(toInt(f[0]), f[1]); }},
    {"fbLogin", {"1", "0"}, [](const Fields& f) { native::facebookLoginChanged(toBool(f[0])); }},
    {"fbUser", {"4011"}, [](const Fields& f) { native::facebookUserId(f[0]); }},
    {"fbShared", {"1", "0"}, [](const Fields& f) { native::facebookShared(toBool(f[0])); }},
    {"fbRequest", {"1", "0"}, [](const Fields& f) { native::facebookRequestResult(toInt(f[0])); }},
    {"fbFeed", {"level|1"}, [](const Fields& f) { native::facebookFeedResult(f[0], toInt(f[1])); }},
    {"fbProfile", {"5|Ann||9"}, [](const Fields& f) { native::facebookProfileAndFriends(f[0], f[1], f.friends()); }},
    {"fbFriends", {"5|Ann||9|6|Bo||1"}, [](const Fields& f) { native::facebookFriends(f.friends()); }},
    {"friends", {"5|Ann||9|6|Bo||1"}, [](const Fields& f) { native::channelFriends(f.friends()); }},
    {"gpLogin", {"1", "0"}, [](const Fields& f) { native::googlePlusLoginChanged(toBool(f[0])); }},
    {"gpUser", {"77"}, [](const Fields& f) { native::googlePlusUserId(f[0]); }},
    {"pause", {""}, [](const Fields&) { native::pause(); }},
    {"resume", {""}, [](const Fields&) { native::resume(); }},
};

// The first line picks the store channel, and says for how many frames the app has run. Every other line is a message
// that nobody asked for: "channel PAY|cash_1".
class JavaMessages : public Target {
public:
    Texts seeds() override {
        std::string everything;
        for (const Message& message : kMessages)
            everything += fmt::format("\n{} {}", message.name, message.examples[0]);
        return {
            "0 90" + everything,
            "6 0" + everything,
        };
    }

    void run(const std::string& input) override {
        constexpr int kFramesApart = 3;
        const Texts lines = splitText(input, '\n');
        if (lines.empty()) return;
        const auto [channel, frames] = splitAtBlank(lines.front());
        const Texts channels = host::channelNames();

        GameDriver game;
        ignoreLog();
        game.prepare({.farm = "new",
                      .edit = &server::Account::skipTutorial,
                      .channel = channels[static_cast<unsigned>(toInt(channel)) % channels.size()]});
        game.launch();
        game.step(std::min(toInt(frames), 3 * kSecond));
        for (const std::string& line : lines) {
            const auto [name, fields] = splitAtBlank(line);
            const Message* message = std::ranges::find(kMessages, name, &Message::name);
            if (message != std::end(kMessages)) message->deliver({splitText(fields, '|')});
            game.step(kFramesApart);
        }
        game.step(kSecond);
    }

    std::string inventLine(Dice& dice) override {
        if (m_notifications.empty()) {
            m_notifications = quotedIn(files::read(support::sourceFolder() + "Classes/Ext/Notifications.h").value());
        }
        if (dice.chance(30)) return "post " + dice.pick(m_notifications);
        const Message& message = dice.chance(30) ? kMessages[1] : dice.pick(kMessages);
        std::string fields;
        for (const std::string& field : splitText(dice.pick(message.examples), '|')) {
            fields += dice.chance(60) ? field : dice.chance(50) ? withOddNumber(field, dice) : oddValue(dice);
            fields += '|';
        }
        return fmt::format("{} {}", message.name, fields);
    }

private:
    Texts m_notifications;
};

}  // namespace

Targets gameTargets() {
    return {{"login", create<LoginReply>}, {"java", create<JavaMessages>}};
}

}  // namespace fuzz
