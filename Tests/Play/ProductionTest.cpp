// Sowing, harvesting and baking, through the tool menu and the timer bar.

#include "Account.h"
#include "Controller/CursorController.h"
#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Lists.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Scene/Director.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/UIUtil.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/ClickTips/GameTool.h"
#include "View/Dlg/ClickTips/ProgressBar.h"
#include "View/Dlg/LevelUp/QVLevelUpLayer1.h"
#include "View/Dlg/Recharge/RechargeLayer.h"
#include "View/Dlg/Storage/StorageLayer.h"
#include "View/Dlg/Warn/QVWarnLayer.h"
#include "View/Iso/QVIsoFarm.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "Widget/ControlButton.h"

namespace support {
namespace {

using namespace Tolvane;
using ItemId::kBakery, ItemId::kBread, ItemId::kField, ItemId::kWheat;
using server::Account;

constexpr int kFieldId = 9001;  // the data ids of the first field and of the bakery
constexpr int kBakeryId = 9100;
constexpr Cell kBakeryCell{5, 7};
// addFields numbers these cells in order, so kFields[i] has the data id kFieldId + i: the cell {6,
// 6} is 9003.
const std::vector<Cell> kFields = {{4, 6}, {5, 6}, {6, 6}, {7, 6}};

// Most tests here build a bare farm, so that stock, cash and experience have known values. They
// act through taps and drags and then compare three things: the client's record, the commands
// sent, and what a restart brings back.
class Producing : public Scenario {
protected:
    // Drags the map until the bakery stands near the window's bottom edge, and taps it for its board.
    void openTheBakeryLowInTheWindow() {
        game.pinch(1.6f);
        const engine::Size window = engine::Director::shared()->getWinSize();
        const engine::Point low{window.width / 2 + 120, 20};
        // Both ends of the drag lie 150 above the points that matter. The map therefore moves by
        // exactly the way from the bakery to `low`, while the finger does not start on the bakery
        // itself.
        game.drag(game.pointOf(kBakeryCell) + engine::Point{0, 150}, low + engine::Point{0, 150});
        // A failed ASSERT leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_LT(game.pointOf(kBakeryCell).y, 60) << "the bakery stands near the bottom edge";
        game.tap(game.pointOf(kBakeryCell));
        game.wait(1s);
    }

    // A farm with nothing on it but the storages and what `edit` adds.
    void startBare(std::function<void(Account&)> edit, engine::Size window = {1024, 768}) {
        // `edit` runs last, so a test can override what is set here, as those that need no cash
        // do. It is captured by value and so does not depend on the caller's copy.
        const auto clearAndEdit = [edit](Account& account) {
            account.objects().removeIf([](const server::Json& object) {
                return object["itemid"].toInt() != ItemId::kSeedStorage &&
                       object["itemid"].toInt() != ItemId::kMaterialStorage;
            });
            account.clearWilds();
            // Room for 5000 of each kind keeps a full storage from refusing a harvest where a test
            // is about something else.
            account.player().merge({{"seed_max", 5000}, {"material_max", 5000}});
            // The cash figures expected below count from these 100: 99 is one spent, 94 is six.
            account.set(server::kCash, 100);
            edit(account);
        };
        game.start({.edit = clearAndEdit, .window = window});
        game.lookAt(kFields[1]);
    }

    // With the default of -1 the fields stay empty. From 0 up they carry wheat sown that many
    // seconds ago, so 0 is just sown, and 200 is already ripe, as wheat takes about two minutes.
    static void addFields(Account& account, int grownSeconds = -1) {
        int dataId = kFieldId;
        for (const Cell cell : kFields) {
            server::Json& field = account.place(kField, cell.x, cell.y, dataId++);
            if (grownSeconds >= 0) field.merge({{"plant_id", kWheat}, {"plant_time", account.now() - grownSeconds}});
        }
    }

    // Thirty wheat is enough for ten loaves at three each. The building is placed at {4, 6}, one
    // cell less each way than kBakeryCell, so that constant is a cell to tap and not the
    // building's own position. The returned record may be changed further by the caller.
    static server::Json& addBakery(Account& account) {
        account.set(kWheat, 30);
        return account.place(kBakery, kBakeryCell.x - 1, kBakeryCell.y - 1, kBakeryId);
    }

    // The record is looked up anew on each call, so after a restart it comes from the player who
    // is active then. The building must exist, since the pointer is not checked.
    static QVEntity& record(int dataId) { return *activePlayer()->getBuilding(dataId); }
    // A node counts as under itself. A null node, or a null ancestor, gives false.
    static bool isUnder(const engine::Node* node, const engine::Node* ancestor) {
        for (; node; node = node->getParent()) {
            if (node == ancestor) return true;
        }
        return false;
    }

    // Compared before and after a tool is dragged: a changed position would mean that the drag had
    // scrolled the map instead.
    static engine::Point mapPosition() { return QVGameController::shared()->getIsoStage()->getPosition(); }

    // The pictures that the first field's crop shows.
    int cropPictures() {
        const auto* field = dynamic_cast<QVIsoFarm*>(QVGameController::shared()->getIsoStage()->getDispNode(kFieldId));
        int shown = 0;
        for (const engine::Node* batch : field->getSkinNode()->getChildByTag(1)->getChildren()) {
            // A visible sprite adds 1 and a hidden one 0. Only the sprite's own flag is asked, not
            // that of its batch.
            for (const engine::Node* sprite : batch->getChildren()) shown += sprite->isVisible();
        }
        return shown;
    }

    // Walks the sprites in the same order as cropPictures() and gives the first visible one, or
    // null. Where that count is 1, this is the only picture, and two calls can be compared by
    // pointer to see whether the crop has changed its look.
    const engine::Node* cropPicture() {
        const auto* field = dynamic_cast<QVIsoFarm*>(QVGameController::shared()->getIsoStage()->getDispNode(kFieldId));
        for (const engine::Node* batch : field->getSkinNode()->getChildByTag(1)->getChildren()) {
            for (const engine::Node* sprite : batch->getChildren()) {
                if (sprite->isVisible()) return sprite;
            }
        }
        return nullptr;
    }

    // The touch is still down on return, so a test can look at the dragged tool or cut the drag
    // short. The caller has to end the touch, by lifting it or by what it is testing.
    void liftTool(const std::string& name, engine::Point to) {
        game.touchDown(game.pointOf(game.find(name)));
        game.step();
        game.glideTo(to);
    }
};

// The window minimised mid-sowing cancels the touch; the seed must not stay under the pointer for the next click to
// sow where it lands.
TEST_F(Producing, ASeedDraggedWhenItsTouchIsCancelledSowsNothingMore) {
    startBare([](Account& account) {
        addFields(account);
        account.set(kWheat, 3);
    });
    game.tap(kFields[0]);
    liftTool("320001", game.pointOf(kFields[0]));
    game.enterBackground();
    game.enterForeground();
    EXPECT_FALSE(UIUtil::getContainerByTag(ContainerTag::kCursorLayer)->getChildByTag(ContainerTag::kCursor));
    const std::size_t sown = game.sent("building/FarmlandPlant").size();
    // The seed is held over the tapped field, so that one may already be sown when the touch is
    // cancelled. Either count is accepted; what matters is that the later tap adds nothing to it.
    EXPECT_LE(sown, 1u);

    // This field is still empty, so a seed left under the pointer would be sown here and raise the
    // count.
    game.tap(kFields[2]);
    EXPECT_EQ(game.sent("building/FarmlandPlant").size(), sown) << "the click sowed";
    EXPECT_TRUE(game.shows("320001")) << "the click opens the field's seeds";
}

TEST_F(Producing, BackWhileASeedIsDraggedLetsItGoAndDoesNotSpeakOfQuitting) {
    startBare([](Account& account) {
        addFields(account);
        account.set(kWheat, 3);
    });
    game.touchLikeAPerson();
    game.tap(kFields[0]);
    liftTool("320001", game.pointOf(kFields[0]));
    const std::size_t sown = game.sent("building/FarmlandPlant").size();
    game.back();
    EXPECT_FALSE(game.showsText("twiceToQuit"));
    EXPECT_FALSE(UIUtil::getContainerByTag(ContainerTag::kCursorLayer)->getChildByTag(ContainerTag::kCursor));
    // The finger has not been lifted since Back. Passing over a second empty field shows that the
    // seed is gone and does not merely look gone.
    game.glideTo(game.pointOf(kFields[1]));
    game.touchUp();
    game.settle();
    EXPECT_EQ(game.sent("building/FarmlandPlant").size(), sown) << "sown after Back";
}

TEST_F(Producing, AHarvestCountsOnceThoughAVisitOrALoginCutsItShort) {
    startBare([](Account& account) { addFields(account, 9999); });
    // Reaps one field, calls `leave` straight after the tool is dropped, while the gain may still
    // be on its way, and returns the experience gained five seconds later. Each call needs a field
    // that is still ripe, so the calls below use different ones.
    const auto harvestThen = [this](Cell field, const std::function<void()>& leave) {
        const int before = game.exp();
        game.lookAt(field);
        game.tap(field);
        game.dragTool("220001_harvest", {field});
        leave();
        game.wait(5s);
        return game.exp() - before;
    };
    QVGameController* controller = QVGameController::shared();
    // An undisturbed harvest gives the measure. A smaller gain in the two cut short would be a
    // lost harvest, a larger one a harvest counted twice. The measure must be above zero, or three
    // harvests that gave nothing would agree.
    const int gain = harvestThen(kFields[0], [] {});
    ASSERT_GT(gain, 0);
    EXPECT_EQ(harvestThen(kFields[1], [&] { controller->relogin(true); }), gain);
    EXPECT_EQ(harvestThen(kFields[2], [&] { controller->visitNeighbor(server::kGuideGameuid, "", false); }), gain);
}

TEST_F(Producing, ThreeSeedsAreSownGrowAndComeBackAsSix) {
    startBare([](Account& account) {
        addFields(account);
        account.set(kWheat, 3);
    });
    const int exp = game.exp();
    game.tap(kFields[0]);
    game.screenshot("field-seeds");
    game.dragTool("320001", kFields);
    // The drag crosses four fields but there are only three seeds, so the fourth field sends no
    // command.
    EXPECT_EQ(game.sent("building/FarmlandPlant").size(), 3u);
    EXPECT_EQ(game.stock(kWheat), 0);

    // One picture at a time: the seedling, the same grown picture all through the second half, the ripe crop.
    std::vector<const engine::Node*> pictures;
    // The pauses add up: the crop is looked at about 0, 65, 68 and 128 seconds after sowing. The
    // second and third looks both fall in the second half of its two minutes and must show the
    // same picture; the last falls after it is ripe.
    for (const auto pause : {0s, 65s, 3s, 60s}) {
        game.skip(pause);
        EXPECT_EQ(cropPictures(), 1);
        pictures.push_back(cropPicture());
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_EQ(pictures[1], pictures[2]);
    EXPECT_NE(pictures[2], pictures[3]);
    game.tap(kFields[0]);
    game.wait(1s);
    game.screenshot("field-ripe");
    const engine::Point map = mapPosition();
    game.dragTool("220001_harvest", kFields);
    game.screenshot("field-harvest");
    EXPECT_EQ(mapPosition(), map);
    // Experience arrives bit by bit, one for each of the three fields, so the test waits for the
    // sum and does not read it at once.
    game.waitUntil([&] { return game.exp() == exp + 3; });
    EXPECT_EQ(game.stock(kWheat), 6);

    // Up to here the figures are the client's own. After the restart they come from the account,
    // which must agree.
    game.restart();
    EXPECT_EQ(game.stock(kWheat), 6);
    EXPECT_EQ(game.exp(), exp + 3);
    EXPECT_EQ(record(kFieldId).plant_id, 0);
}

TEST_F(Producing, OneSweepLightsEachRipeFieldInTurnAndTheStripCountsEachLanding) {
    startBare([](Account& account) {
        addFields(account, 9999);
        account.setLevel(4);  // below the lucky finds, whose flights would share the strip
    });
    // Gives the highlighted fields as offsets from the first one, so {1} means that only the field
    // with data id 9002 is lit. Each step of the sweep must find one entry: a field has to go dark
    // when the finger moves on.
    const auto lit = [] {
        std::vector<int> fields;
        for (int dataId = kFieldId; dataId < kFieldId + 3; ++dataId) {
            const auto* view =
                dynamic_cast<QVIsoSprite*>(QVGameController::shared()->getIsoStage()->getDispNode(dataId));
            if (view->getIsHighlighted()) fields.push_back(dataId - kFieldId);
        }
        return fields;
    };
    const int wheat = game.stock(kWheat), exp = game.exp();
    game.tap(kFields[0]);
    const engine::Point map = mapPosition();
    liftTool("220001_harvest", game.pointOf(kFields[0]));
    for (int field = 0; field < 3; ++field) {
        game.glideTo(game.pointOf(kFields[field]));
        EXPECT_EQ(lit(), std::vector{field});
    }
    game.screenshot("field-sweep");
    game.touchUp();
    EXPECT_EQ(mapPosition(), map);
    EXPECT_EQ(game.stock(kWheat), wheat + 6) << "the package counts at once";

    // The strip starts from the total before the sweep and counts what has landed, one field's crop at a time.
    std::vector<std::string> counts;
    // The condition also gathers data: each time it is asked, it notes the strip's text if that
    // differs from the last one noted. It ends when all three points of experience are in and at
    // least four texts were seen, so a strip that jumps straight to the total fails by running out
    // of time or by its list.
    game.waitUntil([&] {
        const std::string shown = game.shows("m_storageTxt") ? game.textOf("m_storageTxt") : "";
        if (!shown.empty() && (counts.empty() || counts.back() != shown)) counts.push_back(shown);
        return game.exp() == exp + 3 && counts.size() >= 4;
    });
    const int total = gameSession()->getCropItemNum();
    const auto shown = [](int count) { return std::to_string(count) + " / "; };
    // Two come from each field. With a total of 10 after the sweep, the strip must read 4, 6, 8
    // and then 10, with no step skipped or repeated.
    EXPECT_EQ(counts, (std::vector{shown(total - 6), shown(total - 4), shown(total - 2), shown(total)}));
    EXPECT_TRUE(lit().empty());
}

TEST_F(Producing, AHarvestThatReachesLevelTwoIsAnnouncedAndPaidOnce) {
    startBare([](Account& account) {
        addFields(account, 9999);
        account.setLevel(1);
        account.add(server::kExperience, 5);  // one short of level 2
    });
    const int coins = game.coins();
    game.tap(kFields[0]);
    game.dragTool("220001_harvest", {kFields[0]});
    ASSERT_TRUE(game.waitUntil([&] { return game.popup<QVLevelUpLayer1>() != nullptr; }));
    game.wait(1s);
    game.screenshot("level-two");
    EXPECT_EQ(game.level(), 2);
    EXPECT_TRUE(game.showsText("New!"));
    EXPECT_FALSE(game.shows("shopBtn") || game.shows("friendBtn")) << "the corners of the HUD make way";

    game.press("_okBtn");
    EXPECT_TRUE(game.shows("shopBtn") && game.shows("friendBtn"));
    EXPECT_TRUE(game.shows("shopTip"));
    game.wait(3s);
    // The difference counts every coin received since before the harvest, so a reward paid twice
    // would show here as double the table's sum.
    const int paid = game.coins() - coins;
    // The table may name coins more than once among the rewards, so they are added up, and rewards
    // of other kinds are passed over.
    int reward = 0;
    for (const auto [id, count] : QVDatabaseDefault::shared()->levelForKey(2)->reward.pairs()) {
        if (id == ItemId::kCoin) reward += count;
    }
    EXPECT_EQ(paid, reward);
    // Starting again at level 2 must not pay the reward another time.
    game.restart();
    EXPECT_EQ(game.coins(), coins + paid);
    EXPECT_EQ(game.level(), 2);
}

TEST_F(Producing, SeedsComeInPagesAndAMissingOneIsOfferedForCash) {
    startBare([](Account& account) {
        addFields(account);
        account.setLevel(7);
        account.set(kWheat, 0);
    });
    game.tap(kFields[0]);
    game.press("refreshBtn");
    EXPECT_FALSE(game.shows("320001"));

    // The held seed shows its panel with the level it needs, and letting go over an empty field
    // must sow nothing.
    liftTool("320006", game.pointOf(kFields[0]));  // the greyed offer
    EXPECT_TRUE(game.showsText("Unlocks at level 9"));
    game.screenshot("field-locked-seed");
    game.touchUp();
    game.settle();
    EXPECT_EQ(record(kFieldId).plant_id, 0);

    game.tap(kFields[0]);
    game.press("refreshBtn");  // the menu has kept its page
    game.press("320001");
    ASSERT_TRUE(game.popup<QVWarnLayer>());
    // Accepts the offer by calling what the field does after a purchase, not by pressing the
    // window's button. The field is the one that the tool menu is open for; a view of another type
    // would make the cast throw.
    dynamic_cast<QVIsoFarm&>(*ClickTips::shared()->getIsoEntity()).buyNeedSourceBack();
    game.settle();
    game.restart();
    EXPECT_EQ(record(kFieldId).plant_id, kWheat);
    // The missing seed cost 1 of the 100 cash, and it was sown at once.
    EXPECT_EQ(game.cash(), 99);
}

// A person's drag from the board crosses the fields beside and under it before it reaches the tapped one, and
// every field the finger passes is sown, and then reaped.
TEST_F(Producing, EveryFieldTheFingerPassesIsSownAndReapedThoughItLiesBeforeTheTappedOne) {
    const std::vector<Cell> block = {{4, 6}, {5, 6}, {6, 6}, {4, 7}, {5, 7}, {6, 7}};
    startBare([&](Account& account) {
        int dataId = kFieldId;
        for (const Cell cell : block) account.place(kField, cell.x, cell.y, dataId++);
        account.set(kWheat, 10);
    });
    game.touchLikeAPerson();
    // The path goes from neighbour to neighbour: {4, 6}, {4, 7}, {5, 7}, {5, 6}, {6, 6}, {6, 7}.
    // The tapped field {5, 6} is only the fourth, so three fields are passed before it, and these
    // are the ones that could be missed.
    const std::vector<Cell> path = {block[0], block[3], block[4], block[1], block[2], block[5]};
    const auto sweep = [&](const std::string& tool) {
        game.tap(block[1]);
        game.dragTool(tool, path);
    };
    sweep("320001");
    game.screenshot("field-block-sown");
    for (int field = 0; field < 6; ++field) EXPECT_EQ(record(kFieldId + field).plant_id, kWheat) << "field " << field;
    // Six seeds of ten are used, one for each field, though the finger may cross a field's edge
    // more than once.
    EXPECT_EQ(game.stock(kWheat), 4);

    game.skip(130s);
    sweep("220001_harvest");
    for (int field = 0; field < 6; ++field) EXPECT_EQ(record(kFieldId + field).plant_id, 0) << "field " << field;
    // The four seeds left over and two from each of six fields make 4 + 12 = 16.
    game.waitUntil([&] { return game.stock(kWheat) == 16; });
}

// Experience is cut where level 60 holds it, and a player above that level reaps for it without falling back to 60:
// the server keeps the level, and the HUD must not count other levels and energy until the next start.
TEST_F(Producing, AHarvestAboveTheLevelWhereExperienceIsCutKeepsTheLevel) {
    startBare([](Account& account) {
        addFields(account, 200);
        account.setLevel(64);
    });
    const int exp = game.exp();
    game.touchLikeAPerson();
    game.tap(kFields[0]);
    game.dragTool("220001_harvest", kFields);
    // The field must really have been reaped, or the unchanged experience below would prove
    // nothing.
    EXPECT_EQ(record(kFieldId).plant_id, 0);
    game.wait(3s);  // for the stars to reach the bar
    EXPECT_EQ(game.exp(), exp);
    EXPECT_EQ(game.level(), 64);
    EXPECT_TRUE(game.showsText("/31")) << "the energy bar of level 64";
    game.restart();
    EXPECT_EQ(game.level(), 64);
}

// A tap is no drag: the board stays, the tapped seed is back in it, and a locked one says when it unlocks, which its
// panel shows only while it is held.
TEST_F(Producing, ATapOnASeedKeepsTheBoardAndALockedOneSaysWhenItUnlocks) {
    startBare([](Account& account) {
        addFields(account);
        account.setLevel(7);
        account.set(kWheat, 5);
    });
    game.touchLikeAPerson();
    game.tap(kFields[0]);
    game.press("320001");
    EXPECT_TRUE(game.shows("320001"));
    game.press("refreshBtn");
    game.press("320006");  // the greyed offer
    EXPECT_TRUE(game.shows("320006"));
    EXPECT_TRUE(game.showsText("Unlocks at level 9"));
    game.screenshot("field-locked-seed-tapped");
    EXPECT_EQ(record(kFieldId).plant_id, 0);

    // A second press of the same button comes back to the page that holds 320001. Now the seed is
    // really dragged, so the board closes and both fields are sown, in contrast to the tap above.
    game.press("refreshBtn");
    game.dragTool("320001", {kFields[0], kFields[1]});
    EXPECT_FALSE(game.shows("refreshBtn"));
    EXPECT_EQ(record(kFieldId).plant_id, kWheat);
    EXPECT_EQ(record(kFieldId + 1).plant_id, kWheat);
}

TEST_F(Producing, AFullSiloKeepsTheCropAndAnUnknownTheftCostsOne) {
    startBare([](Account& account) { addFields(account, 500); });
    const int wheat = game.stock(kWheat);
    // Room for one is too little for a field's crop of two. The harvest must then be refused
    // whole, with the wheat left standing and no command sent.
    activePlayer()->seed_max = gameSession()->getCropItemNum() + 1;
    game.tap(kFields[0]);
    game.dragTool("220001_harvest", {kFields[0]});
    EXPECT_TRUE(game.showsText("seedStorageFullToClick"));
    game.screenshot("field-silo-full");
    EXPECT_EQ(record(kFieldId).plant_id, kWheat);
    EXPECT_TRUE(game.sent("building/FarmlandHarvest").empty());

    // Now exactly two fit, so the same harvest can go through.
    activePlayer()->seed_max += 1;
    // Only the server's record is changed; the client still believes that its crop is whole and
    // learns of the theft through the harvest.
    game.editAccount([](Account& account) { (*account.object(kFieldId))["state"] = 1; });
    game.closePopups();
    game.tap(kFields[0]);
    game.dragTool("220001_harvest", {kFields[0]});
    EXPECT_TRUE(game.showsText("farmBeThief"));
    game.wait(5s);
    const int exp = game.exp();
    // Of the two that the field would give, one was stolen. The client must correct its count to
    // one more, and the restart must show the same stock and experience.
    EXPECT_EQ(game.stock(kWheat), wheat + 1);
    game.restart();
    EXPECT_EQ(game.stock(kWheat), wheat + 1);
    EXPECT_EQ(game.exp(), exp);
}

TEST_F(Producing, OnlyTheLastMinuteOfACropIsFree) {
    startBare([](Account& account) {
        addFields(account, 0);
        // Without any cash, even the price of 1 cannot be paid, so the press leads to the recharge
        // window.
        account.set(server::kCash, 0);
    });
    game.tap(kFields[0]);
    EXPECT_EQ(game.textOf("speedCash"), "1");
    game.screenshot("field-timer");
    game.press("speedUp");
    EXPECT_TRUE(game.popup<RechargeLayer>());
    game.closePopups();

    // After 62 seconds less than a minute of the two is left, which brings the price from 1 to 0.
    // The command must carry this 0 too.
    game.skip(62s);
    game.tap(kFields[0]);
    EXPECT_EQ(game.textOf("speedCash"), "0");
    game.press("speedUp");
    EXPECT_EQ(game.lastSent("building/FarmlandSpeedUp")["speed_cash"].toInt(), 0);
    EXPECT_TRUE(record(kFieldId).isReadyToHarvest());

    // The second field was not hurried and is still growing. One more minute makes about 122
    // seconds, so its crop ripens and the timer bar has to close by itself.
    game.tap(kFields[1]);
    ASSERT_TRUE(game.popup<ProgressBar>());
    game.skip(1min);
    EXPECT_FALSE(game.popup());
}

TEST_F(Producing, AVisitorTakesOneCropForOneEnergy) {
    game.start("grown", [](Account& account) { account.player()["seed_max"] = 5000; });
    const int wheat = game.stock(kWheat);
    const int energy = activePlayer()->visit_energy;
    QVGameController::shared()->doLoadFriendData(true);
    game.settle();
    QVGameController::shared()->visitNeighbor(4005, "", false);
    game.wait(2s);
    // Stays null when the friend has no ripe wheat, which the ASSERT below catches. If there are
    // several such fields, the last one found is used.
    QVIsoEntity* ripe = nullptr;
    for (QVIsoEntity* view : QVGameController::shared()->getIsoStage()->getEntitiesByItemId(kField)) {
        if (view->getModel()->plant_id == kWheat && view->getModel()->isReadyToHarvest()) ripe = view;
    }
    ASSERT_TRUE(ripe);
    const Cell cell{ripe->getModel()->iso_x, ripe->getModel()->iso_y};
    game.lookAt(cell);
    game.wait(1s);
    ClickTips::shared()->show(ripe);  // no tap opens it on a friend's farm
    game.wait(1s);
    game.screenshot("field-at-friend");
    game.dragTool("thief_Harvest", {cell});
    // The number of commands is the measure for the rest: with two fields crossed, the stock must
    // be up by 2 and the energy down by 2.
    const int taken = static_cast<int>(game.sent("building/FarmlandFriendHarvest").size());
    EXPECT_GE(taken, 1);  // the way from the menu may cross other fields

    game.restart();
    EXPECT_EQ(game.stock(kWheat), wheat + taken);
    EXPECT_EQ(activePlayer()->visit_energy, energy - taken);
}

TEST_F(Producing, ATutorialMakesAToolPulseAndMoveModeOffersTheTurn) {
    startBare(addBakery);
    game.tap(kBakeryCell);
    // The name belongs to the picture; its parent is the button, which is the node that pulses and
    // is compared here.
    const engine::Node* button = game.find("334005")->getParent();
    QVTAConfig::shared()->setAction("ClickTips,334005");
    game.wait(400ms);
    EXPECT_GT(button->getScale(), 1.1f);
    // An id of 0 ends the action: the button must return to its full size and white colour, and
    // the action must no longer be set.
    QVTAConfig::shared()->setAction("ClickTips,0");
    game.step(2);
    EXPECT_EQ(button->getScale(), 1);
    EXPECT_EQ(button->getColor(), colors::kWhite);
    EXPECT_FALSE(QVTAConfig::shared()->isSet("ClickTips"));
    // The same pulse, this time started straight on the menu without an action, and stopped again
    // by the reset.
    ClickTips::shared()->effectButton();
    game.wait(400ms);
    EXPECT_GT(button->getScale(), 1.1f);
    ClickTips::shared()->resetconfigActionTool();
    EXPECT_EQ(button->getScale(), 1);
    EXPECT_FALSE(game.popup());

    // The path has a single cell, so the finger stays on the bakery for two seconds. That leads to
    // move mode, where refreshBtn turns the building and no queue is shown.
    game.dragCells({kBakeryCell}, 2s);
    EXPECT_FALSE(game.shows("cell"));
    game.press("refreshBtn");
    game.screenshot("workshop-turned");
    game.restart();
    EXPECT_EQ(record(kBakeryId).direction, "1");
}

TEST_F(Producing, ASiteIsHurriedAndOpened) {
    // At level 0 the bakery is still a building site, here begun 100 seconds ago.
    startBare([](Account& account) { addBakery(account).merge({{"level", 0}, {"place_time", account.now() - 100}}); });
    // A dearer site than the sample's, on both sides: the server prices a hurry from its own figures.
    QVDatabaseDefault::shared()->buildingForKey(kBakery)->speed_cash = 6;
    ASSERT_TRUE(game.server().amendRecord(kBakery, "speed_cash", "6"));
    const int exp = game.exp();
    game.tap(kBakeryCell);
    EXPECT_EQ(game.textOf("progressTTF"), "08:20");
    // The timer shows 500 seconds left after 100 have passed, which makes 600 in all. Five fits
    // the share of the full price still to run: 6 × 500 / 600 = 5.
    EXPECT_EQ(game.textOf("speedCash"), "5");
    game.screenshot("workshop-site");
    game.press("speedUp");
    // Hurrying only finishes the site. It takes this further tap to open the bakery, and that
    // brings the 10 experience.
    game.tap(kBakeryCell);
    game.screenshot("workshop-opening");
    game.waitUntil([&] { return game.exp() == exp + 10; });
    game.wait(2s);
    game.tap(kBakeryCell);
    EXPECT_TRUE(game.shows("334005"));

    game.restart();
    EXPECT_EQ(record(kBakeryId).level, 1);
    EXPECT_EQ(game.cash(), 95);
    EXPECT_EQ(game.exp(), exp + 10);
}

TEST_F(Producing, BreadIsQueuedHurriedAndCollected) {
    startBare(addBakery);
    const int bread = game.stock(kBread);
    game.tap(kBakeryCell);
    liftTool("334007", game.pointOf(kBakeryCell) + engine::Point{330, 120});
    game.screenshot("workshop-recipe");
    game.touchUp();
    game.settle();
    EXPECT_TRUE(game.sent("building/WorkshopAdd").empty()) << "it was dropped beside the bakery";

    // The recipe is held over the bakery without being dropped, so the needed three wheat and the
    // preview in the first cell can be seen before anything is ordered.
    liftTool("334005", game.pointOf(kBakeryCell));
    EXPECT_TRUE(game.showsText(" / 3"));
    EXPECT_FALSE(game.shows("cellTTF")) << "the first cell previews the bread";
    game.touchUp();
    game.settle();
    EXPECT_FALSE(game.shows("Wait"));

    // A recipe may also be dropped on a cell of the queue. This second loaf fills the two cells,
    // so the next one is refused.
    game.drag(game.pointOf(game.find("334005")), game.pointOf(game.find("cell1")));
    EXPECT_TRUE(game.shows("Wait"));
    game.dragTool("334005", {kBakeryCell});
    EXPECT_TRUE(game.showsText("workshopIsFull"));

    game.press("buyCellButton");
    // The third cell cost 6, and the next one is offered for 9.
    EXPECT_EQ(game.cash(), 94);
    EXPECT_EQ(game.textOf("buyCellTTF"), "9");
    game.dragTool("334005", {kBakeryCell});
    game.wait(3s);
    game.screenshot("workshop-queue");
    // Three loaves at three wheat each leave 30 - 9 = 21; the two tries that were refused or
    // missed took nothing.
    EXPECT_EQ(game.stock(kWheat), 21);

    // The time that is bought counts for the whole queue.
    game.press("speedBgBtn");
    game.skip(10min);
    EXPECT_FALSE(game.popup());
    EXPECT_EQ(game.findAll("shelf334005").size(), 3u);
    game.screenshot("workshop-shelf");
    game.tap(kBakeryCell);
    // One tap collects one loaf of the three on the shelf. The other two must still be in
    // finishedList after the restart.
    EXPECT_EQ(game.stock(kBread), bread + 1);
    const std::string barn = std::to_string(gameSession()->getMaterialItemNum()) + " / ";
    EXPECT_TRUE(game.waitUntil([&] { return game.shows("m_storageTxt") && game.textOf("m_storageTxt") == barn; }));

    game.restart();
    EXPECT_EQ(game.stock(kBread), bread + 1);
    EXPECT_EQ(game.stock(kWheat), 21);
    // Of the 100 cash, 6 went for the cell and 1 for the hurry.
    EXPECT_EQ(game.cash(), 93);
    EXPECT_EQ(record(kBakeryId).finishedList.size(), 2u);
    EXPECT_EQ(record(kBakeryId).grids, 3);
}

// The recipe leans to a side of the finger that keeps it inside the window and most of the loaf in sight.
TEST_F(Producing, TheRecipeStandsBesideTheLoafWithItsLinesInPlace) {
    startBare(addBakery);
    game.tap(kBakeryCell);
    // The middle of the window leaves room on all sides, so the panel takes its first choice:
    // straight above the finger.
    liftTool("334005", {512, 300});
    const engine::Node* cursor = CursorController::shared()->getCurrentCursor();
    ASSERT_NE(cursor, nullptr);
    const engine::Node* panel = cursor->getChildByTag(GameTool::kRecipePanelTag);
    ASSERT_NE(panel, nullptr);
    const engine::Size loaf = cursor->getChildren()[0]->getContentSize();
    const engine::Size paper = panel->getContentSize();
    // How far the panel stands from the finger each way: a third of the loaf, a third of the panel
    // and a gap of 10. A loaf 90 wide and a panel 180 wide would give 30 + 60 + 10 = 100.
    const engine::Point reach{loaf.width / 3 + paper.width / 3 + 10, loaf.height / 3 + paper.height / 3 + 10};
    EXPECT_EQ(panel->getPosition(), engine::Point(0, reach.y));
    EXPECT_FLOAT_EQ(panel->getScale(), 0.9f);
    game.screenshot("recipe-panel");

    // The lines of the panel are looked up by where they should stand, so finding one is itself
    // the check of its place. The small tolerance allows for rounding of floats.
    const auto labelAt = [&](engine::Point point) -> const engine::Label* {
        for (const engine::Node* child : panel->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child);
            if (label && label->getPosition().distanceTo(point) < 0.01f) return label;
        }
        return nullptr;
    };
    const engine::Label* title = labelAt({paper.width / 2, paper.height * 11 / 12});
    ASSERT_NE(title, nullptr);
    EXPECT_THAT(title->getString(), testing::HasSubstr(" X "));
    EXPECT_NE(labelAt({paper.width / 2, paper.height / 12}), nullptr) << "the time";
    const engine::Node* wheat = nullptr;
    for (const engine::Node* child : panel->getChildren()) {
        // Keeps the first child that is no label, which is the wheat's picture.
        if (!dynamic_cast<const engine::Label*>(child)) wheat = wheat ? wheat : child;
    }
    ASSERT_NE(wheat, nullptr);
    EXPECT_EQ(wheat->getPosition(), engine::Point(paper.width / 8, paper.height * 2 / 3));
    EXPECT_FLOAT_EQ(wheat->getScale(), 0.76f);
    // The amounts are laid out from left to right: the held count stands 15 beyond 0.3 of the
    // picture's width, and the needed count 15 beyond the held one's right half. A longer held
    // count therefore pushes the needed one along.
    const engine::Label* held =
        labelAt(wheat->getPosition() + engine::Point{0.3f * wheat->getContentSize().width + 15, 0});
    ASSERT_NE(held, nullptr);
    EXPECT_NE(labelAt(held->getPosition() + engine::Point{held->getContentSize().width / 2 + 15, 0}), nullptr)
        << "the needed count";

    // Four points from the top right corner there is room neither above nor to the right, so both
    // offsets turn negative.
    game.glideTo({1020, 764});
    EXPECT_EQ(panel->getPosition(), engine::Point(-reach.x, -reach.y)) << "down and to the left of the corner";
    game.touchUp();
}

// A building out of sight has no ticks, so a loaf may be done before the bakery knows it. The next one must not start
// in the past, and the first tap must collect what is done.
TEST_F(Producing, ALoafDoneOutOfSightIsNoLongerInTheQueue) {
    // Each entry of work_info is a recipe and the time it was started. This loaf has been baking
    // for 250 seconds and is not yet done at the first tap; the ten minutes out of sight finish
    // it.
    startBare([](Account& account) {
        addBakery(account).merge({{"work_info", "334005:" + std::to_string(account.now() - 250)}});
    });
    const int bread = game.stock(kBread);
    // A reference to the live record, so the checks below see each change without looking it up
    // again.
    const QVEntity& bakery = record(kBakeryId);
    const auto lookAway = [&] {
        game.lookAt({60, 10});
        game.skip(10min);
    };

    game.tap(kBakeryCell);
    game.wait(1s);  // the map scrolls the board's recipes off the HUD's cash figure
    lookAway();
    // The board is still open while the map is elsewhere. The second loaf is added before the
    // bakery comes back into view, so before it has noticed that the first one is done.
    game.drag(game.pointOf(game.find("334005")), game.pointOf(game.find("cell1")));
    game.lookAt(kBakeryCell);
    game.wait(2s);
    EXPECT_EQ(bakery.finishedList.size(), 1u);
    ASSERT_EQ(bakery.producingList.size(), 1u);
    EXPECT_NEAR(bakery.producingList.front().time, game.now(), 3) << "the second loaf starts when it is added";
    game.tap(kBakeryCell);
    EXPECT_EQ(game.stock(kBread), bread + 1);

    // Half a second later, no tick of the game falls between the scroll and the tap.
    lookAway();
    game.wait(500ms);
    game.lookAt(kBakeryCell);
    game.tap(kBakeryCell);
    EXPECT_EQ(game.stock(kBread), bread + 2) << "the tap came before the bakery's first tick";
    for (const server::RecordedCommand& harvest : game.sent("building/WorkshopHarvest"))
        EXPECT_FALSE(harvest.reply.has("errorCode")) << harvest.reply["errorMsg"].toText();
}

TEST_F(Producing, TheShelfShowsTenAndAFullBarnKeepsThemThere) {
    startBare(
        [](Account& account) {
            // All twelve were started 1000 seconds ago, long enough for each of them to be done
            // when the farm opens.
            const std::vector<std::string> loaves(12, "334005:" + std::to_string(account.now() - 1000));
            addBakery(account).merge({{"work_info", server::join(loaves, ',')}, {"grids", 7}});
        },
        {1280, 720});
    EXPECT_EQ(game.findAll("shelf334005").size(), 10u);
    // With its limit set to what it already holds, the barn has no room for even one loaf.
    activePlayer()->material_max = gameSession()->getMaterialItemNum();
    game.tap(kBakeryCell);
    game.wait(1s);
    game.screenshot("workshop-wide");
    for (const char* part : {"cell4", "cell7", "tipMenu5"}) {
        const engine::Rect box = game.find(part)->worldBoundingBox();
        // The window is 1280 by 720, and up to one point may stick out on each side.
        EXPECT_TRUE(box.minX() > -1 && box.minY() > -1 && box.maxX() < 1281 && box.maxY() < 721) << part;
    }
    // The oven is idle, yet a new loaf is refused while finished ones crowd the bakery, and none
    // of the twelve may be lost by trying.
    game.dragTool("334005", {kBakeryCell});
    EXPECT_TRUE(game.showsText("workshopRipeFull"));
    EXPECT_EQ(record(kBakeryId).finishedList.size(), 12u);

    // The strip says so in red, and leads to the barn's upgrade.
    game.closePopups();
    game.tap(kBakeryCell);
    EXPECT_TRUE(game.showsText("materialStorageFullToClick"));
    EXPECT_EQ(game.find("m_storageFullNumLb")->getColor(), (engine::Color3{255, 0, 0}));
    game.press("m_upgradeBtn");
    EXPECT_TRUE(game.popup<StorageLayer>());
    EXPECT_EQ(record(kBakeryId).finishedList.size(), 12u);
}

TEST_F(Producing, StarsTakeMaterialsOrCashForThoseMissing) {
    startBare([](Account& account) {
        addBakery(account);
        account.set(100007, 1);
        account.set(100006, 3);
        account.set(100009, 3);
    });
    game.tap(kBakeryCell);
    game.press("onUpgradeInfoClick");
    game.press("upgradeBtn");
    // Pressing the button without confirming the payment must not raise the bakery. The
    // confirmation is given only in the second round below.
    EXPECT_EQ(record(kBakeryId).lv, 1);

    game.tap(kBakeryCell);
    game.press("onUpgradeInfoClick");
    EXPECT_EQ(game.textOf("num1"), "0/2");
    const int price = std::stoi(game.textOf("generic_tf2"));
    EXPECT_GT(price, 0);
    game.screenshot("workshop-stars");
    // The touch is held through one step because the percentage is looked for while the finger is
    // still down.
    game.touchDown(game.pointOf(game.find("stage3btn")));
    game.step();
    EXPECT_TRUE(game.showsText("15%"));
    game.touchUp();
    game.press("upgradeBtn");
    game.pressText("marketPopupConfirm");

    game.restart();
    EXPECT_EQ(record(kBakeryId).lv, 2);
    // The price is the one read from the window before paying, so what is shown and what is
    // charged must be the same.
    EXPECT_EQ(game.cash(), 100 - price);
    EXPECT_EQ(game.stock(100006), 0);
}

// A field under the HUD's corner: its tool menu stands clear of the HUD's figures and buttons, where they can be read
// and the tools picked up, and the map makes room for it.
TEST_F(Producing, TheToolMenuOfAFieldUnderTheHudStandsClearOfIt) {
    startBare([](Account& account) { addFields(account, 500); });
    game.touchLikeAPerson();
    const engine::Size window = engine::Director::shared()->getWinSize();
    const engine::Point corner{200, window.height - 150};
    const engine::Point grass{0, -200};
    // The finger starts 200 below the field and ends 200 below the corner, which moves the map by
    // the same way as dragging the field itself would, without touching a field.
    game.drag(game.pointOf(kFields[0]) + grass, corner + grass);
    // The map may not follow to the exact point, so 40 points of error are allowed. Further off,
    // the field would not lie under the HUD and the test would check nothing.
    ASSERT_LT(game.pointOf(kFields[0]).distanceTo(corner), 40);
    game.tap(game.pointOf(kFields[0]));
    ASSERT_TRUE(game.shows("220001_harvest"));
    game.wait(1s);
    game.screenshot("tool-menu-under-the-hud");
    const engine::Rect tool = game.find("220001_harvest")->worldBoundingBox();
    for (const engine::Node* node : game.nodes()) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        // Only what has to be read or pressed counts: labels with some text, and buttons. Empty
        // labels and plain pictures of the HUD may lie under the tool.
        const bool matters = (label && !label->getString().empty()) || dynamic_cast<const engine::ControlButton*>(node);
        if (!matters || !isUnder(node, UIUtil::getContainerByTag(ContainerTag::kHud))) continue;
        EXPECT_FALSE(node->worldBoundingBox().intersects(tool)) << (label ? label->getString() : "a button");
    }
    game.dragTool("220001_harvest", {kFields[0], kFields[1]});
    EXPECT_EQ(record(kFieldId).plant_id, 0);
}

// Beside the shop button the fan of seeds cannot go up or down off the HUD and stay in the window: it moves aside.
TEST_F(Producing, TheSeedsOfAFieldBesideTheShopButtonStandClearOfIt) {
    startBare([](Account& account) { addFields(account); });
    game.touchLikeAPerson();
    const engine::Point corner{200, 100};
    // The field ends near the bottom edge here, so the finger goes above it, where the window has
    // room.
    const engine::Point grass{0, 200};
    game.drag(game.pointOf(kFields[0]) + grass, corner + grass);
    ASSERT_LT(game.pointOf(kFields[0]).distanceTo(corner), 40);
    game.tap(game.pointOf(kFields[0]));
    game.wait(1s);
    game.screenshot("seeds-beside-the-shop-button");
    const engine::Node* hud = UIUtil::getContainerByTag(ContainerTag::kHud);
    const engine::Node* menu = UIUtil::getContainerByTag(ContainerTag::kToolMenu);
    ASSERT_TRUE(menu);
    std::vector<const engine::Node*> tools;
    for (const engine::Node* node : game.nodes()) {
        if (dynamic_cast<const engine::ControlButton*>(node) && isUnder(node, menu)) tools.push_back(node);
    }
    // Fewer than three tools would make no fan, and with none at all the comparison below would
    // pass without comparing anything.
    ASSERT_GE(tools.size(), 3u);
    for (const engine::Node* node : game.nodes()) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        const bool matters = (label && !label->getString().empty()) || dynamic_cast<const engine::ControlButton*>(node);
        if (!matters || !isUnder(node, hud)) continue;
        for (const engine::Node* tool : tools) {
            // Unlike a plain test for touching, this lets boxes overlap by up to one point in
            // width or in height, so neighbours whose edges just meet do not fail.
            const engine::Rect both = node->worldBoundingBox().intersection(tool->worldBoundingBox());
            EXPECT_FALSE(both.size.width > 1 && both.size.height > 1) << (label ? label->getString() : "a button");
        }
    }
}

// The note that more products wait in the queue reads beside the plate behind the working product's name and time,
// however long the name, in a window of any shape.
class ProducingIn : public Producing, public testing::WithParamInterface<engine::Size> {};

TEST_P(ProducingIn, TheWaitingNoteStandsClearOfTheNameOfTheProductAtWork) {
    startBare(addBakery, GetParam());
    game.tap(kBakeryCell);
    game.dragTool("334005", {kBakeryCell});
    // The note appears only when a second product waits behind the first, so two loaves are
    // ordered.
    game.drag(game.pointOf(game.find("334005")), game.pointOf(game.find("cell1")));
    ASSERT_TRUE(game.shows("Wait"));
    const auto* note = dynamic_cast<const engine::Label*>(game.find("Wait"));
    const auto* name = dynamic_cast<const engine::Label*>(game.find("progressTitleTTF"));
    const engine::Node* plate = game.find("captionsPlate");
    ASSERT_TRUE(note && name && plate);
    // The box of the drawn letters is measured, not the label's whole area, and is taken to window
    // coordinates so that it can be compared with the plate.
    const engine::Rect noteBox = note->nodeToWorldTransform().apply(note->getInkBox());
    // The name's letters shrink to stay in their box, so no name makes the plate wider than a long one does.
    for (const std::string& title : {name->getString(), std::string("Strawberry Cheesecake Supreme")}) {
        ClickTips::shared()->getprogressBar()->setProgressTitleTTF(title);
        EXPECT_LE(plate->worldBoundingBox().maxX(), noteBox.minX()) << title;
    }
    game.screenshot("workshop-waiting-" + std::to_string(static_cast<int>(GetParam().width)));
}

INSTANTIATE_TEST_SUITE_P(Windows, ProducingIn,
                         testing::Values(engine::Size{1024, 768}, engine::Size{480, 320}, engine::Size{1280, 720}),
                         [](const testing::TestParamInfo<engine::Size>& window) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be different: the sizes become 1024x768,
                             // 480x320 and 1280x720.
                             return std::to_string(static_cast<int>(window.param.width)) + "x" +
                                    std::to_string(static_cast<int>(window.param.height));
                         });

// Low in a small window, the board rises until all that a player presses under the queue, the speed button too, is
// in the window and clear of the HUD's buttons.
TEST_F(Producing, TheBakeryBoardLowInASmallWindowKeepsItsSpeedButtonInSightAndOffTheHud) {
    startBare(addBakery, {800, 600});
    game.tap(kBakeryCell);
    game.dragTool("334005", {kBakeryCell});
    // The board opened for ordering is closed, so the next tap opens it anew where the bakery then
    // stands. The loaf at work is what gives the board its speed button.
    game.closePopups();
    ASSERT_NO_FATAL_FAILURE(openTheBakeryLowInTheWindow());
    const engine::Size window = engine::Director::shared()->getWinSize();
    game.screenshot("workshop-board-low");
    std::vector<const engine::Node*> pressed = {game.find("speedBgBtn"), game.find("buyCellButton")};
    for (const std::string cell : {"cell", "cell1"}) pressed.push_back(game.find(cell));
    for (const engine::Node* node : pressed) {
        ASSERT_NE(node, nullptr) << "it is out of the window";
        const engine::Rect box = node->worldBoundingBox();
        // The board moves by whole points, which may leave less than one out.
        EXPECT_TRUE(box.minX() > -1 && box.minY() > -1 && box.maxX() < window.width + 1 &&
                    box.maxY() < window.height + 1)
            << box.minX() << "," << box.minY() << " " << box.size.width << "x" << box.size.height;
        // Each part of the board is compared with every HUD button, since a press on either must
        // not reach the other.
        for (const auto* button : game.nodesOf<engine::ControlButton>()) {
            if (!isUnder(button, UIUtil::getContainerByTag(ContainerTag::kHud))) continue;
            EXPECT_FALSE(button->worldBoundingBox().intersects(box)) << "a HUD button lies under the board";
        }
    }
}

// The board keeps itself inside the window as it grows: the timer bar that the first product brings, and a queue
// cell bought that begins a second row, put what the player presses next lower than the board reached before.
TEST_F(Producing, TheBakeryBoardLowInTheWindowStaysInSightAsItGrows) {
    // Four cells fill the first row, so the fifth, bought below, begins the second.
    startBare([](Account& account) { addBakery(account)["grids"] = 4; }, {800, 600});
    ASSERT_NO_FATAL_FAILURE(openTheBakeryLowInTheWindow());
    const engine::Size window = engine::Director::shared()->getWinSize();

    // A missing node ends only this lambda: the names after it are skipped, but the test goes on.
    const auto expectInSight = [&](const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            const engine::Node* node = game.find(name);
            ASSERT_NE(node, nullptr) << name;
            const engine::Rect box = node->worldBoundingBox();
            EXPECT_TRUE(box.minX() > -1 && box.minY() > -1 && box.maxX() < window.width + 1 &&
                        box.maxY() < window.height + 1)
                << name << " at " << box.minX() << "," << box.minY() << " " << box.size.width << "x" << box.size.height;
        }
    };
    // The board was opened with nothing at work. This loaf brings the timer bar while the board is
    // open, so it has to move and not merely open in the right place.
    game.drag(game.pointOf(game.find("334005")), game.pointOf(game.find("cell")));
    game.wait(1s);
    expectInSight({"speedBgBtn", "cell", "buyCellButton"});
    game.press("buyCellButton");
    game.wait(1s);
    ASSERT_EQ(record(kBakeryId).grids, 5);
    game.screenshot("workshop-board-grown");
    // Cells are numbered from `cell` and `cell1` on, so cell4 is the fifth, alone in the new lower
    // row.
    expectInSight({"speedBgBtn", "cell", "cell4", "buyCellButton"});
}
}  // namespace
}  // namespace support
