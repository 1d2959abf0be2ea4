#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVNextDayLoginManager.h"
#include "Controller/QVNpcManager.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Support/Scenario.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVNewbieNpc.h"
#include "Tutorial/QVTAManager.h"
#include "Tutorial/QVTAction.h"
#include "Tutorial/QVTutorialManager.h"
#include "Util/NotifyUtil.h"
#include "Util/QVStaticData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Activity/QVNextDayLoginLayer.h"
#include "View/Dlg/Introduce/QVNewbieIntroLayer.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Dlg/Shop/ShopTutorialTarget.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/Tutorial/QVTutorialLayer.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace {

using namespace support;
using namespace Tolvane;

constexpr char kFullRecord[] =
    "FarmlandHarvest320001:6,FarmlandPlant320001:6,Buy220007:1,Buy10002:3,Feed10002:3,Speed10002:3,Harvest10002:3,"
    "Buy230013:1,WorkshopBuild230013:1,Produce334005:1,Harvest334005:1,Buy230012:1,FirstOrderFinished:1,"
    "OrderTruckGetReward:1,SecondOrderFinished:1";

const std::vector<Cell> kFields = {{14, 5}, {13, 5}, {12, 5}, {12, 4}, {13, 4}, {14, 4}};

std::vector<Cell> cellsOf(int itemId) {
    const auto [left, top, width, height] = QVTAction::firstViewOf(itemId)->getIsoRect();
    std::vector<Cell> cells;
    for (int index = 0; index < width * height; ++index) cells.push_back({left + index % width, top + index / width});
    return cells;
}

// Where the lessons show that a tool or a shop item goes; nowhere for a button.
std::vector<Cell> pathFor(const std::string& id) {
    if (id == "220001_harvest" || id == "320001") return kFields;
    if (id == "333006" || id == "210001_harvest") return cellsOf(ItemId::kChickenHouse);
    if (id == "10002") return {cellsOf(ItemId::kChickenHouse)[4]};
    if (id == "334005") return {cellsOf(ItemId::kBakery).front()};
    const std::map<std::string, Cell> grass = {{"220007", {3, 4}}, {"230013", {3, 16}}, {"230012", {5, 16}}};
    return grass.contains(id) ? std::vector{grass.at(id)} : std::vector<Cell>();
}

int currentStep() {
    return QVNewTutorialManager::shared()->getCurrentStep();
}

// Plays as one who has never seen the game: reads the dialogs and touches what blinks, what the arrow points at and
// what the guide names. It only looks at the game, and calls nothing in it.
class Newcomer {
public:
    explicit Newcomer(GameDriver& game) : m_game(game) {}

    // One touch, or a short wait when nothing asks for one.
    void act() {
        if (!answerDialog() && !touchWhatBlinks() && !followArrow() && !followAdvice()) m_game.wait(300ms);
    }

    bool playUntil(
        const GameDriver::Condition& isDone, const std::function<void()>& afterEachAct = [] {}) {
        for (int acts = 0; acts < 600 && !testing::Test::HasFailure(); ++acts) {
            if (isDone()) return true;
            act();
            afterEachAct();
        }
        m_game.screenshot("tutorial-stuck-" + std::to_string(currentStep()));
        ADD_FAILURE() << "stuck at step " << currentStep();
        return false;
    }

    void forgetAdvice() { m_isToOpenMill = false; }

    bool takesPictures = false;

private:
    bool answerDialog() {
        if (m_game.popup<QVNewbieIntroLayer>()) {
            m_game.wait(600ms);
            picture();
            m_isToOpenMill |= m_game.showsText("npcTip_waitLevel4");
            m_game.tap(Point{600, 300});
            return true;
        }
        if (m_game.shows("animationLayer")) {
            if (!m_game.shows("closeBtn")) m_game.wait(2400ms);
            picture();
            m_game.waitUntil([&] { return m_game.shows("closeBtn"); });
            m_game.settle();
            return press("closeBtn");
        }
        if (m_game.shows("card1")) {
            m_game.press(std::exchange(m_hasSentWheat, true) ? "card2" : "card1");
            picture();
        }
        return press("onOkBtnClick") || press("onCarClick") || (m_hasSeenMarket && press("onCloseBtn"));
    }

    bool touchWhatBlinks() {
        Node* blinking = findBlinking();
        if (!blinking) return false;
        picture();
        if (const std::vector<Cell> path = pathFor(nameOf(*blinking)); !path.empty()) {
            m_game.dragTool(blinking, path);
        } else {
            m_game.tap(blinking->getContentSize() == Size() ? blinking->getChildren()[0] : blinking);
        }
        m_game.wait(700ms);
        return true;
    }

    // What changes both its size and its shade; of several, the topmost.
    Node* findBlinking() {
        std::map<const Node*, std::pair<float, Color3>> looks;
        for (const Node* node : m_game.nodes()) looks[node] = {node->getScale(), node->getColor()};
        m_game.step(1);
        Node* blinking = nullptr;
        for (Node* node : m_game.nodes()) {
            const auto before = looks.find(node);
            if (before == looks.end()) continue;
            if (before->second.first != node->getScale() && before->second.second != node->getColor()) blinking = node;
        }
        return blinking;
    }

    // The id of a shop item or of a tool.
    std::string nameOf(const Node& picture) const {
        if (m_game.popup<ShopUI>()) return std::to_string(ShopTutorialTarget::current()->itemId);
        for (const Node* part : picture.getChildren()) {
            if (!part->getNames().empty()) return part->getNames().front();
        }
        return "";
    }

    bool followArrow() {
        if (!m_game.shows("tutorialArrow")) return false;
        m_game.wait(1600ms);  // the map may still be scrolling to it
        const Node* arrow = m_game.shows("tutorialArrow") ? m_game.find("tutorialArrow") : nullptr;
        if (!arrow) return true;
        picture();
        const QVGameIsoStageLayer& stage = *QVGameController::shared()->getIsoStage();
        for (float below = 100; below < 400; below += 10) {
            const Point point = arrow->getPosition() - Point{0, below};
            if (!stage.getObjectByPoint(point.x, point.y)) continue;
            m_game.tap(stage.convertToWorldSpace(point));
            return true;
        }
        ADD_FAILURE() << "the arrow of step " << currentStep() << " points at nothing";
        return true;
    }

    bool followAdvice() {
        if (m_game.showsText("npcTip_clickTradeShop")) {
            m_game.wait(4s);
            m_hasSeenMarket = true;
            return tapBuilding(ItemId::kMarket);
        }
        if (m_game.showsText("npcTip_speedBakery") || m_game.showsText("npcTip_speedBread")) {
            m_game.wait(1s);
            return touchWhatBlinks() || tapBuilding(ItemId::kBakery);
        }
        if (!std::exchange(m_isToOpenMill, false)) return false;
        m_game.skip(10min);
        if (QVTAction::firstViewOf(ItemId::kBakery)->getModel()->isReadyToHarvest()) tapBuilding(ItemId::kBakery);
        return tapBuilding(ItemId::kFeedMill);
    }

    bool tapBuilding(int itemId) {
        picture();
        const QVRect footprint = QVTAction::firstViewOf(itemId)->getIsoRect();
        m_game.tap(Cell{footprint.x + 1, footprint.y + 1});
        return true;
    }

    bool press(const std::string& name) {
        if (!m_game.shows(name)) return false;
        m_game.press(name);
        return true;
    }

    void picture() {
        if (!takesPictures || m_pictures[currentStep()]++ >= 2) return;
        m_game.screenshot(fmt::format("tutorial-{:03}-{}", currentStep(), m_pictures[currentStep()]));
    }

    GameDriver& m_game;
    std::map<int, int> m_pictures;
    bool m_isToOpenMill = false;
    bool m_hasSentWheat = false;
    bool m_hasSeenMarket = false;
};

class Tutorial : public Scenario {
protected:
    std::string guideRecord() {
        std::string record;
        game.editAccount([&](server::Account& account) {
            for (const auto& [message, count] : account["guide"]["steps"].members()) {
                record += fmt::format("{}{}:{}", record.empty() ? "" : ",", message, count.toInt());
            }
        });
        return record;
    }

    static int firstOpenStepAfterWelcome() {
        int step = 2;
        while (QVNewTutorialManager::shared()->isFinished(step)) ++step;
        return step;
    }

    static bool isOver() { return !gameSession()->useGuide1; }

    Newcomer newcomer{game};
};

TEST_F(Tutorial, ANewcomerPlaysItFromTheFirstStepToTheLast) {
    game.start("new");
    newcomer.takesPictures = true;
    ASSERT_TRUE(newcomer.playUntil(isOver));
    game.settle();
    EXPECT_EQ(guideRecord(), kFullRecord);
    EXPECT_EQ(game.level(), 4);
    EXPECT_TRUE(game.reported("tutorial3", "step171"));

    EXPECT_FALSE(QVNewTutorialManager::getNewbieNpc());
    ASSERT_TRUE(QVNpcManager::shared()->getOrderNpc());
    EXPECT_TRUE(QVNpcManager::shared()->getOrderNpc()->getIsMoving());
    game.lookAt({17, 3});
    game.wait(2s);
    EXPECT_THAT(game.textOf("mysteryBoxCountdown"), testing::StartsWith("23:59:"));
    game.screenshot("tutorial-mystery-box");

    // Without the device's mark, it is the server that must know.
    QVStaticData::shared()->setVisitBush("");
    game.restart();
    game.wait(1s);
    EXPECT_TRUE(isOver());
    EXPECT_FALSE(game.popup<QVNewbieIntroLayer>());
}

TEST_F(Tutorial, ItGoesOnAfterARestartAtEveryEntryOfTheRecord) {
    game.start({.farm = "new", .window = {1280, 720}});
    std::string record;
    std::map<std::string, int> resumedAt;
    const auto restartIfRecorded = [&] {
        if (std::exchange(record, guideRecord()) == record) return;
        game.restart();
        game.waitUntil([&] { return game.showsText("introTip_bgIntro"); });
        newcomer.forgetAdvice();
        resumedAt[record.substr(record.rfind(',') + 1)] = firstOpenStepAfterWelcome();
    };
    ASSERT_TRUE(newcomer.playUntil(isOver, restartIfRecorded));

    const std::pair<const char*, int> expected[] = {
        {"FarmlandHarvest320001:6", 2},
        {"FarmlandPlant320001:6", 23},
        {"Buy220007:1", 33},
        {"Buy10002:3", 33},
        {"Harvest10002:3", 67},
        {"Buy230013:1", 78},
        {"Produce334005:1", 102},
        {"Buy230012:1", 113},
        {"FirstOrderFinished:1", 117},
        {"SecondOrderFinished:1", 136},
    };
    for (const auto& [entry, step] : expected) EXPECT_EQ(resumedAt[entry], step) << entry;
}

TEST_F(Tutorial, ATapOnTheGuideReplaysTheLessonAndAReloadLeavesNoStrayArrow) {
    game.start("new");
    ASSERT_TRUE(newcomer.playUntil([&] { return game.shows("tutorialArrow"); }));
    game.wait(1s);
    game.tap(QVNewTutorialManager::getNewbieNpc()->convertToWorldSpace({0, -20}));
    EXPECT_TRUE(game.showsText("title_farmHarv"));
    newcomer.act();
    EXPECT_EQ(currentStep(), 8);

    QVGameController::shared()->loadWorld();
    game.settle();
    EXPECT_EQ(UIUtil::getChildCountInLayer(ContainerTag::kAnimation), 0);
}

class FeatureGuides : public Tutorial {
protected:
    void reachLevel(int level) {
        game.start("new", [level](server::Account& account) {
            account.skipTutorial();
            account.setLevel(level);
            account.set(server::kCoins, 20000);
        });
        game.closePopups();
        QVLevelUpLayer1::announce(level);
        game.settle();
        game.press("onOkBtnClick");
    }

    bool waitFor(const char* text) {
        return game.waitUntil([&] { return game.showsText(text); }, 20s);
    }

    void followNextArrow() {
        ASSERT_TRUE(game.waitUntil([&] { return game.shows("tutorialArrow"); }));
        newcomer.act();
    }
};

TEST_F(FeatureGuides, Level14LeadsToThePeddler) {
    reachLevel(14);
    followNextArrow();
    EXPECT_TRUE(game.showsText("tutorial_donkeyGuideTip"));
    newcomer.act();
    ASSERT_TRUE(game.popup());
    game.press("onOkClick");
    EXPECT_FALSE(gameSession()->peddlerGuide);
    EXPECT_FALSE(QVNewTutorialManager::shared()->isRunning());
}

TEST_F(FeatureGuides, Level18LeadsToTheTrainAndItsRepairToTheRanking) {
    reachLevel(18);
    ASSERT_TRUE(waitFor("trainGuideFix"));
    game.wait(1500ms);
    game.screenshot("guide-train-bubble");
    followNextArrow();
    EXPECT_FALSE(gameSession()->trainGuide);
    EXPECT_FALSE(QVNpcManager::shared()->getTnpc());

    game.pressText("TrainRepair");
    game.skip(4h);
    game.tap(Cell{-2, 31});
    ASSERT_TRUE(waitFor("trainGuideOrder"));
    followNextArrow();
    game.back();
    ASSERT_TRUE(waitFor("trainGuideScore"));
    followNextArrow();
    EXPECT_FALSE(gameSession()->trainGuide2);
}

TEST_F(FeatureGuides, TheGirlWalksToAPlaceAndReportsAfterHerPose) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    game.closePopups();
    gameSession()->workshopAnimalGuide = 1;
    std::vector<std::string> heard;
    const auto listener = makeRef<Ref>();
    NotifyUtil::shared()->addObserver(
        listener.get(), [&](Ref* message) { heard.push_back(textOf(message)); }, Notification::kFeatureGuide);

    for (const char* action : {"moveNpc:Girl,move1", "moveNpc:Girl,move1", "movenpc:Girl,move0", "moveNpc"}) {
        QVTAManager::shared()->performAction(action);
    }
    ASSERT_TRUE(game.waitUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, testing::ElementsAre("moveNpc:move1finished"));
    EXPECT_EQ(QVNpcManager::shared()->getTnpc()->getPosition(), QVMap::gridToOpengl(12, 7));

    QVTutorialManager::shared()->start();
    NotifyUtil::shared()->postText(Notification::kFeatureGuide, "HamsterAppear");
    game.step(3);
    EXPECT_EQ(QVTAManager::shared()->getAniName(), "Tutorial_Click");
    QVTAManager::shared()->removeAni();
    QVTutorialLayer::shared()->setData("trainGuideFix", "Tutorial_FarmSchematic", {310, 10});
    game.show(QVTutorialLayer::shared());
    game.wait(1s);
    game.screenshot("guide-schematic");
    game.press("closeBtn");
    EXPECT_THAT(heard, testing::IsSupersetOf({"closeAni:Tutorial_Click", "closeAniDlg:Tutorial_FarmSchematic"}));
}

TEST_F(FeatureGuides, TheMysteryBoxIsReadyAfterADayAndVanishesWhenOpened) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    game.closePopups();
    QVNextDayLoginManager& box = *QVNextDayLoginManager::shared();
    box.setData();
    box.start();
    game.show(QVNextDayLoginLayer::shared());
    game.screenshot("mystery-box-notice");
    game.skip(24h);
    EXPECT_FALSE(game.popup<QVNextDayLoginLayer>());
    EXPECT_EQ(QVStaticData::shared()->getLastTimeOfMysterious(), -1);

    box.addNewAnimal();
    game.wait(2s);
    EXPECT_FALSE(QVTAction::firstViewOf(ItemId::kMysteryBox));
    // There is no zoo house to take the animal.
    EXPECT_THAT(game.sent("CircusCmd"), testing::IsEmpty());
}

}  // namespace
