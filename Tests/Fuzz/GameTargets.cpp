// What reaches the running game. An input is a script; for the slow targets each has a game and a server of its own.

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <optional>
#include <variant>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Core/Clock.h"
#include "Core/Files.h"
#include "Core/Random.h"
#include "Core/UserDefaults.h"
#include "Database/QVDatabaseDefault.h"
#include "Database/Records.h"
#include "Database/SharedRecords.h"
#include "Ext/NativeEntry.h"
#include "Fuzz/FuzzTarget.h"
#include "GameServer.h"
#include "JavaSide.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/Commands.h"
#include "Net/QVNetCommand.h"
#include "Net/WireFormat.h"
#include "Phone.h"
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

// The moment at which the sample replies are made and read, as a scenario starts by default.
constexpr std::int64_t kNow = 1748865600;

constexpr const char* kFarms[] = {"new", "grown", "veteran"};

// The whole reply of the server to the login of a new player made from that sample account, made once a process.
const Json& sampleReply(const std::string& farm) {
    static const std::map<std::string, Json> replies = [] {
        server::GameServer server({.contentDir = support::contentFolder(), .clock = [] { return kNow; }});
        server.start();
        std::map<std::string, Json> made;
        for (const std::string sample : kFarms) {
            server.setSampleAccount(sample);
            support::WireClient client(server, "device-" + sample);
            made[sample] = client.post(client.signedBody({{Command::kLogin, Json::object()}})).json();
        }
        return made;
    }();
    return replies.at(farm);
}

// What the game reads of the reply: the "data" of its first entry.
Json& loginData(Json& reply) {
    return (*reply["response"].begin())["data"];
}

// "loadgame/buildings/3/itemid 7" sets a value, and a path alone drops it. A number steps into a list, whatever its
// length.
void change(Json& data, const std::string& line) {
    const auto [path, written] = splitAtBlank(line);
    Json* value = &data;
    for (const std::string& step : splitText(path, '/')) {
        const bool isList = value->isArray() && !value->empty();
        value =
            isList ? &*std::next(value->begin(), static_cast<unsigned>(toInt(step)) % value->size()) : &(*value)[step];
    }
    *value = Json::parse(written).value_or(Json());
}

// A change to a value of the richest sample's reply, or of what lies inside it.
std::string inventChange(Dice& dice) {
    static const Json sample = [] {
        Json reply = sampleReply("veteran");
        return loginData(reply);
    }();
    std::string path;
    const Json* value = &sample;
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

// An input of the two login targets: its first line names a sample farm and a seed, every other line is a change.
struct LoginScript {
    static std::optional<LoginScript> read(const std::string& input) {
        const Texts lines = splitText(input, '\n');
        if (lines.empty()) return std::nullopt;
        const auto [farm, seed] = splitAtBlank(lines.front());
        if (std::find(std::begin(kFarms), std::end(kFarms), farm) == std::end(kFarms)) return std::nullopt;
        return LoginScript{farm, toInt(seed), Texts(lines.begin() + 1, lines.end())};
    }

    void applyTo(Json& reply) const {
        for (const std::string& line : changes) change(loginData(reply), line);
    }

    std::string farm;
    int seed = 0;
    Texts changes;
};

// The first line names a sample farm, and the seed of the player who then plays a little. Every other line changes
// the reply to the login.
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
        const std::optional<LoginScript> script = LoginScript::read(input);
        if (!script) return;

        GameDriver game;
        ignoreLog();
        game.prepare({.farm = script->farm});
        game.server().inject({.kind = server::Fault::Kind::RewriteReply,
                              .command = Command::kLogin,
                              .times = 99,
                              .rewrite = [&script](Json& reply) { script->applyTo(reply); }});
        game.launch();
        if (reachesFarm(game)) play(game, script->seed);
    }

    std::string inventLine(Dice& dice) override { return inventChange(dice); }

private:
    // A later login builds the farm in another way than the first.
    static void play(GameDriver& game, int seed) {
        constexpr int kEvents = 6;
        game.step(kSecond + 5);
        QVGameController::shared()->relogin(true);
        game.step(kSecond / 2);
        support::RandomPlayer player(game, seed);
        for (int event = 0; event < kEvents; ++event) player.act();
    }
};

// Says nothing, as no player is there.
struct NoDesktop : host::Desktop {
    bool openInBrowser(const std::string&) override { return false; }
    std::string clipboard() override { return ""; }
    void setClipboard(const std::string&) override {}
    void showNotice(const std::string&) override {}
    void warn(const std::string&) override {}
};

std::string describe(const engine::JavaValue& value) {
    return std::visit(
        []<class T>(const T& alternative) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "void";
            } else if constexpr (std::is_same_v<T, engine::JavaBeanList>) {
                return fmt::format("{} beans", alternative.rows.size());
            } else if constexpr (std::is_same_v<T, std::string>) {
                return '"' + alternative + '"';
            } else {
                return fmt::format("{}", alternative);
            }
        },
        value);
}

// The same input as the login target's, read as the loading scene reads the reply: into the game's model, the
// player, the session, the farm's records and what the reply switches on. No server, window, OpenGL, sound or frame
// is there. Putting the farm on the map is the game scene's work, which the login target covers.
class LoginModel : public Target {
public:
    LoginModel() {
        ignoreLog();
        // Making the item database's records afresh would take more than the rest of an input. They are only read.
        shareDatabaseRecords(true);
        // A gateway of its own keeps the phone from starting a server; what the game sends finds a closed port.
        m_phone.emplace(host::PhoneConfig{.contentDir = support::contentFolder(),
                                          .dataDir = m_folder.path(),
                                          .gateway = "http://127.0.0.1:9/gateway"},
                        m_desktop);
        if (!m_phone->switchOn()) std::abort();
        m_phone->java().methods.setListener([this](const engine::JavaCall& call) {
            m_outcome += call.method;
            for (const engine::JavaValue& argument : call.arguments) m_outcome += ' ' + describe(argument);
            m_outcome += '\n';
        });
    }
    ~LoginModel() override {
        m_phone->killApp();
        shareDatabaseRecords(false);
        engine::Java::setBackend(nullptr);
        setLogSink({});
    }

    Texts seeds() override {
        Texts seeds = LoginReply().seeds();
        seeds.insert(seeds.end(), {
                                      "grown 5\nerror \"badversion\"",
                                      "new 6\nlogin",
                                      "veteran 7\nloadgame",
                                      "grown 8\nloadgame/mailbox/trade {\"0\":{\"itemcnt\":-1}}\nlogin/verInfo 3",
                                  });
        return seeds;
    }

    void run(const std::string& input) override {
        m_outcome.clear();
        const std::optional<LoginScript> script = LoginScript::read(input);
        if (!script) return;
        Json reply = sampleReply(script->farm);
        script->applyTo(reply);

        // Each input has a new installation, whose settings are empty; files::write() would wait for the disk.
        std::ofstream(files::writablePath() + UserDefaults::kFileName) << "{}";
        Clock::setSource([] { return kNow * 1000; });
        Random::seed(static_cast<std::uint32_t>(script->seed));
        native::setUp(kWidth, kHeight);
        read(reply.write());
        m_outcome += summary();
        // As the app ends: the director goes, and every singleton with it; the item database's records stay.
        m_phone->killApp();
    }

    std::string inventLine(Dice& dice) override { return inventChange(dice); }

    std::string outcome() const override { return m_outcome; }

private:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    // As the network controller hands the reply to the login command, whose success is the loading scene's.
    void read(const std::string& body) {
        const RefPtr<Dictionary> reply = WireFormat::read(body);
        if (!reply) return;
        const RefPtr<QVNetCommand> login = QVNetCommand::create(Command::kLogin);
        login->setSuccessCallback(Callback::create([this](Ref* result) {
            const char* failure = QVGameController::shared()->readFirstLogin(
                Dictionary::orEmpty(static_cast<QVNetResult*>(result)->getResultData()));
            m_outcome += fmt::format("failure {}\n", failure ? failure : "none");
        }));
        login->setErrCode(reply->intValue("errorCode"));
        login->doHandleRecieve(*reply);
    }

    // What the model holds afterwards, in short.
    static std::string summary() {
        const QVPlayer& player = *activePlayer();
        std::string text =
            fmt::format("player {} {} level {} exp {} coin {} cash {} energy {}\n", player.uid, player.displayname,
                        player.level, player.exp, player.coin, player.points, player.visit_energy);
        for (const RefPtr<QVEntity>& record : player.entities) {
            text += fmt::format("{}:{} ", record->buildingRecord ? record->buildingRecord->id : 0, record->dataid);
        }
        return text + fmt::format("\nnew {} compensation {} next draw {}\n", gameSession()->isnew,
                                  QVGameController::shared()->farmlandCompensate, Random::next());
    }

    // Each input's settings are written and waited for; in memory that costs no disk.
    support::TempFolder m_folder = support::TempFolder::inMemory();
    NoDesktop m_desktop;
    std::optional<host::Phone> m_phone;
    std::string m_outcome;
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
    return {{"login", create<LoginReply>}, {"loginModel", create<LoginModel>}, {"java", create<JavaMessages>}};
}

}  // namespace fuzz
