// Random play; see docs/reliability.md. SOAK_SEED and SOAK_EVENTS in the environment make it another, or a longer one.

#include <fmt/format.h>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Core/Parse.h"
#include "Database/QVDatabaseDefault.h"
#include "JavaSide.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetController.h"
#include "Support/Environment.h"
#include "Support/Newcomer.h"
#include "Support/RandomPlayer.h"
#include "Support/Scenario.h"
#include "Support/Secrets.h"
#include "View/Dlg/QVPopup.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace {

using namespace support;
using namespace Tolvane;
using server::Fault;
using testing::IsEmpty;

constexpr int kEventsBetweenChecks = 250;
constexpr int kLongestLesson = 200;  // acts of a newcomer
// The server adds these tickets by itself, and the game learns of them at the next login.
constexpr char kFirstPaymentPresent[] = "item 100024 +5";

// Seeds take turns with the farms and the windows. Every other round has a store channel, and a new farm
// that is past the tutorial and at any early level.
Start startFor(int seed) {
    constexpr const char* kFarms[] = {"new", "grown", "veteran"};
    constexpr Size kWindows[] = {{1024, 768}, {1280, 720}, {480, 320}};
    Start start = {
        .farm = kFarms[seed % 3], .window = kWindows[seed / 3 % 3], .seed = static_cast<std::uint32_t>(seed)};
    if (seed / 9 % 2 == 1) {
        Dice dice(seed);
        start.channel = dice.pick(host::channelNames());
        start.edit = [level = dice.between(1, 20)](server::Account& account) {
            account.skipTutorial();
            if (account.level() < level) account.setLevel(level);
        };
    }
    return start;
}

// What the player owns, as the game has it: how many of each thing.
using Belongings = std::map<std::string, int>;

// With what grows or is made in it.
std::string describe(const QVEntity& object) {
    std::vector<std::string> contents;
    if (object.plant_id != 0) contents.push_back(std::to_string(object.plant_id));
    for (const auto& products : {object.finishedList, object.producingList}) {
        for (const QVEntity::ProducingInfo& product : products) contents.push_back(product.itemId);
    }
    std::ranges::sort(contents);
    return fmt::format("object {} at {}, {}{} [{}]", object.itemid, object.iso_x, object.iso_y,
                       object.direction == "1" ? " mirrored" : "", fmt::join(contents, " "));
}

Belongings belongings() {
    const QVPlayer& player = *activePlayer();
    const QVGameSession& session = *gameSession();
    Belongings all = {{"coins", player.coin}, {"cash", player.points}, {"experience", player.exp}};
    for (const Dictionary* part :
         {session.cropPackage.get(), session.materialPackage.get(), session.ticketPackage.get()}) {
        for (const auto& [id, count] : Dictionary::orEmpty(part))
            all["item " + id] = session.getItemCountInPackageById(id);
    }
    const QVGameIsoStageLayer& stage = *QVGameController::shared()->getIsoStage();
    for (const Layer* layer : {stage.getFloorLayer(), stage.getBuildingLayer()}) {
        for (const Node* child : layer->getChildren()) {
            const auto* view = dynamic_cast<const QVIsoEntity*>(child);
            const QVEntity* object = view ? view->getModel() : nullptr;
            if (!object || object->dataid <= 0 || !(object->buildingRecord || object->garbageRecord)) continue;
            ++all[describe(*object)];
        }
    }
    for (const QVAnimalDefault* animal : QVDatabaseDefault::shared()->animalList) {
        all[fmt::format("animal {}", animal->id)] = player.getAnimalCount(animal->id);
    }
    for (const auto& [itemId, pieces] : player.decorationOwn) all[fmt::format("stored {}", itemId)] = pieces.size();
    return all;
}

GameDriver::Texts differences(const Belongings& before, Belongings after) {
    for (const auto& [thing, count] : before) after[thing] -= count;
    GameDriver::Texts lines;
    for (const auto& [thing, change] : after) {
        if (change != 0) lines.push_back(fmt::format("{} {:+}", thing, change));
    }
    return lines;
}

// Lets one thing at a time go wrong between the game and the server, for a few events.
class BadNetwork {
public:
    BadNetwork(GameDriver& game, int seed) : m_game(game), m_dice(~seed) {}

    void beforeEvent() {
        if (m_eventsLeft > 0) {
            if (--m_eventsLeft == 0) heal();
        } else if (m_dice.chance(5)) {
            m_eventsLeft = m_dice.between(3, 30);
            breakDown();
        }
    }

    void heal() {
        fmt::print("network: sound\n");
        m_eventsLeft = 0;
        m_isServerStopped = false;
        m_game.holdReplies(false);
        m_game.server().clearFaults();
        ASSERT_TRUE(m_game.server().start()) << m_game.server().error();
    }

    bool isServerStopped() const { return m_isServerStopped; }

private:
    void breakDown() {
        const int kind = m_dice.below(10);
        if (kind < 3) {
            fmt::print("network: late replies\n");
            m_game.holdReplies(true);
        } else if (kind < 4) {
            fmt::print("network: the server stops\n");
            m_game.server().stop();
            m_isServerStopped = true;
        } else {
            injectFault();
        }
    }

    void injectFault() {
        using enum Fault::Kind;
        const std::pair<const char*, Fault> faults[] = {
            {"lost requests", {.kind = LoseRequest}},
            {"dropped replies", {.kind = DropReply}},
            {"cut replies", {.kind = CutReply}},
            {"garbled replies", {.kind = GarbleReply}},
            {"status 500", {.kind = HttpError, .errorCode = 500}},
            {"session expired", {.kind = Refuse, .errorCode = kNetSessionExpired}},
            {"other gateway", {.kind = Refuse, .errorCode = kNetChangeGateway}},
            {"maintenance", {.kind = Refuse, .errorCode = kNetMaintenance}},
            {"logged in elsewhere", {.kind = Refuse, .errorCode = kNetLoggedInElsewhere}},
        };
        auto [name, fault] = m_dice.pick(faults);
        fault.times = m_dice.between(1, 3);
        fmt::print("network: {} ({} times)\n", name, fault.times);
        m_game.server().inject(fault);
    }

    GameDriver& m_game;
    Dice m_dice;
    int m_eventsLeft = 0;
    bool m_isServerStopped = false;
};

class Soak : public Scenario {
protected:
    enum class Network { Sound, Bad };

    void play(Network quality, int shortSeed) {
        const int seed = fromEnvironment("SOAK_SEED", shortSeed);
        const int events = fromEnvironment("SOAK_EVENTS", kEventsBetweenChecks);
        const Start start = startFor(seed);
        fmt::print("seed {}: {}, {} x {}, {}\n", seed, start.farm, start.window.width, start.window.height,
                   start.channel);
        game.start(start);
        followTutorial(Dice(seed).below(kLongestLesson));
        m_payments = activePlayer()->paycount;
        m_player.emplace(game, seed);
        if (quality == Network::Bad) m_network.emplace(game, seed);

        for (int event = 1; event <= events; ++event) {
            if (m_network) m_network->beforeEvent();
            fmt::print("[{}] ", event);
            m_player->act();
            readRecords();
            if (event % kEventsBetweenChecks == 0) checkQuietPoint();
        }
    }

private:
    // Chance alone would hardly get past its first steps.
    void followTutorial(int acts) {
        Newcomer newcomer(game);
        for (; acts > 0 && gameSession()->useGuide1; --acts) newcomer.act();
    }

    // Since the last call.
    void readRecords() {
        EXPECT_THAT(secretsInLog(game), IsEmpty());
        for (const server::RecordedCommand& command : game.server().commands()) {
            const std::string line = "    > " + printed(command);
            EXPECT_THAT(secretsIn({line}), IsEmpty());
            fmt::print("{}\n", line);
            if (command.name == "LoginNew" && command.reply.has("data")) m_missedCommands = false;
            if (command.name == "GooglePayCmd" && command.reply.has("data") &&
                command.reply["data"]["msg"].toText().empty()) {
                ++m_credits;
            }
            // After a request that was lost, the game may well ask for what the server cannot give.
            if (command.reply.has("errorCode") && !m_network && !isStaleOffer(command)) {
                ADD_FAILURE() << "The server refused " << command.name << ": " << command.reply["errorMsg"].toText();
            }
        }
        m_missedCommands |= m_network && m_network->isServerStopped();
        m_payments += paymentsAsked();
        game.clearRecords();
    }

    // A neighbour restocks a stall that has stood for a day, and the game learns of it only at its next look at
    // the market, so after skipped hours a purchase may meet a new offer. Any server may refuse it so; the game
    // keeps the coins, gives no goods and reloads (see the trade scenario
    // AnOfferThatChangedMeanwhileCostsNothingAndTheMarketShowsTheNewOne).
    static bool isStaleOffer(const server::RecordedCommand& command) {
        return command.name == "order/TradeCmd" && command.params["action"].toText() == "doTrade" &&
               command.reply["errorMsg"].toText() == "the offer has changed";
    }

    int paymentsAsked() const {
        const auto buys = [](const GameDriver::Texts& request) { return request[0].ends_with("02"); };
        return game.javaCalls("payClicked").size() + game.javaCalls("purchase").size() +
               std::ranges::count_if(game.javaCalls("sendMessage"), buys);
    }

    void checkQuietPoint() {
        if (m_network) m_network->heal();
        if (!m_player->findWayHome()) return giveUp("There is no way home");
        if (!m_player->canDragMap()) return giveUp("The map does not follow the finger");
        if (!comeToRest()) return giveUp("The farm does not come to rest");
        readRecords();

        fmt::print("restart and compare\n");
        const Belongings before = belongings();
        const bool hadPaid = activePlayer()->paycount > 0;
        const bool isComparable = !m_missedCommands;
        const int credits = m_credits;
        game.restart();
        readRecords();
        GameDriver::Texts changes = differences(before, belongings());
        if (!hadPaid && activePlayer()->paycount > 0) std::erase(changes, kFirstPaymentPresent);
        // Google Play hands over at the start a purchase whose check was lost, and it is credited then.
        if (m_credits > credits) {
            std::erase_if(changes, [](const std::string& change) {
                return change.starts_with("cash +") || change.starts_with("coins +");
            });
        }
        EXPECT_THAT(isComparable ? changes : GameDriver::Texts(), IsEmpty()) << "after the restart";
        EXPECT_LE(activePlayer()->paycount, m_payments) << "A payment was credited twice";
    }

    // Rewards count only when they have landed, and one may open a dialog.
    bool comeToRest() {
        for (int tries = 0; tries < 10 && m_player->findWayHome(); ++tries) {
            const Belongings before = belongings();
            game.wait(3s);
            if (m_player->isHome() && belongings() == before) return true;
        }
        return false;
    }

    void giveUp(const char* reason) {
        ADD_FAILURE() << reason << " from " << (game.popup() ? game.popup()->getClassName() : "the map") << ", with "
                      << QVNetController::shared()->getQueueSize()
                      << " commands waiting. On screen: " << testing::PrintToString(game.texts());
        game.screenshot(fmt::format("soak-stuck-{}", fromEnvironment("SOAK_SEED", 0)));
        game.restart();
    }

    std::optional<RandomPlayer> m_player;
    std::optional<BadNetwork> m_network;
    int m_payments = 0;
    int m_credits = 0;  // purchases that the server credited
    // While the server is away the game shows what it has not yet been told; the login that follows brings its figures.
    bool m_missedCommands = false;
};

TEST_F(Soak, RandomPlayBreaksNothingAndLosesNothing) {
    play(Network::Sound, 1);
}

TEST_F(Soak, ABadNetworkAlwaysLeavesAWayOn) {
    play(Network::Bad, 8);
}

}  // namespace
