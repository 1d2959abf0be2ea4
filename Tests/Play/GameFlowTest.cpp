// Logging in, switching farms, placing things and the ticks, as the game controller drives them.

#include "Account.h"
#include "Audio/AudioEngine.h"
#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVMineManager.h"
#include "Controller/QVTextureController.h"
#include "Controller/QVTrainManager.h"
#include "Core/Clock.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Model/QVUnmoveable.h"
#include "Net/QVHttpClient.h"
#include "Net/QVNetCommand.h"
#include "Net/QVNetDefault.h"
#include "Support/Scenario.h"
#include "Support/WireClient.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "Util/QVFacebookRequestResult.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalNotification.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/Notice/loadScreen.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Iso/QVIsoMine.h"
#include "View/Iso/QVIsoTrain.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace {

using namespace Tolvane;
using namespace std::chrono_literals;
using server::Account;
using server::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A placeable item's id, used by the tests for storage and for sale prices.
constexpr int kFence = 230052;

// The fixture behind the controller tests. Its helpers work on the shared controller and the stage
// it shows now, so views must be looked up again after a restart or relogin has rebuilt the farm.
class GameFlow : public support::Scenario {
protected:
    // A young farm with room and money.
    void startAtLevel(int level, const std::function<void(Account&)>& edit = {}) {
        // The lambda copies `level` and `edit`, so it does not depend on the caller's arguments.
        // `edit` runs last and can therefore override the level and the 5000 coins set here.
        game.start("new", [=](Account& account) {
            account.skipTutorial();
            account.clearWilds();
            account.setLevel(level);
            account.set(server::kCoins, 5000);
            if (edit) edit(account);
        });
        game.closePopups();
        // With the records cleared, later counts leave out the login made here. A test that
        // expects one "LoginNew" thus means the relogin it caused itself.
        game.clearRecords();
    }

    static QVGameController& controller() { return *QVGameController::shared(); }

    // Buys through the controller at a given cell. The controller gets the view alone, so the
    // position has to be set first. The call returns without waiting for the server: a new bakery
    // still has data id -1 at that point. The returned reference keeps the view alive for the
    // caller even if the stage drops it.
    static RefPtr<QVIsoEntity> buy(int itemId, GridPoint cell) {
        RefPtr<QVIsoEntity> view = QVPlayer::createQVIsoEntityByItemId(itemId);
        view->setPosition(QVMap::gridToOpengl(cell));
        controller().doBuyIsoEntity(view);
        return view;
    }

    // Compares the corner of each view's rectangle, so asking for another cell covered by a wide
    // building gives null. A bakery placed at {4, 17} is found at {4, 17} but not at {5, 17}. The
    // pointer is not owning.
    static QVIsoEntity* viewAt(GridPoint cell) {
        for (QVIsoEntity* view : controller().getIsoStage()->getViews()) {
            if (view->getIsoRect().corner() == cell) return view;
        }
        return nullptr;
    }

    // Recognises the buildings by the type of their model, not by a range of ids. The ids come in
    // the stage's order, which is why the tests check for membership and not for an exact list.
    static std::vector<int> fixedBuildings() {
        std::vector<int> ids;
        for (QVIsoEntity* view : controller().getIsoStage()->getViews()) {
            if (dynamic_cast<QVUnmoveable*>(view->getModel())) ids.push_back(view->getItemId());
        }
        return ids;
    }

    // Waits for the confirm dialog, compares its text with the translation of `textKey`, then
    // presses OK, which sets off what the dialog leads to. A failed ASSERT leaves just this
    // helper; the calling test goes on.
    void confirmError(const std::string& textKey) {
        ASSERT_TRUE(game.waitUntil([this] { return game.popup<QVConfirmLayer>() != nullptr; }));
        game.settle();
        EXPECT_EQ(game.popup<QVConfirmLayer>()->getInfo(), game.translate(textKey));
        game.press("okBtn");
    }
};

TEST_F(GameFlow, TheFirstStartLogsInBuildsTheFarmAndABirdSings) {
    // The steps are taken singly here instead of through `startAtLevel`, because the test has to
    // look at the game while it is still loading and hear the first sounds.
    game.prepare({.farm = "new"});
    game.launch();
    game.wait(300ms);
    EXPECT_TRUE(QVAudioEngine::shared()->isBackgroundMusicPlaying()) << "while it loads";
    std::vector<std::string> sounds;
    const auto listener = makeRef<Ref>();
    // Registered before the farm is awaited, so a song started during the first ticks is not
    // missed.
    NotifyUtil::shared()->addObserver(
        listener.get(), [&](Ref* file) { sounds.push_back(textOf(file)); }, AudioEngine::kSoundStarted);
    game.waitForFarm();
    // A little over one second, so that at least one one-second tick can start the bird's song.
    game.wait(1100ms);

    EXPECT_THAT(sounds, Contains(HasSubstr("BirdSing")));
    EXPECT_THAT(game.sentNames(), testing::IsSupersetOf({"LoginNew", "LoadUserData"}));
    // A device that has not logged in before has no id to send. The restart at the end shows the
    // other case: the id received at the first login goes out with the next one.
    EXPECT_EQ(game.lastSent("LoginNew")["gameuid"].toText(), "");
    EXPECT_EQ(controller().getIsoStage()->getEntitiesByItemId(ItemId::kField).size(), 6);
    EXPECT_THAT(fixedBuildings(),
                testing::IsSupersetOf({200001, 200002, 200003, 200004, 200005, 200006, 200007, 200008, 200012}));
    for (const int absent : {200010, 200014, 200015, 200016}) EXPECT_THAT(fixedBuildings(), Not(Contains(absent)));
    EXPECT_TRUE(QVMineManager::shared()->getIsLockedMine());
    EXPECT_TRUE(QVMineManager::shared()->getMine()->getParent());
    EXPECT_TRUE(QVTrainManager::shared()->getisLockedTrain());
    EXPECT_TRUE(QVTrainManager::shared()->gettrain()->getParent());
    game.screenshot("first-farm");

    game.restart();
    EXPECT_EQ(game.lastSent("LoginNew")["gameuid"].toInt(), activePlayer()->gameuid);
}

TEST_F(GameFlow, TheActivityBuildingComesAtLevelSixAndTheMysteryBoxGoesAfterEightDays) {
    startAtLevel(5);
    EXPECT_THAT(fixedBuildings(), Contains(ItemId::kMysteryBox));
    EXPECT_THAT(fixedBuildings(), Not(Contains(ItemId::kActivityBuilding)));

    // The level is changed in the server's account, so the running game learns of it through the
    // login that the restart makes.
    game.editAccount([](Account& account) { account.setLevel(6); });
    // One minute beyond eight full days, so the check does not sit on the exact limit.
    game.restart(8 * 24h + 1min);
    EXPECT_THAT(fixedBuildings(), Not(Contains(ItemId::kMysteryBox)));
    EXPECT_THAT(fixedBuildings(), testing::IsSupersetOf({200001, 200002, 200003, 200004, 200005, 200006, 200007, 200008,
                                                         200012, 200014}));
}

// Follows three fields from purchase through sowing to a restart, checking that each keeps its
// data id and cell although the purchases were made faster than the server answered.
TEST_F(GameFlow, QuickPurchasesLeaveInTwoRequestsAndKeepTheirPlaces) {
    startAtLevel(8, [](Account& account) { account.set(ItemId::kWheat, 3); });
    // With the first reply held back for two seconds, the second and third purchases are made
    // while the first request is still out. They then leave together, which gives the batch sizes
    // 1 and 2.
    game.server().inject({.kind = Fault::Kind::Delay, .times = 2, .delay = 2s});
    std::vector<int> ids;
    // The data id is read straight after each purchase, before any reply, and must still be the
    // same after the replies and after the restart.
    for (const int x : {5, 6, 7}) ids.push_back(buy(ItemId::kField, {x, 5})->getModel()->dataid);
    game.settle();

    std::vector<std::size_t> batchSizes;
    for (const auto& request : game.server().requests()) {
        // Requests that carry no commands are left out, since they would disturb the list of batch
        // sizes.
        if (!request.commands.empty()) batchSizes.push_back(request.commands.size());
    }
    EXPECT_THAT(batchSizes, ElementsAre(1, 2));
    for (const int i : {0, 1, 2}) EXPECT_EQ(viewAt({5 + i, 5})->getModel()->dataid, ids[i]);

    EXPECT_TRUE(game.popup<ShopUI>());  // each purchase opens the shop again
    game.closePopups();
    game.tap(support::Cell{5, 5});
    game.dragTool("320001", {{5, 5}, {6, 5}, {7, 5}});
    EXPECT_EQ(game.sent("building/FarmlandPlant").size(), 3u);
    // The amount is compared with itself across the restart and not with a fixed sum: what the
    // game reckoned must agree with what the server stored.
    const int coinsLeft = game.coins();
    game.restart();
    EXPECT_EQ(game.coins(), coinsLeft);
    for (const int i : {0, 1, 2}) {
        // Stops the test before the null pointer would be dereferenced in the next lines.
        ASSERT_TRUE(viewAt({5 + i, 5}));
        EXPECT_EQ(viewAt({5 + i, 5})->getModel()->dataid, ids[i]);
        EXPECT_EQ(viewAt({5 + i, 5})->getModel()->plant_id, ItemId::kWheat);
    }
}

TEST_F(GameFlow, AWorkshopGetsItsIdEvenAfterAnEarlierPurchaseFailed) {
    startAtLevel(8);
    // The fault hits the first purchase; the bakery bought afterwards goes through.
    game.server().inject({.kind = Fault::Kind::FailCommand, .command = "building/Buy", .errorCode = 7});
    buy(ItemId::kFeedMill, {4, 17});
    confirmError("server_error");
    // The view was put on the farm before the server answered, so the refusal has to take it off
    // again.
    EXPECT_FALSE(viewAt({4, 17}));

    const RefPtr<QVIsoEntity> bakery = buy(ItemId::kBakery, {7, 17});
    // Unlike a field, a workshop waits for the server's reply to get its id, and -1 marks it until
    // then. The failed purchase before it must not upset the matching of reply and view.
    EXPECT_EQ(bakery->getModel()->dataid, -1);
    game.settle();
    EXPECT_GT(bakery->getModel()->dataid, 0);
    EXPECT_TRUE(bakery->getModel()->isConstructing());
}

TEST_F(GameFlow, WhatComesOutOfStorageIsFreeAndKeepsItsId) {
    startAtLevel(8, [](Account& account) {
        // The explicit data ids 70 and 71 make the stored things recognisable later: a newly
        // bought thing would come back under another id.
        account.setStored(account.place(kFence, 0, 0, 70), true);
        account.setStored(account.place(ItemId::kField, 0, 0, 71), true);
    });
    buy(kFence, {5, 5});
    buy(ItemId::kField, {6, 5});
    game.settle();
    // The same call as for a purchase takes the stored thing when there is one, so the coins stay
    // at 5000.
    EXPECT_EQ(game.coins(), 5000);

    game.restart();
    EXPECT_EQ(viewAt({5, 5})->getModel()->dataid, 70);
    EXPECT_EQ(viewAt({6, 5})->getModel()->dataid, 71);
}

TEST_F(GameFlow, ASalePriceReplacesThePriceInTheItemsOwnCurrency) {
    startAtLevel(8);
    const int cash = game.cash();
    gameSession()->saleItems = Dictionary::create();
    // The sale list maps an item id to its price. It holds no currency, so the amount is taken in
    // the one the item normally costs: here 5000 - 3 - 4 = 4993 coins, with the cash untouched.
    gameSession()->saleItems->setInt(kFence, 3);
    gameSession()->saleItems->setInt(ItemId::kChicken, 4);
    buy(kFence, {5, 5});
    controller().doBuyAnimal(ItemId::kChicken);
    EXPECT_EQ(game.coins(), 5000 - 3 - 4);
    EXPECT_EQ(game.cash(), cash);
}

TEST_F(GameFlow, ThingsStandWithinTheBoundsOffTheDrivewayAndOverNothing) {
    startAtLevel(8, [](Account& account) { account.place(ItemId::kField, 6, 6); });
    // This bakery is not added to the farm; it lends its size to the checks. The corner is the
    // lowest cell, and the width of 2 is asserted because the table below depends on it.
    const RefPtr<QVIsoEntity> bakery = QVPlayer::createQVIsoEntityByItemId(ItemId::kBakery);
    ASSERT_EQ(bakery->getWidth(), 2);
    // Each pair holds a corner cell and whether the bakery fits there. The first row walks the
    // outer bounds: at x = 14 it covers columns 14 and 15 and fits, at x = 15 it would reach
    // column 16. The second row walks round the driveway: at {2, 14} it ends at column 3 and fits,
    // at {3, 14} it would reach column 4.
    const std::pair<GridPoint, bool> bounds[] = {
        {{14, 0}, true}, {{15, 0}, false}, {{-11, -11}, true}, {{0, -12}, false}, {{0, 26}, true},  {{0, 27}, false},
        {{2, 14}, true}, {{3, 14}, false}, {{3, 11}, true},    {{3, 12}, false},  {{3, 15}, false}, {{3, 16}, true},
    };
    for (const auto& [cell, fits] : bounds)
        EXPECT_EQ(controller().moveCheck(bakery, cell), fits) << cell.x << "," << cell.y;

    // `moveCheck` above answers for the ground alone, while `canMoveCheck` also looks at what
    // stands in the given layer. The field at {6, 6} blocks a bakery at {5, 5}, which covers
    // columns 5 and 6, but not one at {4, 5}.
    Node* buildings = controller().getIsoStage()->getBuildingLayer();
    EXPECT_FALSE(controller().canMoveCheck(buildings, bakery, {5, 5}));
    EXPECT_TRUE(controller().canMoveCheck(buildings, bakery, {4, 5}));
}

TEST_F(GameFlow, AMoveAndATurnOutlastARestart) {
    startAtLevel(8, [](Account& account) { account.place(ItemId::kBakery, 4, 17); });
    QVIsoEntity* bakery = viewAt({4, 17});
    // Moving the view and reporting the move are separate steps: `doMoveCmd` sends the place the
    // view has by then, so it must come second.
    bakery->moveToGrid(7, 17);
    controller().doMoveCmd(bakery);
    controller().doRotateCmd(bakery);
    game.settle();
    game.restart();
    ASSERT_TRUE(viewAt({7, 17}));
    EXPECT_EQ(viewAt({7, 17})->getModel()->direction, "1");
}

TEST_F(GameFlow, AMoveThatNeverReachesTheServerIsUndoneByTheReload) {
    startAtLevel(8, [](Account& account) {
        account.place(ItemId::kBakery, 4, 17);
        account.set(server::kEnergy, 2);
        // The last point was gained 1780 seconds ago, so 20 of the 1800 seconds for the next one
        // remain. That makes the energy a test of whether the ticks run again after the reload.
        account.player()["energyTime"] = account.now() - 1780;
    });
    game.server().stop();
    QVIsoEntity* bakery = viewAt({4, 17});
    bakery->moveToGrid(7, 17);
    controller().doMoveCmd(bakery);
    game.settle();
    game.screenshot("refresh-dialog");
    // The server must be back before OK is pressed, since OK reloads the farm from it.
    game.server().start();
    confirmError("server_error");

    EXPECT_TRUE(viewAt({4, 17}));
    EXPECT_FALSE(viewAt({7, 17}));
    EXPECT_FALSE(game.popup());
    game.wait(20s);  // the farm's second tick runs again
    EXPECT_EQ(activePlayer()->visit_energy, 3);
}

TEST_F(GameFlow, ALoginElsewhereLeadsToAReloginThatForgetsTheOldAccount) {
    startAtLevel(8);
    // One house gives one message, however many parts its text has: the name comes from the sixth
    // field of the first part, and the part after the comma adds no entry.
    controller().setMessage(1, "1:2:3:4:5:Ann,6:7");
    ASSERT_EQ(controller().getMessage()->count(), 1);
    EXPECT_EQ(controller().getMessage()->get<Dictionary>(0)->text("name"), "Ann");
    // Set by hand, like the message above, as leftovers of the old session that the relogin has to
    // clear.
    QVMineManager::shared()->setHasMine(true);

    game.server().inject({.kind = Fault::Kind::Refuse, .errorCode = kNetLoggedInElsewhere});
    buy(ItemId::kField, {5, 5});
    confirmError("LoginAlready");

    EXPECT_EQ(game.sent("LoginNew").size(), 1);
    // The refused purchase leaves no trace: the coins are again those the server holds.
    EXPECT_EQ(game.coins(), 5000);
    EXPECT_THAT(fixedBuildings(), Contains(ItemId::kHome));
    EXPECT_TRUE(controller().getMessage()->empty());
    EXPECT_FALSE(QVMineManager::shared()->getHasMine());
}

TEST_F(GameFlow, ALoginOnASecondDeviceEndsTheFirstSessionAndOkBringsItsFarm) {
    startAtLevel(8);
    // The same store account on another phone.
    support::WireClient phone(game.server(), QVNetDefault::getStringValueForKey(QVNetDefault::kUid));
    phone.logIn();
    ASSERT_EQ(phone.gameuid, activePlayer()->gameuid);
    // Bought by the other phone straight over the wire. The game has no view at {9, 5} until it
    // reads the farm anew.
    phone.run("building/Buy", {{"itemid", ItemId::kField},
                               {"itemtype", "farmland"},
                               {"iso_x", 9},
                               {"iso_y", 5},
                               {"buytype", 0},
                               {"dataid", 0},
                               {"s_coin", 0}});

    buy(ItemId::kField, {5, 5});
    ASSERT_TRUE(game.waitUntil([this] { return game.popup<QVConfirmLayer>() != nullptr; }));
    game.settle();
    EXPECT_EQ(game.popup<QVConfirmLayer>()->getInfo(), game.translate("LoginAlready"));
    game.screenshot("login-already");
    // Without replies the relogin cannot finish, so the loading screen stays up long enough to be
    // checked.
    game.holdReplies(true);
    game.press("okBtn");
    EXPECT_TRUE(game.popup<loadScreen>());
    game.screenshot("relogin-loading");
    game.holdReplies(false);
    game.settle();

    EXPECT_FALSE(game.popup());
    // The farm shown is now the server's: the phone's field is there, while the one bought in the
    // ended session is gone.
    EXPECT_TRUE(viewAt({9, 5}));
    EXPECT_FALSE(viewAt({5, 5}));
    EXPECT_THAT(fixedBuildings(), Contains(ItemId::kHome));
}

TEST_F(GameFlow, EachLoginBringsTheServersSwitchesAndRoomForNewReminders) {
    startAtLevel(8);
    // Answers false once no further reminder is accepted. The loop that follows uses up the room,
    // so a success after the relogin shows that the login made room again.
    const auto remind = [] { return QVLocalNotification::shared()->send("Come back", 7200, "test"); };
    while (remind()) continue;
    // Starts at the opposite of what the login should bring, so the check at the end cannot pass
    // by a default value.
    QVGlobalData::shared()->config.lazySkin = true;
    game.editAccount([](Account& account) {
        for (const char* key : {"useDarloPay", "checkPackage", "useFreshConnection", "disableLazyInit"}) {
            account.player()[key] = 1;
        }
    });
    controller().relogin(true);
    game.settle();

    EXPECT_TRUE(remind());
    EXPECT_EQ(game.javaCalls("switchToDarloPay").size(), 1);
    EXPECT_THAT(gameSession()->packageToStr(), HasSubstr("333006:3,"));
    EXPECT_FALSE(QVHttpClient::getInstance()->getUsePersistConnection());
    EXPECT_FALSE(QVGlobalData::shared()->config.lazySkin);
}

TEST_F(GameFlow, AReloginFromACallbackIsNotHeldUpByWaitingCommands) {
    startAtLevel(8);
    // The relogin starts inside the success callback of a command, with another command sent right
    // behind it. It must go ahead even if that one is still waiting.
    QVNetCommand::create("LoadUserData")->onSuccess(&controller(), [] { controller().relogin(true); })->send();
    QVNetCommand::create("GetFriendList")->send();
    game.settle();
    EXPECT_THAT(game.sentNames(), Contains("LoginNew"));
    EXPECT_THAT(fixedBuildings(), Contains(ItemId::kHome));
}

TEST_F(GameFlow, AnOutdatedGameIsSentToTheUpdateAtARelogin) {
    startAtLevel(8);
    game.server().inject({.kind = Fault::Kind::BadVersion, .url = "https://update.example/"});
    controller().relogin(true);
    confirmError("needNewVersions");
    EXPECT_THAT(game.openedUrls(), ElementsAre("https://update.example/"));
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(GameFlow, AVisitShowsTheFriendsFarmUntilThePlayerGoesHome) {
    startAtLevel(8, [](Account& account) { account.place(ItemId::kBakery, 4, 17); });
    controller().visitNeighbor(kNpcGameUid, "", false);
    // Checked before anything has been answered: the flag goes up with the call itself and comes
    // down once the friend's farm stands.
    EXPECT_TRUE(controller().isLoadingWorld());
    game.settle();
    ASSERT_TRUE(controller().isVisitFriendHome());
    EXPECT_TRUE(controller().getNeighbor()->isNPC());
    EXPECT_FALSE(controller().isLoadingWorld());
    EXPECT_FALSE(game.popup());

    controller().goHome();
    game.settle();
    EXPECT_FALSE(controller().isVisitFriendHome());
    EXPECT_EQ(viewAt({4, 17})->getItemId(), ItemId::kBakery);
}

TEST_F(GameFlow, TheFarmTicksAgainAfterAVisitThatWasNeverAnswered) {
    startAtLevel(8);
    game.server().inject({.kind = Fault::Kind::Refuse, .errorCode = kNetLoggedInElsewhere});
    controller().visitNeighbor(kNpcGameUid, "", false);
    confirmError("LoginAlready");
    // The visit raised this flag, but its answer was a refusal, so the usual end of a visit does
    // not lower it. The relogin has to, or the farm would stay without ticks.
    EXPECT_FALSE(controller().isLoadingWorld());
}

TEST_F(GameFlow, EnergyComesBackEveryHalfHourAndIsKeptOnADeviceWhoseClockIsAnHourFast) {
    game.prepare({.farm = "new", .edit = [](Account& account) {
                      account.skipTutorial();
                      account.setLevel(8);
                      account.set(server::kEnergy, 2);
                      // 1790 of 1800 seconds have passed, so the next point is 10 seconds away and
                      // the wait of 11 seconds below takes the energy from 2 to 3.
                      account.player()["energyTime"] = account.now() - 1790;
                  }});
    // The source gives milliseconds. It is set before the launch so that the game meets the wrong
    // clock at its very first login; the time it then uses must be the server's, within a second.
    Clock::setSource([this] { return (game.now() + 3600) * 1000; });
    game.launch();
    game.waitForFarm();
    game.closePopups();
    EXPECT_NEAR(CommUtil::getCurrentTime(), game.now(), 1);
    const int most = QVDatabaseDefault::shared()->levelForKey(8)->maxVisitEnergy;
    const auto hudShows = [&](int energy) { return game.findText(fmt::format("{}/{}", energy, most)) != nullptr; };
    EXPECT_TRUE(hudShows(2));
    game.wait(11s);
    EXPECT_TRUE(hudShows(3));
    game.restart();
    game.closePopups();
    EXPECT_TRUE(hudShows(3));

    // 4000 seconds hold two full half hours (3600 seconds) and not a third, so two commands go out
    // and the energy rises from 3 to 5.
    game.skip(4000s);
    EXPECT_EQ(game.sent("EnergyCmd").size(), 2);
    game.restart();
    EXPECT_EQ(activePlayer()->visit_energy, 5);
}

// A farm left alone fills its energy up to the level's most, in the game and on the server, and no further; what was
// bought above the most stays.
TEST_F(GameFlow, EnergyComesBackUpToTheLevelsMostAndBoughtEnergyAboveItStays) {
    // Whole-number division: 8 / 3 is 2, so the most at level 8 is 12. It is worked out here
    // because the account is edited before the game's own table can be asked, and is compared with
    // that table below.
    const int most = 10 + 8 / 3;
    game.prepare({.farm = "new", .edit = [&](Account& account) {
                      account.skipTutorial();
                      account.setLevel(8);
                      account.set(server::kEnergy, most - 1);
                      // Three full half hours have passed, which would take 11 to 14, so the cap
                      // at 12 is met at once.
                      account.player()["energyTime"] = account.now() - 3 * 1800 - 10;
                  }});
    game.launch();
    game.waitForFarm();
    game.closePopups();
    ASSERT_EQ(QVDatabaseDefault::shared()->levelForKey(8)->maxVisitEnergy, most);
    game.wait(2s);
    EXPECT_EQ(activePlayer()->visit_energy, most);
    game.skip(5h);
    EXPECT_EQ(activePlayer()->visit_energy, most);
    // Here the time passes while the game is closed, so the cap is tested at the login and not in
    // the ticks.
    game.restart(3h);
    game.closePopups();
    EXPECT_EQ(activePlayer()->visit_energy, most);
    EXPECT_TRUE(game.findText(fmt::format("{}/{}", most, most)));

    game.editAccount([&](Account& account) { account.set(server::kEnergy, most + 8); });  // a pack bought when full
    // An hour would be worth two points. The 20 must neither grow nor be cut back to 12.
    game.restart(1h);
    game.closePopups();
    EXPECT_EQ(activePlayer()->visit_energy, most + 8);
}

TEST_F(GameFlow, TheServersTimeHoldsWhenTheDevicesClockWasChangedInTheBackground) {
    startAtLevel(8);
    game.enterBackground();
    // The clock jumps between the two calls, as when the player changes it in the phone's
    // settings. A difference to the server's time taken at login would now be an hour off.
    Clock::setSource([this] { return (game.now() + 3600) * 1000; });
    game.enterForeground();
    controller().doLoadFriendData(true);
    game.settle();
    EXPECT_TRUE(controller().getIsFriendListLoaded());
    EXPECT_NEAR(CommUtil::getCurrentTime(), game.now(), 1);
}

TEST_F(GameFlow, BindingFacebookReportsThePlayerAndTheFriendsInOneRequest) {
    startAtLevel(8);
    QVFacebookRequestResult* profile = QVFacebookRequestResult::create();
    profile->setUserID("fb1");
    profile->addFriend("fb2", "Ann", "", "");
    controller().sendBindAndFriendCommand(profile, nullptr);
    game.settle();

    // The records were cleared at the start, so request 0 is the one sent here. Two commands in it
    // show that the player and the friends went together.
    const auto batch = game.server().requests().at(0).commands;
    ASSERT_EQ(batch.size(), 2);
    EXPECT_EQ(batch[0].params["fbUid"].toText(), "fb1");
    EXPECT_THAT(game.server().requests()[0].body, HasSubstr(R"("f_list":[{"id":"fb2","alias":"Ann"}])"));
    EXPECT_EQ(QVStaticData::shared()->getFacebookUid(), "fb1");
}

TEST_F(GameFlow, FacebookFriendsOpenAllTheStallCellsTheyCanWithOneCommand) {
    startAtLevel(8);
    gameSession()->rawFbFriendsCount = 0;
    // 31 friends arrive at once, enough for several cells. They are opened with one command that
    // carries the count, not with a command for each cell.
    gameSession()->fbFriendsCount = 3 + 5 + 8 + 15;
    gameSession()->addNewFBTradeCell();
    game.settle();
    ASSERT_EQ(game.sent("order/TradeCmd").size(), 1);
    EXPECT_EQ(game.lastSent("order/TradeCmd")["fbBoxCount"].toInt(), 3);
}

TEST_F(GameFlow, TheRainbowHorseStaysAfterItsEventOnlyWhenEarned) {
    game.prepare();
    Dictionary* event = Dictionary::create();
    // The session works on this same dictionary, so the changes made through `event` below count
    // without setting it again.
    gameSession()->setRainbowHorseData(event);
    gameSession()->openparams = "rainbowHorseAct:1";
    event->setInt("endtime", game.now() + 1);
    EXPECT_FALSE(controller()._noShowRainbowHorse());
    event->setInt("endtime", game.now() - 1);
    // True means that the horse is hidden. One second before the end it shows, one second after it
    // does not.
    EXPECT_TRUE(controller()._noShowRainbowHorse());

    event->set("friendData", Dictionary::create());
    // With three friends entered the horse shows even after the end, until `getHorse` says that it
    // has been taken.
    for (const int slot : {0, 1, 2}) event->dictionary("friendData")->set(slot, Dictionary::create());
    EXPECT_FALSE(controller()._noShowRainbowHorse());
    event->setInt("getHorse", 1);
    EXPECT_TRUE(controller()._noShowRainbowHorse());
}

TEST_F(GameFlow, APopupMayLeaveTheTickQueueDuringItsTick) {
    // Takes both popups off the queue from within a tick, itself included, while the controller is
    // going through that queue. The second must then not be ticked even in the same round, so its
    // count stays 0. The test's own references keep both objects alive after their removal.
    struct Countdown : GameUIFactory {
        void onGameTick() override {
            ++ticks;
            controller().removeGameTickQueue("first");
            controller().removeGameTickQueue("second");
        }
        int ticks = 0;
    };
    startAtLevel(8);
    const auto first = makeRef<Countdown>();
    const auto second = makeRef<Countdown>();
    controller().addGameTickQueue("first", first);
    controller().addGameTickQueue("second", second);
    game.wait(3s);
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 0);
}

TEST_F(GameFlow, TheBirdsPauseGrowsWithTheDrawAndTheTopOfItsRangeRoundsUp) {
    startAtLevel(8);
    // Stands for the time: the loop below raises it by one with each tick, and the listener notes
    // its value when a song starts.
    int second = 0;
    std::vector<int> songs;
    const auto listener = makeRef<Ref>();
    NotifyUtil::shared()->addObserver(
        listener.get(),
        [&](Ref* file) {
            if (textOf(file).find("BirdSing") != std::string::npos) songs.push_back(second);
        },
        AudioEngine::kSoundStarted);
    // The pause is 2 seconds plus up to 20 more. A draw of 1 << 30, half of 1 << 31, gives 2 + 10
    // = 12; three quarters give 2 + 15 = 17; the highest draw must reach the full 22.
    const struct {
        int draw;
        int gap;  // seconds from one song to the next
    } cases[] = {{0, 2}, {1 << 30, 12}, {(1 << 30) + (1 << 29), 17}, {Random::kMax, 22}};
    for (const auto& [draw, gap] : cases) {
        Random::setSource([draw = draw] { return draw; });
        songs.clear();
        // The ticks are called by hand, so no real waiting is needed. Three songs at the longest
        // pause fit well within 100 ticks, and the limit ends the loop if no bird sings.
        for (second = 0; songs.size() < 3 && second < 100; ++second) controller().doOnGameTick();
        ASSERT_EQ(songs.size(), 3) << draw;
        // The gap before the last song is measured because the earlier pause may still come from a
        // draw made before this case's source was set.
        EXPECT_EQ(songs[2] - songs[1], gap) << draw;
    }
    // Takes the fixed draw away, so it does not carry over into other tests.
    Random::setSource({});
}

TEST_F(GameFlow, StatisticsAreSignedAndEncoded) {
    startAtLevel(8);
    // Read before the two calls, because the token is the MD5 digest of this time followed by the
    // signing text.
    const std::string time = std::to_string(CommUtil::getCurrentTime());
    controller().statLogInfo("a&b={}", "c d");
    controller().statAction("x#{}", 1);
    game.settle();

    const auto requests = game.server().requests();
    ASSERT_EQ(requests.size(), 2);
    const std::string token = CommUtil::getMd5Digest(time + QVStaticData::shared()->stringFromKey("stat_signing_text"));
    EXPECT_THAT(requests[0].body, testing::StartsWith("time=" + time + "&token=" + token + "&userinfo=%7B%22gameuid"));
    // Decoded, this is ["a&b=c d"]. The & and = inside the text must be encoded, or they would
    // read as separators of the form's fields.
    EXPECT_THAT(requests[0].body, testing::EndsWith("&stats=%5B%22a%26b%3Dc%20d%22%5D"));
    // A bare # would begin a fragment and cut off the rest of the address, so it has to travel as
    // %23.
    EXPECT_THAT(requests[1].path, testing::EndsWith("%20act%3Dx%231"));
}

TEST_F(GameFlow, AMissingPictureIsReportedUnlessOnlyASheetWasAsked) {
    startAtLevel(8);
    game.expectProblem("dragon.png");
    // Both pictures are missing and both calls return null, but a request limited to the sheets
    // may fail quietly. The single request counted below is the one about dragon.png.
    EXPECT_FALSE(QVTextureController::shared()->createSpriteFromSheet("unicorn.png"));
    EXPECT_FALSE(QVTextureController::shared()->createScale9Sprite("dragon.png"));
    game.settle();
    ASSERT_EQ(game.server().requests().size(), 1);
    EXPECT_THAT(game.server().requests()[0].body, HasSubstr("nullimg%3Ddragon.png"));
}

// The mail box lists the houses' messages in the order in which the farm's houses were read, not by data id.
TEST(FriendMessages, KeepTheOrderInWhichTheHousesFirstToldThem) {
    QVGameController* controller = QVGameController::shared();
    controller->setMessage(9, "1:2:3:4:5:Ann");
    // House 2 comes after house 9, so a list sorted by id would put Bob first and fail the check.
    controller->setMessage(2, "6:7:8:9:10:Bob,11:12");
    controller->setMessage(9, "1:2:3:4:5:Cy");  // a house read again keeps its place
    std::vector<std::string> names;
    const Array* messages = controller->getMessage();
    for (int index = 0; index < messages->count(); ++index)
        names.push_back(messages->get<Dictionary>(index)->text("name"));
    EXPECT_THAT(names, ElementsAre("Cy", "Bob"));
}

TEST(Versions, ComparePartByPart) {
    // The lower version stands first. Parts count as numbers, so 1.9 is below 1.10 although it
    // sorts after it as text. Parts that are not numbers still have an order, and an empty version
    // is below 1.
    const std::pair<const char*, const char*> rising[] = {{"1.9", "1.10"}, {"1.2", "1.2.1"}, {"1.a", "1.b"}, {"", "1"}};
    for (const auto& [lower, higher] : rising) {
        EXPECT_TRUE(QVGameController::isVersionBelow(lower, higher)) << lower;
        EXPECT_FALSE(QVGameController::isVersionBelow(higher, lower)) << lower;
    }
    // A missing part counts as 0, so the shorter form is not taken for an older version.
    EXPECT_FALSE(QVGameController::isVersionBelow("1.2", "1.2.0"));
}

}  // namespace
