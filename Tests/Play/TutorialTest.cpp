#include "Account.h"
#include "Controller/QVGameController.h"
#include "Controller/QVNextDayLoginManager.h"
#include "Controller/QVNpcManager.h"
#include "Core/Parse.h"
#include "Database/QVDatabaseDefault.h"
#include "Ext/QVViewport.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVFarm.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Director.h"
#include "Scene/NineSliceSprite.h"
#include "Scene/Sprite.h"
#include "Support/DialogCatalogue.h"
#include "Support/Newcomer.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Tutorial/BushVisit.h"
#include "Tutorial/QVBushNpc.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVNewbieNpc.h"
#include "Tutorial/QVTAManager.h"
#include "Tutorial/QVTANewManager.h"
#include "Tutorial/QVTAction.h"
#include "Tutorial/QVTutorialManager.h"
#include "Util/NotifyUtil.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Activity/QVNextDayLoginLayer.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Dlg/Introduce/QVNewbieIntroLayer.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Dlg/OrderCar/OrderCarLayer.h"
#include "View/Dlg/Peddler/PeddlersBeginUI.h"
#include "View/Dlg/Shop/ShopItem.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Dlg/TradePopup/TradePopup.h"
#include "View/Dlg/Tutorial/QVTutorialLayer.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Layer/QVGameScene.h"
#include "View/Node/QVShowScrollingText.h"
#include "View/Node/QVSkeletonAnimation.h"
#include "View/Node/QVSkeletonNode.h"
#include "View/Node/QVTutorialNode.h"
#include "Widget/ControlButton.h"

namespace {

using namespace support;
using namespace Tolvane;

constexpr char kFullRecord[] =
    "FarmlandHarvest320001:6,FarmlandPlant320001:6,Buy220007:1,Buy10002:3,Feed10002:3,Speed10002:3,Harvest10002:3,"
    "Buy230013:1,WorkshopBuild230013:1,Produce334005:1,Harvest334005:1,Buy230012:1,FirstOrderFinished:1,"
    "OrderTruckGetReward:1,SecondOrderFinished:1";

int currentStep() {
    return QVNewTutorialManager::shared()->getCurrentStep();
}

// The steps before it open the tutorial: the welcome, the guide's walk to the fields and the view of them.
constexpr int kFirstStepAfterTheOpening = 4;
// The guide's last words, after which she leaves and the tutorial is over.
constexpr int kFarewell = 171;

bool isFarmShown() {
    const QVGameScene* scene = QVGameScene::existing();
    return scene && scene->isRunning() && !Director::shared()->isInTransition() &&
           !QVGameController::shared()->isLoadingWorld();
}

// The guide's record of a newcomer who has done every lesson up to that entry.
server::Json recordUpTo(std::string_view last) {
    server::Json steps = server::Json::object();
    for (const std::string& entry : splitText(kFullRecord, ',')) {
        const std::vector<std::string> step = splitText(entry, ':');
        steps[step[0]] = toInt(step[1]);
        if (step[0] == last) break;
    }
    return steps;
}

bool isUnder(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// What the guide's words hide of all that the player has to read or press: the texts, buttons and small pictures of
// the dialogs, the strips and the HUD, and the tutorial's arrow. Backgrounds and frames may be covered.
bool herWordsShow() {
    const Node* loot = UIUtil::getContainerByTag(ContainerTag::kLoot);
    const Node* holder = loot ? loot->getChildByTag(QVNewbieNpc::kBubbleHolderTag) : nullptr;
    return holder && holder->isVisibleInTree() && !holder->getChildren().empty() &&
           holder->getChildren()[0]->isVisible();
}

std::vector<std::string> hiddenByHerWords(const GameDriver& game) {
    const Node* loot = UIUtil::getContainerByTag(ContainerTag::kLoot);
    const Node* holder = loot ? loot->getChildByTag(QVNewbieNpc::kBubbleHolderTag) : nullptr;
    if (!holder || !holder->isVisibleInTree() || holder->getChildren().empty()) return {};
    const Node* bubble = holder->getChildren()[0];
    if (!bubble->isVisible()) return {};
    const Rect words = bubble->worldBoundingBox();
    const Size window = Director::shared()->getWinSize();
    const Node* stage = QVGameController::shared()->getIsoStage();
    std::vector<std::string> hidden;
    for (const Node* node : game.nodes()) {
        const bool isArrow = !node->getNames().empty() && node->getNames()[0] == "tutorialArrow";
        if (isUnder(node, holder) || (isUnder(node, stage) && !isArrow) || node->getOpacity() == 0) continue;
        const Rect box = node->worldBoundingBox();
        const auto* label = dynamic_cast<const Label*>(node);
        const bool isPicture = dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSliceSprite*>(node);
        const bool matters = (label && !label->getString().empty()) || dynamic_cast<const ControlButton*>(node) ||
                             isArrow ||
                             (isPicture && box.size.width * box.size.height < window.width * window.height / 6);
        if (!matters || !box.intersects(words)) continue;
        const Rect both = box.intersection(words);
        if (both.size.width < 2 || both.size.height < 2) continue;
        hidden.push_back(label ? label->getString() : node->getNames().empty() ? "a picture" : node->getNames()[0]);
    }
    return hidden;
}

class Tutorial : public Scenario {
protected:
    // Bread has been made, and the mill, bought, is put up in 20 s from that many seconds on.
    static void waitForTheMill(server::Account& account, int secondsToTheBuilders) {
        account["guide"]["steps"] = recordUpTo("Buy230012");
        account.setLevel(3);
        account.set(server::kExperience, 45);
        account.addAll("320001:4,210001:2");  // wheat and eggs for the first orders
        account.place(ItemId::kBakery, 3, 16);
        server::Json& mill = account.place(ItemId::kFeedMill, 5, 16);
        mill["place_time"] = mill["place_time"].toInt() + secondsToTheBuilders;
        mill["level"] = 0;  // not opened yet
    }

    // A level-2 farm played to where the guide asks for chicks, touched from then on by a person's timing: its pen.
    QVIsoPasture* untilTheGuideAsksForChicks() {
        game.start("new", [](server::Account& account) {
            account["guide"]["steps"] = recordUpTo("FarmlandPlant320001");
            account.setLevel(2);
        });
        if (!newcomer.playUntil([&] { return game.showsText("npcTip_buyChick"); })) return nullptr;
        game.touchLikeAPerson();
        return dynamic_cast<QVIsoPasture*>(QVTAction::firstViewOf(ItemId::kChickenHouse));
    }

    std::string guideRecord() {
        std::string record;
        game.editAccount([&](server::Account& account) {
            for (const auto& [message, count] : account["guide"]["steps"].members()) {
                record += fmt::format("{}{}:{}", record.empty() ? "" : ",", message, count.toInt());
            }
        });
        return record;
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

// The farewell is the device's, and one command tells the server that the tutorial is over. When it is lost, with the
// connection or in a kill, the next start tells the server again: else the server would hold the farm in the tutorial
// for good, and the visitor who comes at its end would never come.
TEST_F(Tutorial, ItsEndReachesTheServerThoughTheConnectionWasLostAtTheFarewell) {
    game.start("new");
    ASSERT_TRUE(newcomer.playUntil([] { return currentStep() >= kFarewell; }));
    game.server().stop();
    ASSERT_TRUE(newcomer.playUntil(isOver));
    game.kill();
    ASSERT_TRUE(game.server().start()) << game.server().error();
    game.launch();
    game.waitForFarm();
    game.wait(2s);

    EXPECT_TRUE(isOver());
    bool serverHasEnded = false;
    bool visitorComes = false;
    game.editAccount([&](server::Account& account) {
        serverHasEnded = !account["guide"]["useGuide1"].toBool();
        visitorComes = account["orders"].has("npc");
    });
    EXPECT_TRUE(serverHasEnded);
    EXPECT_TRUE(visitorComes);
    EXPECT_TRUE(QVNpcManager::shared()->getOrderNpc());
    game.restart();
    EXPECT_TRUE(isOver());
    EXPECT_EQ(
        std::ranges::count_if(game.sent("order/OrderAddNew"),
                              [](const server::RecordedCommand& sent) { return sent.params["isInit"].toInt() == 2; }),
        1)
        << "the end is told once";
}

// Through the program's own mouse handling, with clicks held as a person holds them.
TEST_F(Tutorial, APersonWithAMousePlaysItToTheEnd) {
    game.start("new");
    game.touchLikeAPerson();
    ASSERT_TRUE(newcomer.playUntil([&] { return game.level() >= 3; }));
    game.screenshot("tutorial-person-level-3");
    ASSERT_TRUE(newcomer.playUntil(isOver));
    EXPECT_EQ(game.level(), 4);
}

TEST_F(Tutorial, ItGoesOnAfterARestartAtEveryEntryOfTheRecord) {
    game.start({.farm = "new", .window = {1280, 720}});
    EXPECT_TRUE(game.showsText("introTip_bgIntro"));  // a new farm is welcomed
    std::string record;
    std::map<std::string, int> resumedAt;
    const auto restartIfRecorded = [&] {
        if (std::exchange(record, guideRecord()) == record) return;
        // Where it goes on is the first step after the opening that it performs once the farm is built again; it
        // goes on from there, and the step of the last run is never before it.
        int resumed = std::numeric_limits<int>::max();
        const auto note = [&] {
            if (currentStep() >= kFirstStepAfterTheOpening) resumed = std::min(resumed, currentStep());
        };
        game.quit();
        game.launch();
        game.waitUntil([&] {
            note();
            return isFarmShown();
        });
        for (int frame = 0; frame < GameDriver::kFramesPerSecond; ++frame, game.step()) note();
        resumedAt[record.substr(record.rfind(',') + 1)] = resumed;
        newcomer.forgetAdvice();
        EXPECT_FALSE(game.showsText("introTip_bgIntro")) << "welcomed again after " << record;
    };
    ASSERT_TRUE(newcomer.playUntil(isOver, restartIfRecorded));

    const std::pair<const char*, int> expected[] = {
        {"FarmlandHarvest320001:6", 12},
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
    ASSERT_TRUE(game.showsText("npcTip_harvestIntro"));
    game.tap(QVNewTutorialManager::getNewbieNpc()->convertToWorldSpace({0, -20}));
    EXPECT_TRUE(game.showsText("title_farmHarv"));
    EXPECT_FALSE(game.showsText("npcTip_harvestIntro"));  // her words would cover the lesson
    newcomer.act();
    EXPECT_TRUE(game.showsText("npcTip_harvestIntro"));
    EXPECT_EQ(currentStep(), 8);

    QVGameController::shared()->loadWorld();
    game.settle();
    EXPECT_EQ(UIUtil::getChildCountInLayer(ContainerTag::kAnimation), 0);
}

TEST_F(Tutorial, TheArrowFindsAChickenHouseInTheFirstColumn) {
    game.start("new", [](server::Account& account) {
        account["guide"]["steps"]["FarmlandHarvest320001"] = 6;
        account["guide"]["steps"]["FarmlandPlant320001"] = 6;
        account["guide"]["steps"]["Buy220007"] = 1;
        account.setLevel(2);
        account.place(ItemId::kChickenHouse, 0, 14);
    });
    ASSERT_TRUE(newcomer.playUntil([&] { return game.shows("tutorialArrow"); }));
    EXPECT_LT(game.pointOf(game.find("tutorialArrow")).distanceTo(game.pointOf(Cell{1, 15})), 150);
}

// The arrow rests on the neighbour's hat, and a tap just under its point, on his head, is a tap on him.
TEST_F(Tutorial, TheArrowTouchesTheNeighbourAndATapUnderItsPointGreetsHim) {
    game.start("new", [](server::Account& account) { account["guide"]["steps"] = recordUpTo("SecondOrderFinished"); });
    ASSERT_TRUE(newcomer.playUntil([&] { return currentStep() == 140 && game.shows("tutorialArrow"); }));
    game.wait(1600ms);  // the map may still be scrolling to it
    const Node* arrow = game.find("tutorialArrow");
    float tip = std::numeric_limits<float>::max();  // it bounces up from where it rests
    for (int frame = 0; frame < 45; ++frame, game.step()) tip = std::min(tip, arrow->worldBoundingBox().minY());
    // His view and its skin have no size: what is drawn of him is what his skeleton measures.
    const auto* figure = dynamic_cast<const QVSkeletonNode*>(QVNewTutorialManager::getBushNpc()->getSkinNode());
    ASSERT_TRUE(figure && figure->getAnimation());
    const QVSkeletonAnimation* skeleton = figure->getAnimation();
    const Rect drawn = skeleton->getExtent();
    const Point low = skeleton->convertToWorldSpace(drawn.origin);
    const Point high = skeleton->convertToWorldSpace({drawn.maxX(), drawn.maxY()});
    const Rect neighbour{std::min(low.x, high.x), low.y, std::abs(high.x - low.x), high.y - low.y};
    ASSERT_GT(neighbour.size.height, 50);
    EXPECT_NEAR(tip, neighbour.maxY(), 12);
    EXPECT_NEAR(arrow->worldBoundingBox().center().x, neighbour.center().x, neighbour.size.width / 4);

    game.tap(Point{neighbour.center().x, neighbour.maxY() - 20});
    EXPECT_GT(currentStep(), 140);
}

// She opens the pen's board herself and asks for the hens to be hurried one after the other: the timer, and its button
// under the finger, stay where they first stood.
TEST_F(Tutorial, ThePensTimerStaysWhereItFirstStoodWhileSheAsksForTheHensToBeHurried) {
    game.start("new", [](server::Account& account) {
        account["guide"]["steps"] = recordUpTo("FarmlandPlant320001");
        account.setLevel(2);
    });
    ASSERT_TRUE(newcomer.playUntil([&] { return game.showsText("npcTip_speedChick1") && game.shows("speedUp"); }));
    game.touchLikeAPerson();
    game.wait(1s);
    const Point first = game.find("progressbarBG")->worldBoundingBox().origin;
    const Point button = game.pointOf(game.find("speedUp"));
    game.screenshot("tutorial-pen-timer-first");
    game.tap(button);
    game.wait(1s);
    ASSERT_TRUE(game.shows("speedUp"));
    game.screenshot("tutorial-pen-timer-after-hurry");
    EXPECT_LT(game.find("progressbarBG")->worldBoundingBox().origin.distanceTo(first), 1.5f);
    EXPECT_LT(game.pointOf(game.find("speedUp")).distanceTo(button), 1.5f);
    game.touchLikeAPerson(false);
}

// On the neighbour's farm she asks for his stall while the camera still glides to it: a person taps it at once, where
// it is on screen at that moment, and that first tap opens it.
TEST_F(Tutorial, TheStallThatSheAsksForOpensAtTheFirstTapWhileTheCameraStillGlides) {
    game.start("new", [](server::Account& account) { account["guide"]["steps"] = recordUpTo("SecondOrderFinished"); });
    ASSERT_TRUE(newcomer.playUntil(
        [&] { return QVGameController::shared()->isVisitFriendHome() && game.showsText("npcTip_clickTradeShop"); }));
    game.touchLikeAPerson();
    const QVIsoEntity* stall = QVTAction::firstViewOf(ItemId::kMarket);
    ASSERT_TRUE(stall);
    // He aims at the awning, the largest part of it that the window shows first.
    const auto awning = [stall] {
        const Rect box = stall->getSkinNode()->worldBoundingBox();
        return Point{box.center().x, box.maxY() - box.size.height * 0.2f};
    };
    const Rect inSight{150, 150, 724, 468};
    ASSERT_TRUE(game.waitUntil([&] { return inSight.contains(awning()); }, 4s));
    const Point map = QVGameController::shared()->getIsoStage()->getPosition();
    game.step();
    ASSERT_NE(QVGameController::shared()->getIsoStage()->getPosition(), map) << "the camera has stopped";
    game.screenshot("tutorial-stall-gliding");
    game.tap(awning());
    EXPECT_TRUE(game.waitUntil([&] { return game.popup<TradePopup>() != nullptr; }, 3s)) << "the first tap";
    game.touchLikeAPerson(false);
}

// The guide asks for the shop to be opened, and what she says stays in sight over it: nothing drawn after her words,
// but her bubble, covers them.
TEST_F(Tutorial, TheGuidesWordsStayOverTheShopThatSheAsksFor) {
    game.start("new", [](server::Account& account) {
        account["guide"]["steps"] = recordUpTo("FarmlandPlant320001");
        account.setLevel(2);
    });
    ASSERT_TRUE(newcomer.playUntil([&] { return game.showsText("npcTip_buyChickHouse"); }));
    game.press("onShopBtn");
    ASSERT_TRUE(game.popup<ShopUI>());
    game.wait(1s);

    const Node* words = game.findText("npcTip_buyChickHouse");
    ASSERT_TRUE(words);
    const Rect box = words->worldBoundingBox();
    bool isAfterThem = false;
    for (const Node* node : game.nodes()) {
        isAfterThem |= node == words;
        if (!isAfterThem || node == words || node->getParent() == words->getParent()) continue;
        const bool draws = dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSliceSprite*>(node) ||
                           dynamic_cast<const Label*>(node);
        EXPECT_FALSE(draws && node->worldBoundingBox().intersects(box))
            << (node->getNames().empty() ? "" : node->getNames()[0]);
    }
}

// A zoom or a pan may take the guide to the edge of the window or beyond; her words stay whole in it.
TEST_F(Tutorial, TheGuidesWordsStayInTheWindowWhenTheMapTakesHerToItsEdge) {
    game.start("new", [](server::Account& account) {
        account["guide"]["steps"] = recordUpTo("FarmlandPlant320001");
        account.setLevel(2);
    });
    ASSERT_TRUE(newcomer.playUntil([&] { return game.showsText("npcTip_buyChickHouse"); }));
    const Size window = Director::shared()->getWinSize();
    const Rect inside{Point{}, window};
    game.touchLikeAPerson();
    game.pinch(2);
    for (const Point shift : {Point{window.width * 0.8f, 0}, Point{-window.width * 0.8f, 0}, Point{0, window.height}}) {
        const Point middle = inside.center();
        game.drag(middle - shift * 0.5f, middle + shift * 0.5f);
        game.wait(1s);
        const Node* words = game.findText("npcTip_buyChickHouse");
        ASSERT_TRUE(words);
        const Rect bubble = words->getParent()->worldBoundingBox();
        EXPECT_TRUE(bubble.minX() > -1 && bubble.minY() > -1 && bubble.maxX() < window.width + 1 &&
                    bubble.maxY() < window.height + 1)
            << shift.x << "," << shift.y;
    }
}

// Her words are for reading: a map zoomed all the way out with the wheel leaves them as large as at the home zoom,
// and her bubble still stands at her head.
TEST_F(Tutorial, TheGuidesWordsKeepTheirSizeWhenTheMapIsZoomedOut) {
    game.start("new", [](server::Account& account) {
        account["guide"]["steps"] = recordUpTo("FarmlandPlant320001");
        account.setLevel(2);
    });
    ASSERT_TRUE(newcomer.playUntil([&] { return game.showsText("npcTip_buyChickHouse"); }));
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    QVGameController::shared()->getMapViewport()->zoomToSmooth(QVViewport::getResolutionRate(), 0);
    game.wait(1s);
    const auto words = [&] { return game.findText("npcTip_buyChickHouse")->worldBoundingBox().size; };
    const Size home = words();
    const float homeZoom = stage->getScale();
    game.screenshot("guide-bubble-home-zoom");

    game.touchLikeAPerson();
    for (int turn = 0; turn < 4; ++turn) game.pinch(0.5f);
    game.wait(1s);
    game.screenshot("guide-bubble-zoomed-out");
    ASSERT_LT(stage->getScale(), homeZoom * 0.6f);
    const Size out = words();
    EXPECT_GE(out.width, home.width - 0.5f);
    EXPECT_GE(out.height, home.height - 0.5f);
    const QVNewbieNpc* her = QVNewTutorialManager::getNewbieNpc();
    const float reach = (her->getNpcNode()->getWidth() + her->getNpcNode()->getHeight()) * stage->getScale();
    const Rect bubble = game.findText("npcTip_buyChickHouse")->getParent()->worldBoundingBox();
    EXPECT_LT(bubble.origin.distanceTo(her->convertToWorldSpace({})), reach);
}

// The neighbour's walk onto the farm holds the camera still. A player who was invited to his farm before a restart sees
// him walk in once more, and may go there before he has arrived, which takes him off the map.
TEST_F(Tutorial, AVisitWhileTheNeighbourWalksInLeavesTheMapFreeToMove) {
    game.start("new", [](server::Account& account) {
        for (const std::string& entry : splitText(kFullRecord, ',')) {
            const std::vector<std::string> step = splitText(entry, ':');
            account["guide"]["steps"][step[0]] += toInt(step[1]);
        }
    });
    QVStaticData::shared()->setVisitBush(BushVisit::kInvited);
    game.restart();
    ASSERT_TRUE(newcomer.playUntil([] { return QVNewTutorialManager::getBushNpc(); }));
    game.press("onFriendBtn");
    game.press("OngofriendClick");
    ASSERT_TRUE(QVGameController::shared()->isVisitFriendHome());
    ASSERT_TRUE(newcomer.playUntil(isOver));
    game.closePopups();

    const Point before = QVGameController::shared()->getIsoStage()->getPosition();
    game.drag(Point{500, 400}, Point{700, 300});
    EXPECT_NE(QVGameController::shared()->getIsoStage()->getPosition(), before);
}

// The guide stands on the grass where she asks for the mill; a person who drops it on her puts it there.
TEST_F(Tutorial, TheGuideDoesNotKeepTheMillOffTheGrassSheStandsOn) {
    game.start("new");
    ASSERT_TRUE(newcomer.playUntil([&] { return game.showsText("npcTip_buyFeedMill"); }));
    const QVRect guide = QVNewTutorialManager::getNewbieNpc()->getIsoRect();
    game.touchLikeAPerson();
    game.press("onShopBtn");
    const ShopUI* shop = ShopUI::shared();
    ASSERT_EQ(shop->getcurrentItemId(), ItemId::kFeedMill);
    game.dragTool(shop->getCell(shop->getCurrentItemIndex())->getChildByTag(1), {{guide.x, guide.y}});
    const QVIsoEntity* mill = QVTAction::firstViewOf(ItemId::kFeedMill);
    ASSERT_TRUE(mill);
    EXPECT_TRUE(mill->getIsoRect().contains(guide.corner()));
    EXPECT_FALSE(game.showsText("putInRightPlace"));
}

TEST_F(Tutorial, TheShopVerbOpensTheShopAndThenAsksForItsItemOnce) {
    constexpr int kSnowman = 230083;
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    game.closePopups();
    ShopUI* shop = ShopUI::shared();
    const std::string action = fmt::format("showTwink:snowman,{},{}", kSnowman, ShopUI::kDecorationTab);
    const auto perform = [&] {
        QVTANewManager::shared()->performAction(action);
        game.settle();
    };

    for (int show = 0; show < 2; ++show) {
        perform();
        ASSERT_TRUE(game.popup<ShopUI>());
        shop->setTabIndex(0);
        perform();
        EXPECT_EQ(shop->getTabIndex(), ShopUI::kDecorationTab);
        EXPECT_EQ(shop->getcurrentItemId(), kSnowman);
        // The same request again leaves the player's own choice alone, until the shop has been closed.
        shop->setTabIndex(0);
        perform();
        EXPECT_EQ(shop->getTabIndex(), 0);
        game.closePopups();
    }
}

// Her words stand where they hide nothing that the player has to read or press, at every step from the welcome to
// her farewell: over the order board, the shop, the HUD's figures or the arrow, they stand aside. Over a dialog that
// has come up since she spoke, a new level's or the board that she asked to be opened, they are not to be seen.
TEST_F(Tutorial, TheGuidesWordsHideNothingThatMattersAtAnyStep) {
    game.start("new");
    game.touchLikeAPerson();
    std::set<std::string> seen;
    bool wasTheBoardOpen = false;
    bool wasALevelShown = false;
    ASSERT_TRUE(newcomer.playUntil(isOver, [&] {
        for (int look = 0; look < 3; ++look, game.wait(200ms)) {
            if (!wasTheBoardOpen && game.popup<OrderCarLayer>()) game.screenshot("tutorial-board-without-her-words");
            if (!wasALevelShown && game.popup<QVLevelUpLayer1>()) game.screenshot("tutorial-level-without-her-words");
            wasTheBoardOpen |= game.popup<OrderCarLayer>() != nullptr;
            wasALevelShown |= game.popup<QVLevelUpLayer1>() != nullptr;
            EXPECT_FALSE(game.popup<OrderCarLayer>() && game.showsText("npcTip_firstOrder"))
                << "step " << currentStep();
            if (game.popup<QVLevelUpLayer1>() && herWordsShow() &&
                seen.insert(fmt::format("{}: over the level", currentStep())).second) {
                ADD_FAILURE() << "step " << currentStep() << ": her words stand over the new level";
                game.screenshot(fmt::format("guide-over-level-{}", currentStep()));
            }
            for (const std::string& what : hiddenByHerWords(game)) {
                if (seen.insert(fmt::format("{}: {}", currentStep(), what)).second) {
                    ADD_FAILURE() << "step " << currentStep() << ": her words hide " << what;
                    game.screenshot(fmt::format("guide-hides-{}", currentStep()));
                }
            }
        }
    }));
    EXPECT_TRUE(wasTheBoardOpen && wasALevelShown);
}

// Over every dialog of the game, her words hide none of its texts, buttons and pictures.
TEST_F(Tutorial, TheGuidesWordsHideNothingThatMattersOnAnyDialog) {
    forEachDialog(game, {}, "", [&](const DialogSample& sample) {
        if (!QVNewTutorialManager::getNewbieNpc()) QVTANewManager::shared()->performAction("showNpc:mainHouse");
        QVTANewManager::shared()->showNpcTip("npcTip_firstOrder");
        sample.open(game);
        game.wait(600ms);
        for (const std::string& what : hiddenByHerWords(game))
            ADD_FAILURE() << sample.name << ": her words hide " << what;
    });
}

// Esc, pressed as one leaves a program, passes over no speech and no lesson unread: it asks whether to quit.
TEST_F(Tutorial, TheBackKeyClosesNoSpeechAndNoLessonBeforeItHasPlayed) {
    game.start("new");
    game.touchLikeAPerson();
    ASSERT_TRUE(game.waitUntil([&] { return game.showsText("introTip_bgIntro"); }));
    game.wait(1s);
    game.back();
    EXPECT_TRUE(game.showsText("introTip_bgIntro"));
    EXPECT_TRUE(game.showsText("twiceToQuit"));
    newcomer.act();
    ASSERT_TRUE(game.waitUntil([&] { return game.showsText("title_farmHarv"); }));
    game.wait(3s);  // a second press soon after the first would quit
    game.back();
    EXPECT_TRUE(game.showsText("title_farmHarv"));
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("closeBtn"); }));
    game.back();
    EXPECT_FALSE(game.showsText("title_farmHarv"));
    EXPECT_FALSE(game.hasQuit());
}

// The arrow points at an empty field; once that field is sown, however that came about, the arrow leaves it for the
// next empty one.
TEST_F(Tutorial, TheArrowLeavesAFieldOnceItIsSown) {
    game.start("new");
    ASSERT_TRUE(newcomer.playUntil([&] { return currentStep() == 16 && game.shows("tutorialArrow"); }));
    const auto fieldUnderArrow = [&]() -> QVEntity* {
        const Point arrow = game.find("tutorialArrow")->getPosition();
        for (QVEntity* field : activePlayer()->getBuildingByItemId(std::to_string(ItemId::kField))) {
            const Point over = QVMap::gridToOpengl(field->iso_x, field->iso_y) + Point{0, 30};
            if (std::abs(over.x - arrow.x) < 1 && arrow.y - over.y > -1 && arrow.y - over.y < 41)
                return field;  // it jumps
        }
        return nullptr;
    };
    QVEntity* field = fieldUnderArrow();
    ASSERT_TRUE(field);
    auto* sown = dynamic_cast<QVFarm*>(field);
    ASSERT_TRUE(sown);
    sown->startProduce("320001");
    sown->setState();
    game.wait(500ms);
    ASSERT_TRUE(game.shows("tutorialArrow"));
    EXPECT_NE(fieldUnderArrow(), field);
    EXPECT_EQ(fieldUnderArrow()->getBuildState(), QVEntity::BuildingState::WaitingToProduce);
}

// The guide's orders are the lessons that she asks for until they have been sent: none of them can be thrown away.
TEST_F(Tutorial, TheOrdersThatTheGuideAsksForCannotBeDeleted) {
    game.start("new", [](server::Account& account) { waitForTheMill(account, 0); });
    ASSERT_TRUE(newcomer.playUntil([&] { return game.popup<OrderCarLayer>(); }));
    for (const char* card : {"card1", "card2"}) {
        game.press(card);
        EXPECT_TRUE(game.shows("onCarClick"));
        EXPECT_FALSE(game.shows("trashbtn"));
    }
    game.screenshot("tutorial-order-board");
    game.press("card1");
    game.press("onCarClick");
    EXPECT_GT(currentStep(), 122);
}

// "The mill is built in a moment. Tap it when it is wrapped up": the arrow shows it, wherever the map has gone since.
TEST_F(Tutorial, TheArrowShowsTheWrappedMill) {
    game.start("new", [](server::Account& account) { waitForTheMill(account, 300); });
    ASSERT_TRUE(newcomer.playUntil([&] { return currentStep() == 114; }));
    game.closePopups();
    game.lookAt({30, 30});
    game.wait(1s);
    EXPECT_FALSE(game.shows("tutorialArrow"));  // it is not wrapped yet
    game.skip(6min);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("tutorialArrow"); }));
    game.wait(1600ms);
    const Rect window{{}, Director::shared()->getWinSize()};
    const Rect arrow = game.find("tutorialArrow")->worldBoundingBox();
    EXPECT_TRUE(window.contains(arrow.origin) && window.contains({arrow.maxX(), arrow.maxY()}));
    const QVIsoEntity* mill = QVTAction::firstViewOf(ItemId::kFeedMill);
    EXPECT_LT(arrow.center().x - mill->getSkinNode()->worldBoundingBox().center().x, 80);
    game.screenshot("tutorial-mill-arrow");
    newcomer.act();
    ASSERT_TRUE(newcomer.playUntil([&] { return currentStep() > 114; }));
    EXPECT_EQ(game.level(), 4);
}

// A person double-clicks the wrapped mill: the first click opens it and brings level 4, and the level-up dialog may
// come up while the second is still held. That click was meant for the mill; the dialog stays until it is answered,
// and no tool menu is left over the map that then moves to the truck.
TEST_F(Tutorial, AClickHeldAsTheLevel4DialogComesUpLeavesItOpen) {
    // The dialog comes up some 17 frames after the first click; the second lands before, across and after it.
    for (int pause = 8; pause <= 18; pause += 2) {
        SCOPED_TRACE(pause);
        game.start("new", [](server::Account& account) { waitForTheMill(account, 0); });
        ASSERT_TRUE(newcomer.playUntil([&] { return currentStep() == 114; }));
        game.closePopups();
        game.skip(1min);
        ASSERT_TRUE(game.waitUntil([&] { return game.shows("tutorialArrow"); }));
        game.wait(1600ms);
        game.touchLikeAPerson();
        const QVRect footprint = QVTAction::firstViewOf(ItemId::kFeedMill)->getIsoRect();
        const Point mill = game.pointOf(Cell{footprint.x + 1, footprint.y + 1});
        for (const int after : {pause, 3}) {
            game.touchDown(mill);
            game.step(3);
            game.touchUp();
            game.step(after);
        }
        ASSERT_TRUE(game.waitUntil([&] { return game.popup<QVLevelUpLayer1>(); }));
        game.wait(20s);
        EXPECT_TRUE(game.popup<QVLevelUpLayer1>());
        EXPECT_EQ(currentStep(), 114);
        EXPECT_FALSE(ClickTips::shared()->getHasTipsShow());
        if (pause == 14) game.screenshot("tutorial-level4-after-a-double-click");
        game.touchLikeAPerson(false);
    }
}

class TutorialWindows : public Tutorial, public testing::WithParamInterface<Size> {
protected:
    // The box of its footprint's diamond on screen.
    static Rect screenBoxOf(const QVIsoEntity& view) {
        const QVRect cells = view.getIsoRect();
        const Node& stage = *QVGameController::shared()->getIsoStage();
        Point low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
        Point high{-low.x, -low.y};
        for (const auto& [x, y] : {std::pair{cells.x, cells.y},
                                   {cells.x + cells.width, cells.y},
                                   {cells.x, cells.y + cells.height},
                                   {cells.x + cells.width, cells.y + cells.height}}) {
            const Point corner = stage.convertToWorldSpace(QVMap::gridToOpengl(x, y));
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        return {low, Size{high.x - low.x, high.y - low.y}};
    }
};

// The fields that the first lessons ask for lie in clear view, under none of the HUD's buttons, whatever the window.
TEST_P(TutorialWindows, TheFieldsOfTheFirstLessonsLieUnderNoButton) {
    game.start({.farm = "new", .window = GetParam()});
    game.touchLikeAPerson();
    for (const char* tip : {"npcTip_harvestIntro", "npcTip_plantIntro"}) {
        ASSERT_TRUE(newcomer.playUntil([&] { return game.showsText(tip); })) << tip;
        game.wait(1s);  // the camera has come to rest
        game.screenshot(fmt::format("tutorial-fields-{}-{}x{}", tip, GetParam().width, GetParam().height));
        const Node* hud = Gui::shared()->getNode();
        for (const QVIsoEntity* field :
             QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kField)) {
            const Rect box = screenBoxOf(*field);
            EXPECT_EQ(Rect({}, GetParam()).intersection(box), box) << tip << ": a field leaves the window";
            for (const ControlButton* button : game.nodesOf<ControlButton>()) {
                if (!isUnder(button, hud) || !button->isVisibleInTree()) continue;
                EXPECT_FALSE(button->worldBoundingBox().intersects(box))
                    << tip << ": a field at " << field->getIsoRect().x << ", " << field->getIsoRect().y << " under "
                    << (button->getNames().empty() ? "a button" : button->getNames().front());
            }
        }
    }
    game.touchLikeAPerson(false);
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialWindows, testing::Values(Size{1024, 768}, Size{1280, 720}, Size{800, 600}),
                         [](const testing::TestParamInfo<Size>& window) {
                             return fmt::format("{}x{}", window.param.width, window.param.height);
                         });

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

    // Once the map has scrolled to it, the whole arrow is in the window.
    void followNextArrow() {
        ASSERT_TRUE(game.waitUntil([&] { return game.shows("tutorialArrow"); }));
        game.wait(1600ms);
        const Rect window{{}, Director::shared()->getWinSize()};
        for (int frame = 0; frame < 45; ++frame, game.step()) {
            const Rect arrow = game.find("tutorialArrow")->worldBoundingBox();
            ASSERT_TRUE(window.contains(arrow.origin) && window.contains({arrow.maxX(), arrow.maxY()})) << frame;
        }
        newcomer.act();
    }

    // Where the arrow comes to rest between its bounces, its point touches the top of what is drawn of the object.
    void expectArrowRestsOn(int itemId) {
        ASSERT_TRUE(game.waitUntil([&] { return game.shows("tutorialArrow"); }));
        game.wait(1600ms);
        const Node* arrow = game.find("tutorialArrow");
        float tip = std::numeric_limits<float>::max();
        for (int frame = 0; frame < 45; ++frame, game.step()) tip = std::min(tip, arrow->worldBoundingBox().minY());
        std::optional<Rect> drawn;  // the skin's own box is empty: its pictures are its children
        const std::function<void(const Node*)> unite = [&](const Node* node) {
            if (dynamic_cast<const Sprite*>(node) && node->isVisible() && !node->worldBoundingBox().isEmpty()) {
                drawn = drawn ? drawn->united(node->worldBoundingBox()) : node->worldBoundingBox();
            }
            for (const Node* child : node->getChildren()) unite(child);
        };
        unite(QVTAction::firstViewOf(itemId)->getSkinNode());
        ASSERT_TRUE(drawn && drawn->size.height > 20);
        EXPECT_NEAR(tip, drawn->maxY(), 12);
        EXPECT_NEAR(arrow->worldBoundingBox().center().x, drawn->center().x, drawn->size.width / 4);
    }

    // Esc, a while after the last one (a second press soon after would quit). While the guide still runs after it,
    // it soon shows the player something to answer: a dialog, its words or its arrow.
    void pressBackAndLookAtTheGuide(const ScriptRunner& guide, const char* where) {
        game.wait(2s);
        game.back();
        const bool isAnswerable =
            game.waitUntil([&] { return !guide.isRunning() || game.popup() || game.shows("tutorialArrow"); }, 6s);
        EXPECT_TRUE(isAnswerable) << "after Esc at " << where << " the guide waits on nothing, at step "
                                  << guide.getCurrentStep();
        EXPECT_FALSE(game.hasQuit());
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

// The peddler's greeting has no close button, and the guide waits for it to be done with: Esc there ends the guide as
// its button does, and at the steps before it the guide goes on. He greets the player again at the next tap.
TEST_F(FeatureGuides, TheBackKeyAtAnyStepOfThePeddlersGuideLeavesItNothingToWaitOn) {
    reachLevel(14);
    const ScriptRunner& guide = *QVNewTutorialManager::shared();
    game.touchLikeAPerson();
    pressBackAndLookAtTheGuide(guide, "the pan to him");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("tutorialArrow"); }));
    pressBackAndLookAtTheGuide(guide, "the arrow");
    followNextArrow();
    ASSERT_TRUE(game.showsText("tutorial_donkeyGuideTip"));
    pressBackAndLookAtTheGuide(guide, "her words");
    EXPECT_TRUE(game.showsText("tutorial_donkeyGuideTip"));
    newcomer.act();
    ASSERT_TRUE(game.popup<PeddlersBeginUI>());
    pressBackAndLookAtTheGuide(guide, "his greeting");
    EXPECT_FALSE(game.popup());
    EXPECT_FALSE(gameSession()->peddlerGuide);
    EXPECT_FALSE(guide.isRunning());
    game.screenshot("guide-peddler-after-back");

    game.tap(QVNewTutorialManager::getPeddler());
    EXPECT_TRUE(game.popup<PeddlersBeginUI>());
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
    expectArrowRestsOn(ItemId::kTrainRanking);
    game.screenshot("guide-train-ranking-arrow");
    followNextArrow();
    EXPECT_FALSE(gameSession()->trainGuide2);
}

// The train's guides go on whatever Esc closes: her words, the repair's question (which stays), the train's orders
// and the ranking.
TEST_F(FeatureGuides, TheBackKeyAtAnyStepOfTheTrainsGuidesLeavesThemSomethingToShow) {
    reachLevel(18);
    const ScriptRunner& guide = *QVTutorialManager::shared();
    game.touchLikeAPerson();
    pressBackAndLookAtTheGuide(guide, "the pan to the train");
    ASSERT_TRUE(waitFor("trainGuideFix"));
    pressBackAndLookAtTheGuide(guide, "her words on the wreck");
    followNextArrow();
    pressBackAndLookAtTheGuide(guide, "the repair's question");
    EXPECT_FALSE(gameSession()->trainGuide);

    game.pressText("TrainRepair");
    game.skip(4h);
    game.tap(Cell{-2, 31});
    ASSERT_TRUE(waitFor("trainGuideOrder"));
    pressBackAndLookAtTheGuide(guide, "her words on the orders");
    followNextArrow();
    pressBackAndLookAtTheGuide(guide, "the orders");
    ASSERT_TRUE(waitFor("trainGuideScore"));
    pressBackAndLookAtTheGuide(guide, "her words on the ranking");
    followNextArrow();
    pressBackAndLookAtTheGuide(guide, "the ranking");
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
    EXPECT_EQ(game.textOf("introduceTF"), "    " + game.translate("trainGuideFix"));
    const Children drawn = game.find("animationLayer")->getChildren();
    ASSERT_EQ(drawn.size(), 4) << "three captions and the animation";
    EXPECT_TRUE(dynamic_cast<QVTutorialNode*>(drawn[3])) << "the animation is drawn over its captions";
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

// While she asks for chickens the guide stands at the chicken house's corner. A chick dropped on her is told why it
// did not go in; one dropped on the pen goes in, even where someone stands on it.
TEST_F(Tutorial, AChickDroppedAtThePenGoesInOrIsToldWhy) {
    QVIsoPasture* pen = untilTheGuideAsksForChicks();
    ASSERT_TRUE(pen);
    const QVNewbieNpc* her = QVNewTutorialManager::getNewbieNpc();
    QVEntity* guide = her->getModel();
    const auto dropChick = [&](Cell cell) {
        ShopUI* shop = ShopUI::shared();
        shop->scrollToItem(QVDatabaseDefault::shared()->animalForKey(ItemId::kChicken)->in_store, ItemId::kChicken,
                           false);
        game.show(shop);
        game.dragTool(shop->getCell(shop->getCurrentItemIndex())->getChildByTag(1), {cell});
    };

    const Cell beside{guide->iso_x, guide->iso_y};
    ASSERT_FALSE(pen->checkOver(beside.x, beside.y));
    ASSERT_TRUE(her->checkOver(beside.x, beside.y)) << beside.x << "," << beside.y;
    dropChick(beside);
    EXPECT_TRUE(game.showsText("putInRightPlace"));
    EXPECT_EQ(pen->getAnimalCount(), 0);

    const QVRect area = pen->getIsoRect();
    const Cell inside{area.x + 2, area.y + 1};
    guide->iso_x = inside.x;  // as when she, or a pet, walks across it
    guide->iso_y = inside.y;
    dropChick(inside);
    EXPECT_EQ(pen->getAnimalCount(), 1);
    // The lesson's purchase names the pen and the price, then the step it takes.
    const server::Json purchase = game.lastSent("building/PastureAdd");
    std::vector<std::string> names;
    for (const auto& member : purchase.members()) names.push_back(member.name);
    names.erase(names.begin(), std::ranges::find(names, "itemid"));  // after those that every command carries
    EXPECT_THAT(names, testing::ElementsAre("itemid", "upgradestr", "itemtype", "dataid", "s_coin", "guideKey1",
                                            "newbieGuide"));
}

// Every cell of the pen, dropped on by a person's timing, takes the chick. Once the player owns as many as the level
// allows, the card that will not come out of the shop says so: six went in, and the next three pulls had been silent.
TEST_F(Tutorial, AChickDroppedOnAnyCellOfThePenGoesInOrIsToldWhy) {
    QVIsoPasture* pen = untilTheGuideAsksForChicks();
    ASSERT_TRUE(pen);
    const int limit = activePlayer()->getShopItemLimitById(ItemId::kChicken);
    ASSERT_EQ(limit, 6);
    const std::string moreLater = localized("unLockcountatlevel", 12, 12);
    const QVRect area = pen->getIsoRect();
    for (int x = area.x; x < area.x + area.width; ++x) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            ASSERT_TRUE(game.waitUntil([] { return !QVShowScrollingText::current(); }));
            const int before = pen->getAnimalCount();
            ShopUI* shop = ShopUI::shared();
            shop->scrollToItem(QVDatabaseDefault::shared()->animalForKey(ItemId::kChicken)->in_store, ItemId::kChicken,
                               false);
            game.show(shop);
            game.dragTool(shop->getCell(shop->getCurrentItemIndex())->getChildByTag(1), {Cell{x, y}});
            if (before < limit) {
                EXPECT_EQ(pen->getAnimalCount(), before + 1) << "cell " << x << "," << y;
                if (pen->getAnimalCount() == 3) {  // the third brings the feeding lesson
                    ASSERT_TRUE(game.waitUntil([&] { return game.shows("closeBtn"); }));
                    game.wait(1s);
                    game.press("closeBtn");
                }
            } else {
                EXPECT_EQ(pen->getAnimalCount(), before) << "cell " << x << "," << y;
                EXPECT_TRUE(game.showsText(moreLater)) << "cell " << x << "," << y;
            }
        }
    }
    game.screenshot("tutorial-chick-pulled-at-its-limit");
}

// A double click on "Tap to go on" lands its second click on the map, which stops the pan to the wheat. The wheat, not
// yet seen, must still be found ripe: the arrow shows it and brings it into the window.
TEST_F(Tutorial, ADoubleClickOnTheWelcomeStillLeadsToTheRipeWheat) {
    game.start(Start{.farm = "new", .window = {800, 600}});
    game.touchLikeAPerson();
    ASSERT_TRUE(game.waitUntil([&] { return game.showsText("introTip_bgIntro"); }));
    game.wait(1s);
    const Point onward = game.aimAt(game.findText("tutorial_tapToGoOn"));
    game.clickInARow(onward, 2, 70ms, 80ms);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("closeBtn"); }));
    game.wait(1s);
    game.press("closeBtn");
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("tutorialArrow"); }));
    game.wait(2s);
    game.screenshot("tutorial-double-click-on-the-welcome");
    const Rect arrow = game.find("tutorialArrow")->worldBoundingBox();
    const Rect window{Point{}, Director::shared()->getWinSize()};
    EXPECT_TRUE(window.contains(arrow.origin) && window.contains({arrow.maxX(), arrow.maxY()}));
}

// Wherever the map was when the mill is wrapped, the arrow brings the whole mill into the window, not only the arrow
// over its balloons.
TEST_F(Tutorial, TheArrowBringsTheWholeWrappedMillIntoTheWindow) {
    game.start(Start{
        .farm = "new", .edit = [](server::Account& account) { waitForTheMill(account, 300); }, .window = {1920, 1080}});
    ASSERT_TRUE(newcomer.playUntil([&] { return currentStep() == 114; }));
    game.closePopups();
    game.lookAt({0, 10});  // the mill below the window's lower edge, the place of the arrow over it just inside
    game.skip(6min);
    ASSERT_TRUE(game.waitUntil([&] { return game.shows("tutorialArrow"); }));
    game.wait(1600ms);
    game.screenshot("tutorial-whole-mill-under-the-arrow");
    const Rect window{{}, Director::shared()->getWinSize()};
    const Rect mill = QVTAction::firstViewOf(ItemId::kFeedMill)->getSkinNode()->worldBoundingBox();
    EXPECT_TRUE(window.contains(mill.origin) && window.contains({mill.maxX(), mill.maxY()}))
        << mill.minY() << " to " << mill.maxY();
}

}  // namespace
