// Pens, pets and the zoo, played by touch.

#include <map>
#include <numbers>

#include "Account.h"
#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "GameData.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPlayer.h"
#include "Model/QVPlayerNpc.h"
#include "Scene/ParticleSystem.h"
#include "Scene/Sprite.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/ClickTips/ClickTips.h"
#include "View/Dlg/HerdingDog/QVHerdingDogLayer.h"
#include "View/Dlg/Shop/ShopItem.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoCircusNpc.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoHerdingDog.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Iso/QVIsoPastureAnimal.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace {

using namespace support;
using namespace Tolvane;
using server::Account;
using server::Json;

constexpr int kCow = 10001;
constexpr int kPuppy = 10006;
constexpr int kPig = 10010;
constexpr int kTruffle = 100017;
constexpr int kCowHouse = 220008;
constexpr int kDogHouse = 220010;
// Item ids double as node names in the menus: the feeds are found as "333011" and "333013", either
// spelled out or through std::to_string of these constants.
constexpr int kDogFood = 333011;
constexpr int kPigFood = 333013;

// The pen or house under test is placed at kHome, and kMiddle lies one cell further in on both
// axes, so that a drop or a look at kMiddle falls on the building and not on its corner.
constexpr Cell kHome{6, 4};
constexpr Cell kMiddle{7, 5};

// The fixture for the pens, pets and zoo. A test calls startWith, acts through touches aimed by
// the helpers below, and may end with restartAndCompare, which checks the game's figures against
// those after a restart. The views are looked up through all and the, so a test has to look them
// up again after a restart or a new startWith.
class Animals : public Scenario {
protected:
    // An empty farm but for one pen or house, of whose record `edit` fills in the animals.
    void startWith(int homeId, std::function<void(Account&, Json& home)> edit = {}, int level = 12) {
        // The account starts with 5000 coins, 50 cash and 5 energy, and many expectations count
        // from these: a caress, for instance, takes the energy from 5 to 3. The objects are
        // emptied before the home is placed, so that nothing else stands there unless the edit
        // adds it. The edit runs last and can therefore override any of these figures.
        game.start("new", [=](Account& account) {
            account.skipTutorial();
            account.clearWilds();
            account.setLevel(level);
            account.set(server::kCoins, 5000);
            account.set(server::kCash, 50);
            account.set(server::kEnergy, 5);
            account.objects() = Json::array();
            Json& home = account.place(homeId, kHome.x, kHome.y);
            if (edit) edit(account, home);
        });
        lookAtHome();
    }
    void lookAtHome() {
        // Popups are closed first because they would lie over the farm that the following touches
        // aim at.
        game.closePopups();
        game.lookAt(kMiddle);
        game.wait(1s);
    }
    // The server must have come to the same figures as the game.
    void restartAndCompare(std::vector<int> goods) {
        // This is a function and not a list of values, since it has to read the active player
        // afresh after the restart. Energy is compared along with coins, cash and experience, and
        // then the stock of each item that the test names.
        const auto belongings = [&] {
            std::vector<int> all = {game.coins(), game.cash(), game.exp(), activePlayer()->visit_energy};
            for (const int item : goods) all.push_back(game.stock(item));
            return all;
        };
        // The figures are read after the pause, so that gains and costs still under way are
        // counted in them. Read too early, they would differ from those after the restart without
        // any fault on the server's side.
        game.wait(4s);
        const std::vector<int> before = belongings();
        game.restart();
        EXPECT_EQ(belongings(), before);
        lookAtHome();
    }

    static QVGameIsoStageLayer& stage() { return *QVGameController::shared()->getIsoStage(); }
    template <class View>
    static std::vector<View*> all() {
        // The cast matches derived classes too: asking for QVIsoPet gives the zoo animals along
        // with the dogs. The result follows the stage's view order, which is the drawing order and
        // may change as animals walk, so an index is no lasting name for an animal.
        std::vector<View*> found;
        for (QVIsoEntity* view : stage().getViews()) {
            if (auto* match = dynamic_cast<View*>(view)) found.push_back(match);
        }
        return found;
    }
    template <class View>
    static View& the() {
        // With several matches this is the first in the stage's order. With none, at(0) throws and
        // ends the test, rather than handing on an invalid reference.
        return *all<View>().at(0);
    }

    void dropFromShop(int animalId, Cell cell) {
        ShopUI* shop = ShopUI::shared();
        // The shop is scrolled before it is shown, and the wanted card becomes the current item,
        // whose child with tag 1 is what gets dragged. The helper does not tell whether the drop
        // was accepted: callers check the coins, the animal count or the requests sent.
        shop->scrollToItem(QVDatabaseDefault::shared()->animalForKey(animalId)->in_store, animalId, false);
        game.show(shop);
        game.dragTool(shop->getCell(shop->getCurrentItemIndex())->getChildByTag(1), {cell});
        game.closePopups();
    }
    // The point is taken from where the animal stands now, a little above its own origin. It goes
    // stale as soon as the animal walks, so it has to be asked for just before the touch.
    static Point bodyOf(const QVIsoPastureAnimal* animal) { return animal->convertToWorldSpace({0, 20}); }
    static Point bodyOf(const QVIsoPet& pet) { return pet.convertToWorldSpace({0, -10}); }
    // Where a person sees it, when a tree or a building in front of it hides its middle.
    static Point visibleBodyOf(QVIsoPet& pet) {
        // Rows are tried from 20 below the origin to 156 above it in steps of 8, and each row from
        // the middle outwards to both sides, up to 72. The first point at which the stage's own
        // hit test answers with this pet wins, so a tap there cannot land on a building in front.
        // If the pet is hidden everywhere, the plain body point is used.
        for (float up = -20; up < 160; up += 8) {
            for (float across = 0; across < 80; across += 8) {
                for (const float side : {1.0f, -1.0f}) {
                    const Point point = pet.convertToWorldSpace({across * side, up});
                    const Point local = stage().convertToNodeSpace(point);
                    if (stage().getObjectByPoint(local.x, local.y) == &pet) return point;
                }
            }
        }
        return bodyOf(pet);
    }
    void follow(const QVIsoPet& pet) { game.lookAt({pet.getCell().x, pet.getCell().y}); }
    void sweep(const std::string& tool, std::vector<Point> path) {
        // The tool must already be on screen, so its menu has to be opened first. The path is led
        // from the tool's button 60 upwards before it turns to the targets, which pulls the tool
        // clear of its button.
        const Point start = game.pointOf(game.find(tool));
        path.insert(path.begin(), {start, start + Point{0, 60}});
        game.drag(path);
    }
    void sweepPen(const std::string& tool) {
        // The path runs through every animal of the pen in turn. The last one is also tapped to
        // open the pen's tools, so the pen must hold at least one animal.
        std::vector<Point> path;
        for (const QVIsoPastureAnimal* animal : the<QVIsoPasture>().getAnimals()) path.push_back(bodyOf(animal));
        game.tap(path.back());
        sweep(tool, path);
    }
    void doubleTap(Point point) {
        // A frame passes after each press and each release, so that the game sees them as separate
        // events. Settling comes after both taps and not between them, since a long gap would make
        // two single taps of them.
        for (int tap = 0; tap < 2; ++tap) {
            game.touchDown(point);
            game.step();
            game.touchUp();
            game.step();
        }
        game.settle();
    }
    bool waitFor(const QVIsoPet& pet, std::string_view state) {
        // States are compared by their text. The result is false if the state has not come up
        // within 30 s, so callers assert it where the rest of the test builds on the state.
        return game.waitUntil([&] { return pet.getPetState() == state; }, 30s);
    }
    // Drops one animal from the shop on each cell of its pen in turn, by a person's timing.
    void dropOnEveryCellOf(int penId, int animalId, int level, int nextLevel, int nextLimit) {
        // The level decides how many of the animal the player may own. nextLevel and nextLimit
        // serve just to build the expected notice, which names the level that raises the limit and
        // the new limit.
        startWith(penId, {}, level);
        game.touchLikeAPerson();
        QVIsoPasture& pen = the<QVIsoPasture>();
        const int limit = activePlayer()->getShopItemLimitById(animalId);
        ASSERT_GT(limit, 0);
        const std::string moreLater = localized("unLockcountatlevel", nextLevel, nextLimit);
        // The cells come from the pen's own footprint, so its edges and corners are tried as well
        // as its middle.
        const QVRect area = pen.getIsoRect();
        for (int x = area.x; x < area.x + area.width; ++x) {
            for (int y = area.y; y < area.y + area.height; ++y) {
                // The notice of the drop before has to be gone first, or it would be taken for the
                // answer to this one.
                ASSERT_TRUE(game.waitUntil([] { return !QVShowScrollingText::current(); }));
                const int before = pen.getAnimalCount();
                dropFromShop(animalId, {x, y});
                // Up to the limit each drop has to add one animal. From then on the count must
                // stand still and the notice must appear, and a missing notice or label counts as
                // empty text, which fails the comparison instead of crashing.
                if (before < limit) {
                    EXPECT_EQ(pen.getAnimalCount(), before + 1) << "cell " << x << "," << y;
                } else {
                    EXPECT_EQ(pen.getAnimalCount(), before) << "cell " << x << "," << y;
                    const QVShowScrollingText* notice = QVShowScrollingText::current();
                    EXPECT_EQ(notice && notice->getLabel() ? notice->getLabel()->getString() : "", moreLater)
                        << "cell " << x << "," << y;
                }
            }
        }
        // This also shows that the pen had room for as many animals as the level allows. With
        // fewer cells than that, the refusal above would not have been tried at all.
        EXPECT_EQ(pen.getAnimalCount(), limit);
    }
};

TEST_F(Animals, AChickIsBoughtFedSpedUpAndHarvested) {
    startWith(ItemId::kChickenHouse, [](Account& account, Json&) {
        account.set(ItemId::kChickenFeed, 2);
        account.place(kCowHouse, 11, 20);  // so that the shop sells cows
    });
    const int coins = game.coins(), cash = game.cash(), exp = game.exp(), eggs = game.stock(ItemId::kEgg);

    // The cow is on sale, but the pen is for chickens: the drop is refused with a message and
    // costs nothing. The chick dropped on the same cell afterwards costs 10 coins.
    dropFromShop(kCow, kMiddle);
    EXPECT_TRUE(game.showsText("doesn't belong"));
    EXPECT_EQ(game.coins(), coins);
    dropFromShop(ItemId::kChicken, kMiddle);
    EXPECT_EQ(game.coins(), coins - 10);

    sweepPen("333006");
    EXPECT_EQ(game.stock(ItemId::kChickenFeed), 1);
    restartAndCompare({ItemId::kChickenFeed});
    // The chick is looked up after the restart, because the views from before it are not to be
    // used any more. It is then given up to 150 s to take its first steps, so that the timer is
    // tried on a hen that has moved from where it was placed.
    const QVIsoPastureAnimal* chick = the<QVIsoPasture>().getAnimals().at(0);
    game.waitUntil([chick, start = chick->getPosition()] { return chick->getPosition() != start; }, 150s);

    game.tap(bodyOf(chick));
    game.screenshot("pen-timer");
    // The timer stands under the pen, and leaves the hen and what she lays in sight.
    const Rect hen = chick->getParent()->nodeToWorldTransform().apply(chick->getRect());
    for (const char* part : {"progressbarBG", "progressTitleTTF", "speedBgBtn"}) {
        EXPECT_FALSE(game.find(part)->worldBoundingBox().intersects(hen)) << part;
    }
    game.press("speedUp");
    // A second press follows only if the first has not ended the laying. Either way the price is
    // one cash in total.
    if (chick->isProducing()) game.press("speedUp");
    EXPECT_EQ(game.cash(), cash - 1);
    game.wait(2s);
    game.closePopups();
    sweepPen("210001_harvest");
    restartAndCompare({ItemId::kEgg});
    EXPECT_EQ(game.stock(ItemId::kEgg), eggs + 1);
    EXPECT_EQ(game.exp(), exp + 4);
    // The harvest closes the circle: the hen that was fed, sped up and emptied can be fed again.
    EXPECT_TRUE(the<QVIsoPasture>().hasFeedableAnimal());
}

// The basket gathers from the hen that it reaches however it is carried there: also along a curve around the button
// that it was taken from, which keeps the finger's distance from where it went down.
TEST_F(Animals, TheBasketGathersFromAHenThatItReachesAlongACurve) {
    // The hen was fed 100000 s ago, long enough for her egg to be ready, which the assertion below
    // confirms before the basket is used.
    startWith(ItemId::kChickenHouse,
              [](Account& account, Json& pen) { pen["feed_info"] = fmt::format("10002:{}", account.now() - 100000); });
    game.touchLikeAPerson();
    const QVIsoPastureAnimal* hen = the<QVIsoPasture>().getAnimals().at(0);
    ASSERT_TRUE(hen->isHarvestable());
    const int eggs = game.stock(ItemId::kEgg);
    game.tap(game.pointOf(&the<QVIsoPasture>()));
    const Point start = game.pointOf(game.find("210001_harvest"));
    // The way from the basket to the hen is turned by 40 degrees and then back to 0 in steps of 5.
    // Each point keeps the same distance from the start: a reach of (100, 0) begins at about (77,
    // 64) and ends at (100, 0), on the hen herself. A drag judged by its distance from the button
    // alone would see no movement along this curve.
    const Point reach = bodyOf(hen) - start;
    std::vector<Point> path = {start};
    for (int degrees = 40; degrees >= 0; degrees -= 5) {
        const float turn = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
        path.push_back(start + Point{reach.x * std::cos(turn) - reach.y * std::sin(turn),
                                     reach.x * std::sin(turn) + reach.y * std::cos(turn)});
    }
    game.drag(path);
    game.wait(2s);
    EXPECT_FALSE(hen->isHarvestable());
    EXPECT_EQ(game.stock(ItemId::kEgg), eggs + 1);
}

// Esc is a phone's back key: it closes what is open, one thing a press, before it offers to quit.
// The pen's board stays open after a sweep, and its bar tells what the sweep has made of the hen: laying, no longer
// hungry. The feed stays on the board, with none left.
TEST_F(Animals, AfterTheHensAreFedThePensBarCountsDownToTheEggs) {
    // Three hungry hens and exactly three portions: the sweep uses up the feed and leaves no hen
    // to be fed, so both ends of the board's display are tried at once.
    startWith(ItemId::kChickenHouse, [](Account& account, Json& pen) {
        account.set(ItemId::kChickenFeed, 3);
        pen["feed_info"] = "10002:0,10002:0,10002:0";
    });
    game.touchLikeAPerson();
    sweepPen("333006");
    game.screenshot("pen-fed");
    EXPECT_EQ(game.stock(ItemId::kChickenFeed), 0);
    EXPECT_FALSE(the<QVIsoPasture>().hasFeedableAnimal());
    EXPECT_FALSE(game.showsText("hungry"));
    EXPECT_TRUE(game.showsText("Egg"));
    EXPECT_TRUE(game.shows("speedBgBtn"));
    EXPECT_TRUE(game.shows("333006"));
}

// Quick clicks on the speed button pay for the hen that it showed and for no other: the board that has sped her up
// does not open again on the next hen under the pointer.
TEST_F(Animals, QuickClicksOnAHensSpeedButtonPayForOneHen) {
    // All three hens were fed at the same moment and are still laying, so another hen could take
    // the place of the first on the board. Two of them must still be laying at the end.
    startWith(ItemId::kChickenHouse, [](Account& account, Json& pen) {
        const std::int64_t fed = account.now() - 10;
        pen["feed_info"] = fmt::format("10002:{0},10002:{0},10002:{0}", fed);
    });
    game.touchLikeAPerson();
    const int cash = game.cash();
    game.tap(bodyOf(the<QVIsoPasture>().getAnimals().at(0)));
    ASSERT_TRUE(game.shows("speedBgBtn"));
    game.screenshot("pen-speed-button");
    // The point is taken once and used for all the clicks, as a person's pointer would stay where
    // it is although the board changes beneath it.
    const Point button = game.aimAt(game.find("speedBgBtn"));
    game.clickInARow(button, 1, 60ms, 100ms);
    EXPECT_TRUE(game.showsText("ready to collect")) << "the board stays, and says so";
    // Two more clicks land where the button was. They must neither cost cash nor reach another
    // hen, and the pause after them gives a late purchase time to show.
    game.clickInARow(button, 2, 60ms, 100ms);
    game.wait(2s);
    EXPECT_EQ(game.cash(), cash - 1);
    int producing = 0;
    for (const QVIsoPastureAnimal* hen : the<QVIsoPasture>().getAnimals()) producing += hen->isProducing();
    EXPECT_EQ(producing, 2);
}

// Back while a chick is carried from the shop takes it back: the release that follows buys nothing.
TEST_F(Animals, BackWhileAShopItemIsCarriedTakesItBackUnbought) {
    startWith(ItemId::kChickenHouse);
    game.touchLikeAPerson();
    const int coins = game.coins();
    ShopUI* shop = ShopUI::shared();
    shop->scrollToItem(QVDatabaseDefault::shared()->animalForKey(ItemId::kChicken)->in_store, ItemId::kChicken, false);
    game.show(shop);
    const Point card = game.pointOf(shop->getCell(shop->getCurrentItemIndex())->getChildByTag(1));
    game.touchDown(card);
    // The card is first pulled 80 upwards out of the shop and then carried to the pen, so that
    // Back comes while the chick is over a place where a release would have bought it.
    game.glideTo(card + Point{0, 80});
    game.glideTo(game.pointOf(&the<QVIsoPasture>()));
    game.back();
    // Back was used up by taking the chick back, so it must not count as a first step towards
    // quitting either.
    EXPECT_FALSE(game.showsText("twiceToQuit"));
    game.touchUp();
    game.wait(2s);
    EXPECT_EQ(game.coins(), coins);
    EXPECT_EQ(the<QVIsoPasture>().getAnimalCount(), 0);
}

TEST_F(Animals, BackClosesThePensToolsTheShopAndPutsDownWhatIsLiftedBeforeItSpeaksOfQuitting) {
    startWith(ItemId::kChickenHouse, [](Account&, Json& pen) { pen["feed_info"] = "10002:0"; });
    game.touchLikeAPerson();
    QVIsoPasture& pen = the<QVIsoPasture>();
    // Each thing is checked to be open before the press, or a Back that closed nothing would pass.
    // The test for openness is asked again afterwards, and no word of quitting may appear. The
    // pause at the end separates this press from the next one.
    const auto backClosesIt = [&](const char* what, auto isOpen) {
        ASSERT_TRUE(isOpen()) << what;
        game.back();
        EXPECT_FALSE(isOpen()) << what;
        EXPECT_FALSE(game.showsText("twiceToQuit")) << what;
        game.wait(2s);
    };
    game.tap(game.pointOf(&pen));
    backClosesIt("the tools", [] { return ClickTips::shared()->getHasTipsShow(); });
    game.show(ShopUI::shared());
    backClosesIt("the shop", [] { return QVPopupManager::shared()->getCurrentPopup() == ShopUI::shared(); });

    const Point place = pen.getPosition();
    // Holding the finger for 600 ms lifts the pen. Releasing it leaves the pen lifted, and Back
    // has to set it down where it stood, without opening its tools.
    game.touchDown(game.pointOf(&pen));
    game.wait(600ms);
    game.touchUp();
    backClosesIt("the lifted pen", [] { return stage().getIsMoving(); });
    EXPECT_EQ(pen.getPosition(), place);
    EXPECT_FALSE(ClickTips::shared()->getHasTipsShow());

    // Nothing is open or lifted now, so this press is the first that may speak of quitting.
    game.back();
    EXPECT_TRUE(game.showsText("twiceToQuit"));
}

// Six hens fill the pen, so the seventh is turned away before any request is sent. With two
// portions the first sweep feeds two hens and offers nothing, although four stay hungry. The
// second sweep has no feed and reaches nobody, so it brings the offer, and buying feeds one more
// hen: three requests in all.
TEST_F(Animals, AFullPenRefusesAndOnlyASweepThatFedNobodyOffersFoodForCash) {
    startWith(ItemId::kChickenHouse, [](Account& account, Json& pen) {
        account.set(ItemId::kChickenFeed, 2);
        pen["feed_info"] = "10002:0,10002:0,10002:0,10002:0,10002:0,10002:0";
    });
    dropFromShop(ItemId::kChicken, kMiddle);
    EXPECT_TRUE(game.sent("building/PastureAdd").empty());

    sweepPen("333006");
    EXPECT_EQ(game.sent("building/PastureFeed").size(), 2u);
    EXPECT_FALSE(game.shows("onBuyClick"));

    game.closePopups();
    const int cash = game.cash();
    sweepPen("333006");
    game.press("onBuyClick");
    EXPECT_EQ(game.sent("building/PastureFeed").size(), 3u);
    EXPECT_LT(game.cash(), cash);
    restartAndCompare({ItemId::kChickenFeed});
}

// A cow or sheep dropped by a person's timing on any cell of its pen goes in, and once the player owns as many as the
// level allows, the pull out of the shop says so instead of doing nothing.
TEST_F(Animals, ACowDroppedOnAnyCellOfItsPenGoesInOrIsToldWhy) {
    // At level 12 the pen fills up to that level's limit, and the notice has to promise a limit of
    // 10 at level 15.
    dropOnEveryCellOf(kCowHouse, kCow, 12, 15, 10);
}

TEST_F(Animals, ASheepDroppedOnAnyCellOfItsPenGoesInOrIsToldWhy) {
    dropOnEveryCellOf(220009, 10003, 16, 32, 10);
}

TEST_F(Animals, ThePensTimerBeforeAnyChoiceIsTheHindmostProducingAnimals) {
    startWith(ItemId::kChickenHouse, [](Account& account, Json& pen) {
        // The hens were fed 90 s apart, so their remaining times differ and the second line of the
        // tips shows which of them the timer belongs to.
        pen["feed_info"] = fmt::format("10002:{},10002:{}", account.now() - 100, account.now() - 10);
    });
    QVIsoPasture& pen = the<QVIsoPasture>();
    const std::vector<QVIsoPastureAnimal*> hens = pen.getAnimals();
    ASSERT_EQ(hens.size(), 2u);
    ASSERT_TRUE(hens[0]->isProducing() && hens[1]->isProducing());
    EXPECT_EQ(pen.getOneNeedSpeedAnimal(), hens[0]);
    const std::vector<std::string> tips = pen.getStatusTips();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[1], std::to_string(hens[0]->remainHarvestTime()));
}

// A new animal's point is drawn until a free one comes up, and the animal stands off it by a draw of 0 to 9 each way,
// of which 5 to 9 stand for -5 to -1.
TEST_F(Animals, ANewAnimalsPointIsDrawnUntilAFreeOneComesUpAndItStandsWithinFivePointsOfIt) {
    startWith(ItemId::kChickenHouse);
    QVIsoPasture& pen = the<QVIsoPasture>();
    ASSERT_GE(pen.getPointCount(), 5);
    std::vector<int> draws;
    std::size_t drawn = 0;
    // Each draw takes the next number from the list. One draw too many makes at() throw, and the
    // counts compared below reveal one too few, so the tests pin down the number of draws as well
    // as their results.
    Random::setSource([&] { return draws.at(drawn++); });

    // The first call takes 0 and the second takes 1. The third draws 0, 1 and 0 again, all in use
    // by now, and settles on 4. That needs a pen of at least five points, which is asserted above.
    draws = {0, 1, 0, 1, 0, 4};
    EXPECT_EQ(pen._getOnePointIdx(), 0);
    EXPECT_EQ(pen._getOnePointIdx(), 1);
    EXPECT_EQ(pen._getOnePointIdx(), 4);
    EXPECT_EQ(drawn, draws.size());

    const struct {
        int x, y;
        Point moved;
    } cases[] = {{0, 4, {0, -4}}, {7, 3, {-3, -3}}, {9, 5, {-1, 5}}, {5, 0, {-5, 0}}};
    // Across, the draw 7 becomes -3 and 9 becomes -1. Upwards the sign is turned about: 4 moves
    // the animal by -4, and 5, which stands for -5, moves it by 5.
    for (const auto& [x, y, moved] : cases) {
        draws = {x, y};
        drawn = 0;
        // A new node for each case starts without an earlier offset. Nothing but its position is
        // needed, so a plain node does for an animal.
        const auto animal = makeRef<Node>();
        pen._adjustAnimalPosition(2, animal.get());
        EXPECT_EQ(animal->getPosition(), pen.positionOfPoint(2) + moved) << x << ", " << y;
    }
    // The prepared draws end with this test, so the usual source has to be put back before other
    // code draws.
    Random::setSource({});
}

// Each kind's countdown is drawn with the pen, chickens' first; only the kinds in the pen count down.
TEST_F(Animals, APensCallsAreDrawnWithThePenAndOnlyItsOwnKindCountsDown) {
    startWith(ItemId::kChickenHouse, [](Account&, Json& pen) { pen["feed_info"] = "10002:0"; });
    // The raw draws are brought into a range of each kind's own: 85 becomes 25 s for the first
    // kind, 65 becomes 35 s for the second, and 47 stays 47 s for the third.
    std::vector<int> draws = {85, 65, 47};
    std::size_t drawn = 0;
    Random::setSource([&] { return draws.at(drawn++); });
    const RefPtr<QVIsoPasture> fresh = makeRef<QVIsoPasture>();
    // The source is put back right after the pen is made, so that only its construction can use up
    // the prepared numbers.
    Random::setSource({});
    EXPECT_EQ(drawn, draws.size());
    EXPECT_EQ(fresh->getSecondsUntilCall(0), 25);
    EXPECT_EQ(fresh->getSecondsUntilCall(1), 35);
    EXPECT_EQ(fresh->getSecondsUntilCall(2), 47);

    const QVIsoPasture& pen = the<QVIsoPasture>();
    const int chicks = pen.getSecondsUntilCall(0), cows = pen.getSecondsUntilCall(1);
    // With at least 3 s left, the wait of 2.5 s cannot run the countdown out. Otherwise a newly
    // drawn and longer one could make the comparison fail.
    ASSERT_GE(chicks, 3);
    game.wait(2500ms);
    EXPECT_LT(pen.getSecondsUntilCall(0), chicks);
    EXPECT_EQ(pen.getSecondsUntilCall(1), cows);
}

// The wait after a sound that goes with frames is drawn on every sound: short within a burst, whose length grows
// with the pen, then 10 to 20 s.
TEST_F(Animals, APensSoundsWaitByOneDrawEachAndBurstByTheSizeOfThePen) {
    // For an odd kMax this is exactly half of kMax + 1, the middle of the range, so it turns the
    // long wait of 10 to 20 s into 15 s.
    constexpr int kHalf = Random::kMax / 2 + 1;
    // Five animals have two short waits before the long one, three have one, and two have none. In
    // the first case the draws 0 and kHalf give 200 and 300 ms, the third sound ends the burst
    // with 15 s, and the fourth begins a new burst at 200 ms. With three animals the short waits
    // start higher: a draw of 0 gives 300 ms.
    const struct {
        int animals;
        std::vector<int> draws;
        std::vector<int> waits;
    } cases[] = {
        {5, {0, kHalf, kHalf, 0}, {200, 300, 15000, 200}},
        {3, {kHalf, kHalf, 0}, {400, 15000, 300}},
        {2, {kHalf, 0}, {15000, 10000}},
    };
    for (const auto& [animals, draws, waits] : cases) {
        startWith(ItemId::kChickenHouse, [animals](Account&, Json& pen) {
            // One entry is written for each animal, with the commas between them and none at the
            // end, since the pen's record is a single text.
            std::string entries = "10002:0";
            for (int more = 1; more < animals; ++more) entries += ",10002:0";
            pen["feed_info"] = entries;
        });
        QVIsoPasture& pen = the<QVIsoPasture>();
        ASSERT_EQ(pen.getAnimalCount(), animals);
        std::size_t drawn = 0;
        Random::setSource([&] { return draws.at(drawn++); });
        for (const int wait : waits) {
            pen.playAnimalSound();
            // The pen stays silent until its delay has passed. Calling playAnimalSound directly
            // passes over that wait, so the whole burst can be checked without letting time run.
            EXPECT_FALSE(pen.getCanPlaySound());
            EXPECT_EQ(pen.getSoundDelay(), wait) << animals << " animals, sound " << drawn;
        }
        Random::setSource({});
        EXPECT_EQ(drawn, draws.size());
    }
}

// Both hens are ready and the pen's state marks a theft. The player had 3 eggs, gathers 2 and
// loses 1 of them to the thief, which leaves 4.
TEST_F(Animals, AStolenEggIsTakenBackAtTheHarvest) {
    startWith(ItemId::kChickenHouse, [](Account& account, Json& pen) {
        account.set(ItemId::kEgg, 3);
        pen.merge({{"feed_info", "10002:1,10002:1"}, {"state", 1}});
    });
    sweepPen("210001_harvest");
    EXPECT_TRUE(game.showsText("patureBeThief"));
    restartAndCompare({ItemId::kEgg});
    EXPECT_EQ(game.stock(ItemId::kEgg), 4);
}

TEST_F(Animals, APigIsBoughtCaressedFedAndHarvestedAndGrowsUp) {
    startWith(ItemId::kZooHouse, [](Account& account, Json&) { account.set(kPigFood, 1); });
    dropFromShop(kPig, {10, 4});
    QVIsoNewAnimal& pig = the<QVIsoNewAnimal>();
    EXPECT_EQ(pig.getState(), "Little_");

    // The pig is halted before the camera and the taps are aimed at it, because a roaming pig
    // would have walked away from the point worked out for it.
    pig.stopForGuide();
    follow(pig);
    doubleTap(bodyOf(pig));
    EXPECT_EQ(activePlayer()->visit_energy, 3);
    game.screenshot("zoo-caress");
    game.wait(3s);

    // After two hours the newly bought pig can be fed. The zoo records in the later tests begin
    // their time at a moment of their choosing instead of skipping it.
    game.skip(2h);
    game.tap(bodyOf(pig));
    game.wait(500ms);
    game.screenshot("zoo-menu");
    sweep("333013", {bodyOf(pig)});
    ASSERT_EQ(pig.getPetState(), QVIsoPet::EAT);
    game.screenshot("zoo-eating");
    // A caress would replace the meal's animation, whose end is what puts the animal to sleep.
    const int energy = activePlayer()->visit_energy;
    pig.onDoubleClick();
    EXPECT_EQ(activePlayer()->visit_energy, energy);
    ASSERT_TRUE(waitFor(pig, QVIsoPet::READYHARVEST));

    // The meal's menu is closed first, so that the tap reaches the sleeping pig and collects from
    // it.
    game.closePopups();
    game.tap(bodyOf(pig));
    restartAndCompare({kTruffle, kPigFood});
    EXPECT_EQ(game.stock(kTruffle), 1);
    EXPECT_EQ(the<QVIsoNewAnimal>().getState(), "Big_");
    // One caress is on record, the double tap from the beginning. The one tried during the meal
    // was neither charged nor counted.
    EXPECT_EQ(the<QVIsoNewAnimal>().getNewAnimal()->caress, 1);
}

// The pig's waiting time has just begun and the dog is hungry, and the test puts no food in the
// account. Cash therefore has to pay three times: for the pig's remaining time, for its food and
// for the dog's food.
TEST_F(Animals, CashHurriesAZooAnimalAndBuysItsFoodAndAPets) {
    constexpr Cell kKennel{11, 9};
    startWith(ItemId::kZooHouse, [&](Account& account, Json& zoo) {
        zoo["feed_info"] = fmt::format("10010:{}:0:0:0:1", account.now());
        account.place(kDogHouse, kKennel.x, kKennel.y)["pet1"] = "10006:1:1";
    });
    QVIsoNewAnimal& pig = the<QVIsoNewAnimal>();
    const auto openMenu = [&] {
        pig.stopForGuide();
        follow(pig);
        game.tap(bodyOf(pig));
        game.wait(500ms);
    };
    int cash = game.cash();
    // Each call compares the cash with that at the call before and remembers the new amount. If 50
    // has become 49, exchange gives back the 50, which is more than 49, and the next call starts
    // from 49. It must therefore be called once after each purchase, and no more.
    const auto hasPaid = [&] { return std::exchange(cash, game.cash()) > game.cash(); };

    openMenu();
    game.screenshot("zoo-timer");
    game.press("speedUp");
    if (!pig.getNewAnimal()->isFeedable()) game.press("speedUp");
    EXPECT_TRUE(hasPaid());
    game.closePopups();
    openMenu();
    game.press(std::to_string(kPigFood));
    game.press("onBuyClick");
    EXPECT_TRUE(hasPaid());
    const auto* bowl = dynamic_cast<const engine::Sprite*>(pig.getChildByTag(QVIsoNewAnimal::kBowlTag));
    ASSERT_NE(bowl, nullptr) << "the pig eats from its bowl";
    EXPECT_TRUE(bowl->isFlipX());
    EXPECT_EQ(bowl->getPosition(), engine::Point(-50, -40));
    ASSERT_TRUE(waitFor(pig, QVIsoPet::READYHARVEST));
    EXPECT_EQ(pig.getChildByTag(QVIsoNewAnimal::kBowlTag), nullptr) << "and it is taken away when the pig sleeps";

    game.closePopups();
    game.tap(kKennel);
    game.wait(500ms);
    sweep(std::to_string(kDogFood), {game.pointOf(kKennel)});
    game.press("onBuyClick");
    EXPECT_TRUE(hasPaid());
    // The request for the dog's meal does not go out with the purchase but after the dog has had
    // time to get to its bowl, so the restart has to wait for it.
    game.waitUntil([&] { return !game.sent("building/PetFeed").empty(); }, 30s);

    restartAndCompare({kPigFood, kDogFood});
    ASSERT_EQ(all<QVIsoPet>().size(), 2u);
    // Both animals can be harvested after the restart, so the bought meals have reached the server
    // and not just the screen.
    for (const QVIsoPet* animal : all<QVIsoPet>()) EXPECT_TRUE(animal->canHarvest());
}

TEST_F(Animals, AZooAnimalsLastMinuteIsNotFree) {
    startWith(ItemId::kZooHouse, [&](Account& account, Json& zoo) {
        // Of the 7200 s that the pig has to wait, 7170 have passed. The remaining 30 s show as a
        // time beginning with "00:" and must still cost one cash instead of being rounded down to
        // nothing.
        zoo["feed_info"] = fmt::format("10010:{}:0:0:0:1", account.now() - 7200 + 30);
    });
    QVIsoNewAnimal& pig = the<QVIsoNewAnimal>();
    pig.stopForGuide();
    follow(pig);
    game.tap(bodyOf(pig));
    game.wait(500ms);
    EXPECT_THAT(game.textOf("progressTTF"), testing::StartsWith("00:"));
    EXPECT_EQ(game.textOf("speedCash"), "1");
    const int cash = game.cash();
    game.press("speedUp");
    EXPECT_EQ(game.cash(), cash - 1);
}

TEST_F(Animals, AnAnimalThatHasHadTheLastFoodIsOfferedNoMoreForCash) {
    startWith(ItemId::kZooHouse, [&](Account& account, Json& zoo) {
        zoo["feed_info"] = "10010:1:0:0:0:1";
        account.set(kPigFood, 1);
    });
    QVIsoNewAnimal& pig = the<QVIsoNewAnimal>();
    pig.stopForGuide();
    follow(pig);
    game.tap(bodyOf(pig));
    game.wait(500ms);
    sweep(std::to_string(kPigFood), {bodyOf(pig)});
    ASSERT_EQ(game.stock(kPigFood), 0);
    // The stock is now empty, which would normally bring the offer to buy. The pig has just been
    // given its food, though, so a press on the same button must not sell it a second portion.
    game.press(std::to_string(kPigFood));
    EXPECT_FALSE(game.shows("onBuyClick"));
}

TEST_F(Animals, ASaleMovesTheLaterAnimalsUpAndTheMelodyHarvestsBeforeItCalls) {
    startWith(ItemId::kZooHouse,
              [](Account&, Json& zoo) { zoo["feed_info"] = "10010:1:1:0:0:1,10010:1:1:1:0:1,10010:2:1:2:0:1"; });
    const auto caressed = [](int times) {
        for (QVIsoNewAnimal* animal : all<QVIsoNewAnimal>()) {
            if (animal->getNewAnimal()->caress == times) return animal;
        }
        // The cast gives both returns the same type, which the lambda needs for its result type to
        // be deduced.
        return static_cast<QVIsoNewAnimal*>(nullptr);
    };
    const int coins = game.coins();
    caressed(0)->showSellPanel();
    game.settle();
    game.pressText("ok");
    game.waitUntil([&] { return game.coins() == coins + 50; });
    game.closePopups();
    EXPECT_EQ(caressed(0), nullptr);
    // The sold pig was the first of the three, so the last one has moved up and now has the dataid
    // 1. Everything sent about it later must use the new number.
    EXPECT_EQ(caressed(2)->getModel()->dataid, 1);

    // With one pig ready, the first melody collects its truffle and leaves the others roaming. The
    // second finds nothing to collect and calls the pigs to the house, after which they run free
    // again.
    the<QVIsoNewAnimalHouse>().onDoubleClick();
    EXPECT_EQ(game.stock(kTruffle), 1);
    EXPECT_EQ(caressed(1)->getPetState(), QVIsoPet::RUNFREE);
    game.wait(1500ms);
    game.screenshot("zoo-melody");
    // Together with the 1.5 s above this outlasts the seven seconds of the first melody, so the
    // next double tap meets a house that is silent.
    game.wait(6s);
    the<QVIsoNewAnimalHouse>().onDoubleClick();
    EXPECT_EQ(caressed(1)->getPetState(), QVIsoPet::RUNHOUSE);
    EXPECT_TRUE(waitFor(*caressed(1), QVIsoPet::RUNFREE));

    restartAndCompare({kTruffle});
    ASSERT_EQ(all<QVIsoNewAnimal>().size(), 2u);
    EXPECT_FALSE(caressed(2)->canHarvest());
}

TEST_F(Animals, TheFirstMelodyLastsSevenSecondsAndTheLaterOnesSix) {
    startWith(ItemId::kZooHouse, [](Account&, Json& zoo) { zoo["feed_info"] = "10010:1:1:0:0:1"; });
    QVIsoNewAnimalHouse& house = the<QVIsoNewAnimalHouse>();
    // The melody is recognised by its particles, which hang on the house as a child for as long as
    // it plays.
    const auto plays = [&] {
        return std::ranges::any_of(house.getChildren(),
                                   [](const Node* child) { return dynamic_cast<const ParticleSystem*>(child); });
    };
    for (const int seconds : {7, 6, 6}) {
        house.onDoubleClick();
        ASSERT_TRUE(plays());
        int ticks = 0;
        while (plays() && ticks < 20) {
            // The ticks are given by hand, one for each second of the melody, so no real waiting
            // is needed. The bound of 20 ends the loop if the melody should never stop.
            house.onGameTick();
            ++ticks;
        }
        EXPECT_EQ(ticks, seconds);
    }
}

TEST_F(Animals, APetRunsToItsFilledBowlSleepsAndIsHarvestedByTheWhistle) {
    startWith(kDogHouse, [](Account& account, Json&) { account.set(kDogFood, 1); });
    dropFromShop(kPuppy, {10, 4});
    EXPECT_EQ(activePlayer()->getAnimalCount(kPuppy), 1);
    game.skip(4h);
    // Four hours of hunger alone must not feed the dog: no request may go out before its bowl is
    // filled.
    EXPECT_TRUE(game.sent("building/PetFeed").empty());

    game.tap(kHome);
    game.wait(500ms);
    sweep("333011", {game.pointOf(kHome)});
    // The food is taken from the stock when the bowl is filled, before the dog has come to eat.
    // The single request below shows that the meal is still reported once.
    EXPECT_EQ(game.stock(kDogFood), 0);
    ASSERT_TRUE(waitFor(the<QVIsoPet>(), QVIsoPet::READYHARVEST));
    game.screenshot("pet-asleep");
    EXPECT_EQ(game.sent("building/PetFeed").size(), 1u);

    restartAndCompare({kDogFood});
    ASSERT_TRUE(the<QVIsoPet>().canHarvest());
    EXPECT_FALSE(the<QVIsoPetHouse>().toEattingBow());
    const int exp = game.exp();
    game.tap(kHome);
    game.wait(500ms);
    sweep("whistle", {game.pointOf(kHome)});
    // The six items are compared with what a restart brings instead of with fixed amounts. The
    // experience is fixed, at 29 points.
    restartAndCompare({100004, 100005, 100006, 100007, 100008, 100009});
    EXPECT_EQ(game.exp(), exp + 29);
    EXPECT_FALSE(the<QVIsoPet>().canHarvest());
}

// Each tap pulses the house and then opens its tools; one during a pulse starts it again and never stretches the house.
TEST_F(Animals, ATapWhileThePetHousePulsesIsTaken) {
    startWith(kDogHouse, [](Account&, Json& kennel) { kennel["pet1"] = "10006:1:1"; });
    QVIsoPetHouse& house = the<QVIsoPetHouse>();
    house.onClick();
    game.wait(150ms);
    // The second tap comes 150 ms into the first pulse. Another 100 ms later the house must be
    // swelling again with its tools still closed. At the end its height has to be exactly 1, so
    // the interrupted pulse has left no remainder.
    house.onClick();
    game.wait(100ms);
    EXPECT_GT(house.getScaleY(), 1.05f) << "the second pulse";
    EXPECT_FALSE(ClickTips::shared()->isShownFor(&house)) << "before the second pulse ends";
    game.wait(500ms);
    EXPECT_FLOAT_EQ(house.getScaleY(), 1);
    EXPECT_TRUE(ClickTips::shared()->isShownFor(&house));
}

TEST_F(Animals, OnlyTheGiftAnimalComesInAtTheGateAndAnimalsAreDrawnInFrontOfWhatIsBehindThem) {
    startWith(ItemId::kZooHouse);
    QVIsoNewAnimalHouse& zoo = the<QVIsoNewAnimalHouse>();
    // The marker serves one arrival: the first pig appears at the gate, at cell (24, 9), and the
    // second, added by the same call, near the house.
    gameSession()->newPetMarker = QVGameSession::kPetArrivesAtGate;
    zoo.addNewAnimal(kPig, 1);
    zoo.addNewAnimal(kPig, 1);
    const std::vector<QVIsoNewAnimal*> pigs = PetManger::shared()->getMyPetArray();
    EXPECT_EQ(pigs[0]->getPosition(), QVMap::gridToOpengl(24, 9));
    EXPECT_LT(pigs[1]->getCell().x, 12);

    pigs[1]->setCanMove(false);
    pigs[1]->stopForGuide();
    const auto isDrawnOverTheHouseAt = [&](int x, int y) {
        pigs[1]->moveToGrid(x, y);
        pigs[1]->setPositionByModel();
        // The drawing order is not renewed in every frame, so a few frames have to pass before it
        // reflects the new cell.
        game.step(3);
        const std::vector<QVIsoEntity*> order = stage().getViews();
        // A later place in the list means drawn on top. Cells with higher numbers lie nearer to
        // the viewer, so at (9, 7) the pig covers the house, whose corner is at (6, 4), and at (5,
        // 3) it is covered.
        return std::ranges::find(order, pigs[1]) > std::ranges::find(order, &zoo);
    };
    EXPECT_TRUE(isDrawnOverTheHouseAt(9, 7));
    EXPECT_FALSE(isDrawnOverTheHouseAt(5, 3));
}

// The sample farm as a player sees it: its animals roam among the buildings, and one that is fed eats and sleeps.
TEST_F(Animals, OnAGrownFarmAnimalsRoamAmongTheBuildingsAndEatAndSleep) {
    game.start("grown", [](Account& account) {
        // One portion of every kind of animal food is put in stock, so the feeding below works
        // whichever zoo animal is found first. Records without a food are left out.
        for (const Json* record : account.data().group("Animal")) {
            if (const int food = (*record)["input_id"].toInt(); food > 0) account.set(food, 1);
        }
    });
    game.closePopups();
    game.lookAt({-9, 9});
    const std::vector<QVIsoPet*> animals = all<QVIsoPet>();
    ASSERT_GE(animals.size(), 3u);
    std::vector<Point> starts;
    for (const QVIsoPet* animal : animals) starts.push_back(animal->getPosition());

    // Wherever an animal's picture overlaps a building's and one of them stands in front, that one is drawn later, also
    // in mid-step.
    // The order is set 24 times a second, after or before the walk of that frame, so it may lag two frames behind.
    int overlaps = 0;
    std::map<std::pair<const QVIsoPet*, const QVIsoEntity*>, int> misdrawn, misdrawnBefore;
    for (int frame = 0; frame < 600; ++frame) {
        game.step();
        const std::vector<QVIsoEntity*> order = stage().getViews();
        // The counts of the last frame are kept and the new map starts empty, so a pair's count
        // grows only while it is wrong in frame after frame. One frame in the right order brings
        // it back to zero.
        misdrawnBefore = std::exchange(misdrawn, {});
        for (const QVIsoPet* animal : animals) {
            if (!animal->isVisible()) continue;  // not drawn, and so in no order
            // Where it is drawn, not the cell that it is walking to.
            const GridPoint standing = QVMap::openGlToGrid(animal->getPosition());
            const QVRect body{standing.x, standing.y, animal->getIsoRect().width, animal->getIsoRect().height};
            for (const QVIsoEntity* other : order) {
                if (dynamic_cast<const QVIsoPet*>(other) || !other->getModel() || !other->isVisible() ||
                    !animal->getBoundBox().intersects(other->getBoundBox()))
                    continue;
                const QVRect footprint = other->getIsoRect();
                // For a building at (10, 10) of 3 by 3 cells, an animal of one cell at (13, 11) is
                // in front, since 10 is below both 14 and 12, and not behind, since 13 is not
                // below 13. It has to be drawn later. At (11, 11) both hold and at (9, 14) neither
                // does, and such pairs have no fixed order.
                const bool inFront = footprint.x < body.x + body.width && footprint.y < body.y + body.height;
                const bool behind = body.x < footprint.x + footprint.width && body.y < footprint.y + footprint.height;
                if (inFront == behind) continue;  // each stands partly behind the other
                ++overlaps;
                const bool drawnLater = std::ranges::find(order, animal) > std::ranges::find(order, other);
                if (inFront == drawnLater) continue;
                // A pair that was right before has no entry, which reads as 0. Its first and
                // second wrong frames therefore pass as the permitted lag, and the third fails.
                const int frames = misdrawn[{animal, other}] = misdrawnBefore[{animal, other}] + 1;
                EXPECT_LT(frames, 3) << animal->getAnimalRecord()->name << " at " << body.x << ", " << body.y << " and "
                                     << other->getModel()->itemid << " at " << footprint.x << ", " << footprint.y
                                     << " z " << animal->getZOrder() << " " << other->getZOrder();
            }
        }
    }
    // Without a single overlap the loop above would have checked nothing and still passed.
    EXPECT_GT(overlaps, 0);
    for (std::size_t index = 0; index < animals.size(); ++index)
        EXPECT_NE(animals[index]->getPosition(), starts[index]) << animals[index]->getAnimalRecord()->name;
    game.screenshot("grown-roaming");

    QVIsoNewAnimal& animal = the<QVIsoNewAnimal>();
    ASSERT_TRUE(animal.getNewAnimal()->isFeedable());
    const std::string food = std::to_string(animal.getAnimalRecord()->input_id);
    animal.stopForGuide();
    follow(animal);
    // A building may stand in front of the animal here, so the tap that opens its menu needs a
    // point where it can be seen.
    game.tap(visibleBodyOf(animal));
    game.wait(500ms);
    sweep(food, {bodyOf(animal)});
    EXPECT_EQ(animal.getPetState(), QVIsoPet::EAT);
    ASSERT_TRUE(waitFor(animal, QVIsoPet::READYHARVEST));
    game.closePopups();
    follow(animal);
    game.screenshot("grown-asleep");
}

// The menu of a zoo animal stays open while it eats what it was given, and goes once the meal has made the animal ready
// to collect, which the next tap does: it no longer calls the animal hungry nor offers food.
TEST_F(Animals, AZooAnimalsMenuGoesOnceItHasEatenAndATapCollects) {
    startWith(ItemId::kZooHouse, [](Account& account, Json& zoo) {
        zoo["feed_info"] = "10010:1:1:0:0:1";
        account.set(kPigFood, 3);
    });
    game.touchLikeAPerson();
    QVIsoNewAnimal& pig = the<QVIsoNewAnimal>();
    ASSERT_TRUE(pig.getNewAnimal()->isFeedable());
    pig.stopForGuide();
    follow(pig);
    game.tap(bodyOf(pig));
    game.wait(500ms);
    EXPECT_TRUE(game.showsText("hungry"));
    sweep(std::to_string(kPigFood), {bodyOf(pig)});
    EXPECT_TRUE(ClickTips::shared()->isShownFor(&pig)) << "while it eats";
    ASSERT_TRUE(waitFor(pig, QVIsoPet::READYHARVEST));
    game.wait(1s);
    EXPECT_EQ(game.stock(kPigFood), 2);
    EXPECT_FALSE(ClickTips::shared()->isShownFor(&pig));
    EXPECT_FALSE(game.showsText("hungry"));
    const int truffles = game.stock(kTruffle);
    // The menu has closed by itself, so this one tap goes to the pig and collects, without
    // closePopups before it.
    game.tap(bodyOf(pig));
    game.wait(1s);
    EXPECT_EQ(game.stock(kTruffle), truffles + 1);
}

// The tutorial's animal is always a zoo animal, and none that has left the map.
TEST_F(Animals, TheTutorialAnimalIsAZooAnimalAndANewbornIsCaressedOnlyOnceBorn) {
    startWith(kDogHouse, [](Account& account, Json& kennel) {
        kennel["pet1"] = "10006:1:1";
        account.place(ItemId::kZooHouse, 11, 9)["feed_info"] = "10010:1:1:0:0:1";
    });
    PetManger* manager = PetManger::shared();
    ASSERT_EQ(all<QVIsoPet>().size(), 2u);
    QVIsoNewAnimal& pig = the<QVIsoNewAnimal>();
    // The dog is on the farm as well but must not be chosen. Once the pig has left, the answer is
    // null although the dog is still there.
    EXPECT_EQ(manager->getTApet(), &pig);
    manager->deletanimal(&pig);
    game.step();
    EXPECT_EQ(manager->getTApet(), nullptr);

    // A caress would replace the birth's animation, whose end is what ends the mating.
    the<QVIsoNewAnimalHouse>().addNewAnimal(kPig, 1);
    game.step();
    // The first pig is gone after the step above, so the only zoo animal found is the newborn.
    QVIsoNewAnimal* newborn = &the<QVIsoNewAnimal>();
    manager->setIsMating(true);
    manager->setbron(newborn);
    newborn->born(kMiddle.x, kMiddle.y);
    const int energy = activePlayer()->visit_energy;
    newborn->onDoubleClick();
    EXPECT_EQ(activePlayer()->visit_energy, energy);
    ASSERT_TRUE(waitFor(*newborn, QVIsoPet::RUNFREE));
    EXPECT_FALSE(manager->getIsMating());
    newborn->stopForGuide();
    newborn->onDoubleClick();
    // The same double tap that was ignored during the birth now costs the usual 2 energy, which
    // shows that the refusal was due to the birth alone.
    EXPECT_EQ(activePlayer()->visit_energy, energy - 2);
}

TEST_F(Animals, APigBouncesOnTheMudBathWhichIsBusyUntilItHasLanded) {
    startWith(ItemId::kZooHouse, [](Account& account, Json& zoo) {
        zoo["feed_info"] = "10010:1:1:0:0:1";
        for (const Json* record : account.data().group("Building")) {
            // The mud bath is found by its record, as the building whose interaction is "pig", so
            // the test depends on no fixed id.
            if ((*record)["interaction"].toText() == "pig") account.place((*record)["id"].toInt(), 10, 5);
        }
    });
    QVIsoNewAnimal& pig = the<QVIsoNewAnimal>();
    QVIsoDecoration& bath = the<QVIsoDecoration>();
    pig.runToPlay(std::to_string(bath.getItemId()), bath.getModel()->dataid);
    ASSERT_TRUE(game.waitUntil([&] { return bath.getIsDoingInteraction(); }, 20s));
    ASSERT_TRUE(waitFor(pig, QVIsoPet::RUNFREE));
    EXPECT_FALSE(bath.getIsDoingInteraction());
    // The pig must come down beside the bath and upright again. A rotation left over from the jump
    // would stay with it as it roams.
    EXPECT_FALSE(bath.getIsoRect().contains(QVMap::openGlToGrid(pig.getPosition())));
    EXPECT_EQ(pig.getRotation(), 0);
}

TEST_F(Animals, TheHerdingDogKeepsToItsRun) {
    startWith(ItemId::kZooHouse);
    PetManger::shared()->addHerdingdog();
    const QVIsoHerdingDog& dog = the<QVIsoHerdingDog>();
    game.waitUntil([&, start = dog.getPosition()] { return dog.getPosition() != start; }, 60s);
    game.wait(10s);
    // The inner parentheses keep the commas between the braces from being read as further
    // arguments of the macro.
    EXPECT_TRUE((QVRect{6, 9, 6, 6}.contains(dog.getCell())));
    game.show(QVHerdingDogLayer::shared());
    game.screenshot("herding-dog");
}

TEST_F(Animals, TheCircusOwnerWalksUpAndATapSendsHimBack) {
    startWith(ItemId::kZooHouse);
    auto* record = make<QVPlayerNpc>();
    record->setbaseCacheKey("ShowMan");
    record->setendPoint({22, 9});
    // The reference held here keeps the owner alive after dispose, so that his parent can still be
    // asked for at the end.
    const RefPtr<QVIsoCircusNpc> owner = QVIsoCircusNpc::create();
    owner->initData(record);
    owner->initSkin();
    QVGameController::shared()->addToIsoStageLayer(owner, 0, true);
    owner->move2achiBuilding();
    game.lookAt({10, 11});
    game.wait(14s);
    EXPECT_EQ(owner->getPosition(), QVMap::gridToOpengl(10, 11));
    game.screenshot("circus-owner");

    // While the circus is not marked as open, a tap leaves him standing. With the mark set, the
    // same tap sends him to the end point of his record, cell (22, 9).
    owner->onClick();
    EXPECT_FALSE(owner->getIsMoving());
    QVStaticData::shared()->setIsFreeOpenCircus(1);
    owner->onClick();
    game.wait(14s);
    EXPECT_EQ(owner->getPosition(), QVMap::gridToOpengl(22, 9));
    owner->dispose();
    EXPECT_EQ(owner->getParent(), nullptr);

    RefPtr<QVIsoCircusNpc> stranger = QVIsoCircusNpc::create();
    stranger->move2circus();  // without a record he stays where he is
    EXPECT_FALSE(stranger->getIsMoving());
}

TEST_F(Animals, AZooAnimalIsCarriedElsewhereAndRoamsOn) {
    startWith(ItemId::kZooHouse, [](Account&, Json& zoo) { zoo["feed_info"] = "10010:1:1:0:0:1"; });
    QVIsoNewAnimal& pig = the<QVIsoNewAnimal>();
    pig.setFixedPos();
    pig.stopForGuide();
    follow(pig);
    game.drag({bodyOf(pig), game.pointOf(Cell{11, 5})}, 2s);
    // The drag lifts the pig but does not put it down. It is still the moving entity at its new
    // cell, and it takes the tap on the farm to set it free to roam.
    ASSERT_EQ(stage().getMovingEntity(), &pig);
    game.wait(2s);
    game.screenshot("zoo-lifted");
    EXPECT_EQ(pig.getCell(), (GridPoint{11, 5}));
    game.tap(Cell{10, 2});
    EXPECT_EQ(pig.getPetState(), QVIsoPet::RUNFREE);
    EXPECT_TRUE(pig.getCanMove());
}

// No tap opens a pen's menu on a friend's farm, so the test does.
TEST_F(Animals, StealingFromAFriendsPenCostsEnergyAndGivesNoExperience) {
    constexpr int kFriend = 4001;
    startWith(ItemId::kChickenHouse,
              [](Account& account, Json&) { account["friends"]["lifefriendlist"].push(kFriend); });
    // The friend's farm is prepared on the server before the visit, since the visit is what brings
    // it into the game. The player's own record names the friend as well.
    game.server().editAccount(
        [](Account& owner) {
            owner.objects() = Json::array();
            owner.place(ItemId::kChickenHouse, kHome.x, kHome.y)["feed_info"] = "10002:1,10002:1,10002:1";
        },
        kFriend);
    QVGameController::shared()->visitNeighbor(kFriend, "", false);
    game.settle();
    lookAtHome();
    gameSession()->addFriendPlayer(QVGameController::shared()->getNeighbor());
    const int exp = game.exp(), eggs = game.stock(ItemId::kEgg), energy = activePlayer()->visit_energy;

    QVIsoPasture& pen = the<QVIsoPasture>();
    ClickTips::shared()->show(&pen, pen.getItemId());
    game.settle();
    // The sweep touches just the last of three ready hens, so exactly one egg is gained for one
    // point of energy, and the experience does not change.
    sweep("thief_Harvest", {bodyOf(pen.getAnimals().back())});
    restartAndCompare({ItemId::kEgg});
    EXPECT_EQ(game.stock(ItemId::kEgg), eggs + 1);
    EXPECT_EQ(activePlayer()->visit_energy, energy - 1);
    EXPECT_EQ(game.exp(), exp);
}

TEST_F(Animals, AFriendsAnimalsStayOnTheFarm) {
    game.start("grown");
    game.lookAt({-5, 6});
    game.wait(5s);
    game.screenshot("animals-grown");
    QVGameController::shared()->visitNeighbor(kNpcGameUid, "", false);
    game.settle();
    game.wait(10s);
    // An empty farm would make the loop below pass without checking any animal.
    ASSERT_FALSE(all<QVIsoNewAnimal>().empty());
    for (const QVIsoNewAnimal* animal : all<QVIsoNewAnimal>()) EXPECT_LT(animal->getCell().x, 16);
}

}  // namespace
