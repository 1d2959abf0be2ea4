// Mating, the zoo house's dialog, the animal book, the circus and the rainbow horse, played by touch.

#include "Account.h"
#include "Controller/PetManger.h"
#include "Controller/QVCircusManager.h"
#include "Controller/QVGameController.h"
#include "Controller/QVHitAnimalMananger.h"
#include "Core/Random.h"
#include "Database/Records.h"
#include "Lists.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPlayer.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/AnimalBook/QVAnimalBookLayer.h"
#include "View/Dlg/Circus/QVCircusBossLayer.h"
#include "View/Dlg/Circus/QVCircusLayer.h"
#include "View/Dlg/NewAnimal/NewAniLayer.h"
#include "View/Dlg/NewAnimal/QVNewAnimalChooseLayer.h"
#include "View/Dlg/RainbowHorse/RainBowHorseLayer.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace {

using namespace support;
using namespace Tolvane;
using server::Account;
using server::Json;
using testing::ElementsAre;

constexpr int kFriend = 4001;
constexpr int kBolt = 100004;
constexpr Cell kHouse{6, 4};
constexpr Cell kHorseBuilding{17, 20};

// Leaves the zoo house as the only object on the farm, with its animals in feed_info. They are
// separated by commas, and each is a row of numbers split by colons: the first is the item id and
// the fourth the caresses so far, so 10020:1:1:6:0:1 is a 10020 caressed 6 times. An empty string
// makes an empty house.
void buildZoo(Account& account, const std::string& animals) {
    account.clearWilds();
    account.objects() = Json::array();
    account.place(ItemId::kZooHouse, kHouse.x, kHouse.y)["feed_info"] = animals;
}

class Zoo : public Scenario {
protected:
    // Fixes the figures that the tests count from: 900 cash, 5 energy and no bolts. A test that
    // expects 898 or 810 cash is subtracting from these 900.
    void startWith(const std::string& animals, int level = 12) {
        game.start("new", [=](Account& account) {
            account.skipTutorial();
            account.setLevel(level);
            account.set(server::kCash, 900);
            account.set(server::kEnergy, 5);
            account.set(kBolt, 0);
            buildZoo(account, animals);
        });
        game.closePopups();
        QVStaticData::shared()->setFeedGuide(true);
    }
    // The server must have come to the same figures as the game.
    void restartAndCompare() {
        // Only money, experience, energy, bolts and charm are compared. Animals and buildings are
        // not, so a test that cares about them checks them itself after the restart.
        const auto belongings = [&] {
            return std::vector{game.coins(),      game.cash(),
                               game.exp(),        activePlayer()->visit_energy,
                               game.stock(kBolt), activePlayer()->charmValue};
        };
        // The wait comes before the first reading, so that what is still being paid out is counted
        // in it. Read earlier, the game's figures could lag behind the server's.
        game.wait(4s);
        const std::vector<int> before = belongings();
        game.restart();
        game.closePopups();
        EXPECT_EQ(belongings(), before);
    }

    // Hands out a copy of the list but not of the animals. After a restart the list must be
    // fetched again, as the farm has been loaded anew.
    static std::vector<QVIsoNewAnimal*> animals() { return PetManger::shared()->getMyPetArray(); }
    static std::vector<int> listedIds() {
        std::vector<int> ids;
        for (const QVNewAnimal* animal : NewAniLayer::getNewAniArray()) ids.push_back(animal->itemid);
        return ids;
    }
    // Taps the animal, and drags one of its menu's tools onto it.
    void useToolOn(QVIsoNewAnimal& animal, const char* toolName) {
        // The animal is held still first, since its position is used for the tap and, a second
        // later, for the end of the drag. If it walked on, the tool would be dropped on empty
        // ground.
        animal.setFixedPos();
        animal.stopForGuide();
        game.lookAt({animal.getCell().x, animal.getCell().y});
        game.tap(animal.convertToWorldSpace({0, -10}));
        game.wait(1s);
        const Point tool = game.pointOf(game.find(toolName));
        // Goes by way of a point 60 above the tool, so that the tool is lifted out of the menu
        // before it moves towards the animal.
        game.drag({tool, tool + Point{0, 60}, animal.convertToWorldSpace({0, -10})});
    }
    void chooseMateFor(QVIsoNewAnimal& animal) { useToolOn(animal, "animalMateing"); }
    void openHouse() {
        NewAniLayer::openForHouseOnMap();
        game.settle();
    }
    // Opens the season for one hour from the game's present time. The offers are set before the
    // dialog is shown, so that it comes up with them.
    void openCircusWith(const char* offers) {
        QVCircusManager::shared()->isOpen = true;
        QVCircusManager::shared()->endTime = static_cast<int>(game.now()) + 3600;
        QVCircusManager::shared()->setOffers(offers);
        game.show(QVCircusLayer::shared());
    }

    void turnPage(float fromX, float toX) {
        game.drag(Point{fromX, 400}, Point{toX, 400});
        game.wait(1s);
    }
};

TEST_F(Zoo, TwoRabbitsHaveAYoungOneThatEntersTheBook) {
    startWith("10020:1:1:6:0:1,10020:1:1:6:0:2");
    chooseMateFor(*animals().front());
    ASSERT_TRUE(game.popup<QVNewAnimalChooseLayer>());
    game.screenshot("zoo-chooser");
    game.press("okBtn");
    game.wait(1s);
    game.screenshot("zoo-mating");
    // Mating takes a while, and the book opening by itself is the sign that the young one has
    // arrived.
    ASSERT_TRUE(game.waitUntil([&] { return game.popup<QVAnimalBookLayer>(); }));
    game.wait(1s);
    game.screenshot("zoo-book");
    EXPECT_TRUE(game.showsText("- 3 / 8 -"));
    EXPECT_EQ(std::ranges::count(game.texts(), "???"), 6);
    EXPECT_FALSE(PetManger::shared()->getIsMating());

    // Parents and young are noted together, so the restart must bring back the same animals in the
    // same order.
    const std::vector<int> family = listedIds();
    restartAndCompare();
    EXPECT_EQ(listedIds(), family);
    EXPECT_THAT(PetManger::shared()->getMatablePetArray("rabbit", ""), testing::IsEmpty());
    // Using at(2) also demands a family of three, since it throws on a shorter list.
    EXPECT_FALSE(QVAnimalBookLayer::shared()->flipToNeedPage(family.at(2)));
}

TEST_F(Zoo, TheChoosersMiddleRowIsTheMate) {
    startWith("10010:1:1:3:0:1,10012:1:1:3:0:1,10011:1:1:0:0:1,10034:1:1:3:0:1,10022:1:1:5:0:1");
    // The animal is looked up by its id, so the test does not depend on the order in which the
    // house hands them out.
    for (QVIsoNewAnimal* animal : animals()) {
        if (animal->getItemId() == 10010) chooseMateFor(*animal);
    }
    const Point wheel = game.pointOf(game.find("a_itemLayer"));
    // The mate is not tapped: whichever row rests in the middle when okBtn is pressed is the one
    // taken. This drag of 240 points has to bring 10022 there.
    game.drag(wheel - Point{0, 100}, wheel + Point{0, 140});
    game.wait(1s);
    game.press("okBtn");
    game.wait(4s);
    EXPECT_EQ(game.lastSent("ZooCmd")["animal1"]["itemid"].toInt(), 10022);
}

TEST_F(Zoo, MatingAtAFriendsCostsEnergyAndTheYoungOneComesHome) {
    startWith("10010:1:1:3:0:1");
    // The friend's account is changed on the server before the visit, so the visit loads a zoo
    // with one animal in it.
    game.server().editAccount([](Account& host) { buildZoo(host, "10011:1:1:0:0:1"); }, kFriend);
    QVGameController::shared()->visitNeighbor(kFriend, "", false);
    game.settle();
    game.wait(2s);
    gameSession()->addFriendPlayer(QVGameController::shared()->getNeighbor());
    const int energy = activePlayer()->visit_energy;
    chooseMateFor(*animals().front());
    game.press("okBtn");
    game.screenshot("zoo-confirm");
    game.press("onOkClick");
    // The count goes up to three during the mating and back to one afterwards. At home there are
    // two after the restart, our own animal and the young one, so the young one was stored with us
    // and not with the friend.
    ASSERT_TRUE(game.waitUntil([&] { return animals().size() == 3; }));
    EXPECT_EQ(activePlayer()->visit_energy, energy - 4);
    EXPECT_TRUE(game.waitUntil([&] { return animals().size() == 1; }, 120s));
    restartAndCompare();
    EXPECT_EQ(animals().size(), 2u);
}

TEST_F(Zoo, CaressesFromTheMenuCostEnergyUntilTheAnimalMayMate) {
    startWith("10010:1:1:1:0:1");
    const auto caress = [&](QVIsoNewAnimal& animal) {
        useToolOn(animal, "animalCaress");
        game.wait(1s);
    };
    QVIsoNewAnimal& pig = *animals().at(0);
    const int care = pig.getAnimalRecord()->care_value;
    // The steps below are built on a care value of 3: from 1 caress, two more reach it. If the
    // record changed, the test would stop here and not fail later for a less clear reason.
    ASSERT_EQ(care, 3);

    caress(pig);
    // Each caress adds 1 and costs 2 energy, so caresses go 1, 2, 3 while energy goes 5, 3, 1.
    EXPECT_EQ(pig.getNewAnimal()->caress, 2);
    EXPECT_EQ(activePlayer()->visit_energy, 3);
    EXPECT_TRUE(game.shows("animalCaress"));
    game.closePopups();
    caress(pig);
    EXPECT_EQ(pig.getNewAnimal()->caress, care);
    EXPECT_EQ(activePlayer()->visit_energy, 1);
    // Content now, it is offered a mate at once.
    EXPECT_TRUE(game.shows("animalMateing"));
    EXPECT_FALSE(game.shows("animalCaress"));
    restartAndCompare();
    EXPECT_EQ(animals().at(0)->getNewAnimal()->caress, care);

    // One point of energy is too little.
    game.editAccount([](Account& account) { buildZoo(account, "10010:1:1:0:0:1"); });
    game.restart();
    game.closePopups();
    caress(*animals().at(0));
    EXPECT_TRUE(game.showsText("energyNotEnough"));
    EXPECT_EQ(animals().at(0)->getNewAnimal()->caress, 0);
    EXPECT_EQ(activePlayer()->visit_energy, 1);
}

TEST_F(Zoo, AnAnimalThatMayMateShowsItsHintAndOneThatMayNotKeepsItHidden) {
    startWith("10020:1:1:6:0:1,10020:1:1:0:0:2");
    const auto hintOf = [](const QVIsoNewAnimal* animal) {
        return animal->getChildByTag(QVIsoNewAnimal::kMatingTipTag);
    };
    QVIsoNewAnimal* content = animals().at(0);
    QVIsoNewAnimal* uncaressed = animals().at(1);
    // Only what is in sight is ticked: both stay by the house, in front of the camera.
    for (QVIsoNewAnimal* animal : {content, uncaressed}) {
        // Both animals are set up the same way, so that only their caresses, 6 against 0, can make
        // the difference.
        animal->setIsSelected(true);
        animal->setFixedPos();
    }
    game.lookAt({content->getCell().x, content->getCell().y});
    // Both carry the hint node at all times; whether an animal may mate shows only in its
    // visibility.
    ASSERT_NE(hintOf(content), nullptr);
    ASSERT_NE(hintOf(uncaressed), nullptr);
    EXPECT_TRUE(game.waitUntil([&] { return hintOf(content)->isVisible(); }, 31s));
    // The hint may take up to 31 seconds to appear, so the other animal is watched for that long
    // again before it counts as hidden.
    game.wait(31s);
    EXPECT_FALSE(hintOf(uncaressed)->isVisible());
}

TEST_F(Zoo, TheYoungIsDrawnFromTheRowOfItsParentsLevels) {
    startWith("");
    Dictionary* rates = Dictionary::create();
    // The row's key is made of the parents' levels, the lower first, so 10024 with 10026 reads row
    // 13 in either order. Its entries are added up to 0, 50 and 80 and the draw takes the first
    // sum it does not exceed: 0 gives level 1, 50 level 2, 51 level 3, and 81 is past the end and
    // gives no young, 0.
    rates->setText("13", "0,50,30");
    rates->setText("11", "0,0,0,100");
    PetManger::shared()->initRate(rates);
    const struct {
        int first, second, draw, young;
    } cases[] = {{10026, 10024, 0, 10024}, {10026, 10024, 50, 10025}, {10024, 10026, 51, 10026},
                 {10024, 10026, 81, 0},    {10024, 10024, 50, 10026}, {10025, 10025, 0, 0}};
    for (const auto& [first, second, draw, young] : cases) {
        // The source keeps its own copy of the draw and returns it on each call, which makes the
        // result depend on the case alone.
        Random::setSource([draw = draw] { return draw; });
        EXPECT_EQ(PetManger::shared()->useRategGetAnimalId(first, second), young) << first << " draws " << draw;
    }
    // The source is shared by the whole program, so it is put back; otherwise the last case's
    // fixed draw would carry over into later tests.
    Random::setSource({});
}

// Both scale a draw in [0, 1) by the number of choices, so the top of the draws gives the last one.
TEST_F(Zoo, ANaturesAndAPestsKindAreADrawScaledByTheirChoices) {
    startWith("");
    // Just past the middle of the range, this scales to one half. Of 5 natures, 2.5 is cut to
    // index 2, which is nature 3 as they count from 1; of 3 pests, 1.5 is cut to index 1, the
    // second.
    constexpr int kHalf = Random::kMax / 2 + 1;
    const struct {
        int draw, nature;
        std::string_view pest;
    } cases[] = {{0, 1, "pastureAnimal"}, {kHalf, 3, "farmlandAnimal"}, {Random::kMax, 5, "workshopAnimal"}};
    for (const auto& [draw, nature, pest] : cases) {
        Random::setSource([draw = draw] { return draw; });
        EXPECT_EQ(PetManger::shared()->getAnimalPropertyType(), nature) << draw;
        EXPECT_EQ(QVHitAnimalMananger::getAnimalName("farmland"), pest) << draw;
    }
    Random::setSource({});
}

TEST_F(Zoo, TheHouseListsSellsAndGrows) {
    startWith("10040:1:1:0:0:1,10034:1:1:1:0:2,10012:1:0:3:0:3,10010:1:1:2:0:4,10011:1:1:1:0:5");
    openHouse();
    // The house lists by ascending id, whatever the order in the record. The buttons count from 1,
    // so image2 and sellBtn2 belong to 10011, the one missing from the list at the end.
    EXPECT_THAT(listedIds(), ElementsAre(10010, 10011, 10012, 10034, 10040));
    game.press("image2");
    game.screenshot("zoo-house");
    game.press("sellBtn2");
    game.pressText("OK");
    EXPECT_EQ(game.textOf("m_progressInfo"), "Animal House:4/6");

    game.press("storagebtn");
    const int cashBefore = game.cash();
    game.press("buyBtn1");
    game.screenshot("zoo-upgrade");
    EXPECT_EQ(game.textOf("numTxt1"), "1/1");
    EXPECT_EQ(game.lastSent("BuyItemCommand")["p_points"].toInt(), cashBefore) << "the cash from before the price";
    // Works out the remainder from the price on show before upgrading, since the press then spends
    // it.
    const int cash = game.cash() - toInt(game.textOf("pointAllTxt"));
    game.press("upgradeBtn");
    EXPECT_EQ(game.cash(), cash);
    restartAndCompare();
    openHouse();
    // Selling left 4 animals; the upgrade raises only the room, from 6 to 9.
    EXPECT_EQ(game.textOf("m_progressInfo"), "Animal House:4/9");
    EXPECT_THAT(listedIds(), ElementsAre(10010, 10012, 10034, 10040));
}

// A selected animal stays selected when the house is opened again, its name larger but inside its box.
TEST_F(Zoo, TheHouseKeepsTheSelectedAnimalFromOneShowToTheNext) {
    startWith("10010:1:1:2:0:1,10011:1:1:1:0:2");
    openHouse();
    game.press("image2");
    game.wait(1s);
    const auto* name = dynamic_cast<const Label*>(game.find("nameLabel2"));
    ASSERT_TRUE(name);
    // Height within the label's own box means the larger letters still fit; a font above 19 proves
    // they really are larger.
    EXPECT_LE(name->getContentSize().height, name->getDimensions().height);
    EXPECT_GT(name->getFontSize(), 19);
    game.closePopups();
    openHouse();
    // Just the selected animal has a sell button, so button 2 without button 1 shows that the
    // choice survived closing the house.
    EXPECT_TRUE(game.shows("sellBtn2"));
    EXPECT_FALSE(game.shows("sellBtn1"));
    EXPECT_FLOAT_EQ(game.find("image2")->getScale(), 2.2f);
    game.screenshot("zoo-house-selected");
}

TEST_F(Zoo, TheBookTurnsAndPaysEachRewardOnce) {
    startWith("10010:1:1:0:0:1,10012:1:1:0:0:1,10011:1:1:0:0:1,10014:1:1:0:0:1,10100:1:1:0:0:1");
    const int coins = game.coins(), cash = game.cash();
    openHouse();
    game.press("bookBtn");
    // The first button is pressed twice on purpose. With the press on m_cashBtn further down there
    // are four presses in all, but only two CollectionCmd may be sent, and 1000 coins and 20 cash
    // paid.
    for (const int page : {0, 0, 1}) game.press("rewardBtn", page);
    turnPage(700, 670);
    turnPage(600, 800);
    EXPECT_TRUE(game.showsText("- 1 / 8 -"));
    game.screenshot("zoo-book-reward");
    for (int turn = 0; turn < 4; ++turn) turnPage(800, 200);
    game.screenshot("zoo-book-super");
    game.press("m_cashBtn");
    turnPage(300, 331);
    EXPECT_TRUE(game.showsText("- 6 / 8 -"));
    game.press("onCloseBtnClick");
    EXPECT_TRUE(game.popup<NewAniLayer>());

    restartAndCompare();
    EXPECT_EQ(game.coins(), coins + 1000);
    EXPECT_EQ(game.cash(), cash + 20);
    EXPECT_EQ(game.sent("CollectionCmd").size(), 2u);
    EXPECT_EQ(gameSession()->pictures.front()->getReward1, 1);
}

TEST_F(Zoo, TheCircusChargesTheFourthRefreshAndGivesTheSixthAnimal) {
    startWith("");
    game.show(QVCircusBossLayer::shared());
    game.screenshot("zoo-circus-owner");
    game.press("onOkBtnclick");
    game.wait(2s);
    EXPECT_FALSE(game.popup()) << "it is out of season";

    openCircusWith("");
    // Three refreshes are free and the fourth costs 2, hence 898.
    for (const int cash : {900, 900, 900, 898}) {
        game.press("refreshbtn");
        game.wait(2s);
        EXPECT_EQ(game.cash(), cash);
    }
    for (int purchase = 1; purchase <= 6; ++purchase) {
        game.show(QVCircusLayer::shared());
        game.press("emptyBtn");
        if (purchase == 3) game.screenshot("zoo-circus");
        // The price is taken from the label before buying. It must read as 0 at the sixth purchase
        // and at no earlier one, which is what the comparison of the two balances checks.
        const int cash = game.cash() - toInt(game.textOf("buyNumLT"));
        EXPECT_EQ(cash == game.cash(), purchase == 6);
        game.press("buyBtn");
        game.wait(2s);
        EXPECT_EQ(game.cash(), cash);
        game.press("closeBtn");
        game.wait(2s);
        // Only the first purchase is required to open the book; for the later ones the condition
        // holds by itself.
        EXPECT_TRUE(purchase > 1 || game.popup<QVAnimalBookLayer>());
    }
    restartAndCompare();
    EXPECT_EQ(animals().size(), 6u);
}

TEST_F(Zoo, AYoungPlayersFirstCircusAnimalIsAPresent) {
    startWith("", 7);
    QVStaticData::shared()->setIsFreeOpenCircus(1);
    // The circus is started before openCircusWith, which then sets the season and the offer that
    // this test needs.
    QVCircusManager::shared()->start();
    openCircusWith("10011");
    EXPECT_EQ(game.textOf("buyNumLT"), game.translate("forFree"));
    game.press("buyBtn");
    game.wait(2s);
    EXPECT_FALSE(QVCircusManager::givesFreeAnimal());
    const std::vector<int> present = listedIds();
    ASSERT_EQ(present.size(), 1u);

    restartAndCompare();
    EXPECT_EQ(game.cash(), 900);
    EXPECT_EQ(listedIds(), present);
}

TEST_F(Zoo, AFullHouseStopsMatingThenTheCircusThenTheHorse) {
    // Repeats one and the same animal, so pigs(3) is three equal records joined by commas. The
    // counts of 6, 16 and 33 fill the house for mating, the circus and the horse in turn.
    const auto pigs = [](int count) { return server::join(std::vector<std::string>(count, "10010:1:1:3:0:1"), ','); };
    const auto crowd = [&](int count) {
        // The account is changed on the server, and the restart inside restartAndCompare makes the
        // game load it. The comparison still holds, as it does not look at animals.
        game.editAccount([&](Account& account) { buildZoo(account, pigs(count)); });
        restartAndCompare();
    };
    const auto says = [&](const char* key) { return game.showsText(localized(key, localized("newAniHouseTitle"))); };
    // The circus speaks of a refusal in the larger letters; the others keep the plain notice.
    const auto noticeSize = [] {
        const QVShowScrollingText* notice = QVShowScrollingText::current();
        // Without a notice the size is 0, which equals neither of the two expected sizes, so a
        // missing notice fails the check.
        return notice && notice->getLabel() ? notice->getLabel()->getFontSize() : 0.f;
    };
    startWith(pigs(6));
    animals().front()->showChoosePanel();
    game.step();
    EXPECT_TRUE(says("newanimal_buyerror2"));
    EXPECT_EQ(noticeSize(), QVShowScrollingText::kFontSize);

    crowd(16);
    openCircusWith("10011");
    game.press("buyBtn");
    EXPECT_TRUE(says("buildingMaxNum"));
    EXPECT_EQ(noticeSize(), QVShowScrollingText::kRefusalFontSize);
    activePlayer()->points = 1;  // too little even for a free refresh
    game.press("refreshbtn");
    EXPECT_TRUE(game.showsText(localized("moneyNotEnough")));
    game.screenshot("zoo-circus-refused");
    EXPECT_EQ(noticeSize(), QVShowScrollingText::kRefusalFontSize);
    // Both refusals, for want of room and for want of money, are decided in the game, and no
    // CircusCmd goes out.
    EXPECT_TRUE(game.sent("CircusCmd").empty());
    // The 1 was set in the running game only. It has to be 900 again before the next crowd, whose
    // comparison would otherwise find 1 here and 900 on the server.
    activePlayer()->points = 900;

    crowd(33);
    game.show(RainBowHorseLayer::shared());
    for (const char* button : {"buyFriendBtn0", "buyFriendBtn1", "buyFriendBtn2"}) game.press(button);
    game.pressText("rainbowHorseAct6");
    EXPECT_TRUE(says("buildingMaxNum"));
    EXPECT_EQ(noticeSize(), QVShowScrollingText::kFontSize);
    EXPECT_EQ(animals().size(), 33u);
}

TEST_F(Zoo, ThreeStandInsWinTheRainbowHorse) {
    const auto hasBuilding = [] {
        return !QVGameController::shared()->getIsoStage()->getEntitiesByItemId(ItemId::kRainbowHorseBuilding).empty();
    };
    startWith("", 11);
    game.tap(kHorseBuilding);
    game.press("buyFriendBtn2");
    game.press("buyFriendBtn0");
    game.screenshot("zoo-horse");
    game.press("buyFriendBtn1");
    game.pressText("rainbowHorseAct6");
    EXPECT_TRUE(game.showsText("- 5 / 8 -"));
    EXPECT_FALSE(hasBuilding());
    restartAndCompare();
    EXPECT_EQ(game.cash(), 810);
    EXPECT_THAT(listedIds(), ElementsAre(ItemId::kRainbowHorse));
    EXPECT_FALSE(hasBuilding());
}

// With no house to live in, the horse cannot be given out. The building must stay and keep
// offering its rainbowHorseAct6 button when it is opened again.
TEST_F(Zoo, TheHorseWaitsForAFarmWithoutAZooHouse) {
    startWith("", 11);
    game.editAccount([](Account& account) { account.objects() = Json::array(); });
    restartAndCompare();
    game.tap(kHorseBuilding);
    for (const char* button : {"buyFriendBtn0", "buyFriendBtn1", "buyFriendBtn2"}) game.press(button);
    game.pressText("rainbowHorseAct6");
    game.closePopups();
    game.tap(kHorseBuilding);
    EXPECT_TRUE(game.showsText("rainbowHorseAct6"));

    // Without helpers the button invites Facebook friends, once there is a session.
    game.closePopups();
    RainBowHorseLayer::test();
    game.tap(kHorseBuilding);
    // The first press may only bring about the session, so a second one follows. In all, exactly
    // one friend request may go out, and one of its arguments has to end with the player's own id.
    for (int press = 0; press < 2; ++press) game.pressText("invite");
    game.press("onAskBtn");
    EXPECT_THAT(game.javaCalls("sendFriendRequest"),
                ElementsAre(testing::Contains(testing::EndsWith(std::to_string(activePlayer()->gameuid)))));
}

TEST_F(Zoo, ANewPlayerHelpsAFriendTowardsTheHorseOnce) {
    startWith("", 10);
    game.server().editAccount([](Account& other) { buildZoo(other, ""); }, kFriend);
    game.tap(kHorseBuilding);
    game.press("gameIdBox");
    // This is no valid player id, so the dialog must answer with a notice and stay open. The typed
    // text remains in the box, which is why the next entry begins with two backspaces before 4001,
    // the id in kFriend.
    game.type("x7\n");
    game.screenshot("zoo-horse-help");
    game.press("m_okBtn");
    EXPECT_TRUE(game.showsText("rainbowHorseAct8"));
    game.press("gameIdBox");
    game.type("\b\b4001\n");
    game.press("m_okBtn");
    EXPECT_TRUE(game.waitUntil([&] { return game.popup<RainBowHorseLayer>(); }));
    restartAndCompare();
    // Helping earns 2 cash on top of the 900.
    EXPECT_EQ(game.cash(), 902);
    game.tap(kHorseBuilding);
    // Having helped, the player is led to the horse's own dialog and is not asked for an id again.
    EXPECT_TRUE(game.popup<RainBowHorseLayer>());
}

}  // namespace
