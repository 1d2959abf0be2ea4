/*
 * Runs the built-in developer tools inside the game and checks what they put on the screen. The
 * walks over popups and languages are ticked by hand through showsOf(), whose list is compared
 * with the one from expectedShows(). The tools are shared objects, so their progress and the
 * chosen language carry over from one step of a test to the next, and the order of calls matters.
 * The other tests open dialogs by name, run the skeleton check and replay the guide.
 */
#include "Account.h"
#include "Core/Files.h"
#include "Support/Scenario.h"
#include "Test/QVTestControler.h"
#include "Test/QVTestSpineFile.h"
#include "Test/QVTestTutorialAniDlg.h"
#include "Test/QVTestUIClickManager.h"
#include "Tutorial/QVTutorialManager.h"
#include "Util/QVLocalization.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Shop/ShopUI.h"

namespace Tolvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class DeveloperTools : public Scenario {
protected:
    using Texts = GameDriver::Texts;

    // Ticks a walk to its end, and lists each show as "language class".
    Texts showsOf(QVTestUIClick::Walk walk, void (QVTestUIClick::*tick)(), bool closeByHand) {
        Texts shows;
        // The cap turns a walk that never ends into a failed expectation below instead of a hang.
        // A full walk makes 15 * 4 * 2 = 120 shows, far below 1000.
        for (int ticks = 0; ticks < 1000 && !QVTestUIClick::shared()->isDone(walk); ++ticks) {
            const QVPopup* before = game.popup();
            (QVTestUIClick::shared()->*tick)();
            game.step();
            // A popup that was already open before the tick is the same show going on, so only a
            // different pointer counts as a new one.
            if (!game.popup() || game.popup() == before) continue;
            shows.push_back(QVStaticData::shared()->getLanguage() + " " + game.popup()->getClassName());
            // A manual walk leaves its popup open until somebody closes it, and this stands in for
            // the developer's hand.
            if (closeByHand) QVTestUIClick::removeAllPop();
        }
        EXPECT_TRUE(QVTestUIClick::shared()->isDone(walk));
        return shows;
    }

    static Texts expectedShows(bool popupsOuter) {
        const Texts languages = splitText("en de it ja ko nl pl pt tr ru th es fr zh_tw zh_cn", ' ');
        const Texts popups = {"QVMerchantsUI", "TrainScoreUI", "GlobalActivityLayer", "QVFreeGiftBoxLayer"};
        Texts shows;
        for (const std::string& outer : popupsOuter ? popups : languages) {
            for (const std::string& inner : popupsOuter ? languages : popups) {
                // Each pair comes twice in a row. With the popups outside, the list begins with
                // QVMerchantsUI in en, en, de, de; with the languages outside, it begins with en
                // for QVMerchantsUI twice, then TrainScoreUI twice.
                shows.insert(shows.end(), 2, popupsOuter ? inner + " " + outer : outer + " " + inner);
            }
        }
        return shows;
    }
};

TEST_F(DeveloperTools, TheStartedWalkWaitsForTheDeveloperAndShowsEveryPopupTwiceInEveryLanguage) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    QVTestControler::shared()->startTest();
    game.wait(5s);
    ASSERT_TRUE(game.popup());
    EXPECT_EQ(QVStaticData::shared()->getLanguage(), "en");
    QVTestUIClick* tool = QVTestUIClick::shared();
    // startTest() has already set the tool going, so it is stopped and its popup closed before
    // initVars() and the walks that are ticked by hand.
    tool->stop();
    game.closePopups();

    tool->initVars();
    EXPECT_EQ(showsOf(QVTestUIClick::kPopupsManual, &QVTestUIClick::startShowPop, true), expectedShows(true));
    EXPECT_EQ(showsOf(QVTestUIClick::kLanguagesManual, &QVTestUIClick::alllan_allpop_multishow_manual, true),
              expectedShows(false));
}

TEST_F(DeveloperTools, TheAutomaticWalksCloseTheirPopupsThemselves) {
    game.start("new", [](server::Account& account) { account.skipTutorial(); });
    EXPECT_EQ(showsOf(QVTestUIClick::kPopupsAuto, &QVTestUIClick::allpop_alllan_multishow_auto, false),
              expectedShows(true));
    EXPECT_EQ(showsOf(QVTestUIClick::kLanguagesAuto, &QVTestUIClick::alllan_allpop_multishow_auto, false),
              expectedShows(false));

    std::vector<int> tabs;
    while (!QVTestUIClick::shared()->isDone(QVTestUIClick::kTabsAuto) && tabs.size() < 1000) {
        QVTestUIClick::shared()->allpop_alllan_multishow_tab_auto();
        game.step(8);
        // -1 stands for a tick after which no shop is open.
        tabs.push_back(game.popup<ShopUI>() ? ShopUI::shared()->getTabIndex() : -1);
    }
    // Fifteen languages of 16 ticks each and two ticks more, 242 in all. This has to be an ASSERT,
    // because the slices below point as far as element 240.
    ASSERT_EQ(tabs.size(), 15 * 16 + 2);
    // The list asks for six tabs, and the shop stays on the last of its five.
    const std::vector<int> eachLanguage = {0, 1, 2, 3, 4, 4, 4, -1, 0, 1, 2, 3, 4, 4, 4, 4};
    for (const int start : {0, 16, 14 * 16}) EXPECT_EQ(std::vector(&tabs[start], &tabs[start + 16]), eachLanguage);
}

TEST_F(DeveloperTools, EveryKnownNameOpensItsDialog) {
    game.start();
    game.tap(Cell{17, 12});  // tells the newspaper of its stand
    game.closePopups();
    Texts entries = {"shopBtn", "friendBtn", "newspaperPopup,model,4"};
    for (const char* name :
         {"achievementPopup",     "addCoinBtn",      "addFriendBtn",  "addPointBtn",       "aniBookLayer",
          "buyGiftBagLayer",      "cashDiscountBtn", "charmIntroBtn", "circusLayer",       "energyBuyBtn",
          "fbShareActivityPopup", "firstChargeBtn",  "loginEvePopup", "materialBtn",       "newAniHouseBtn",
          "orderCarPopup",        "settingBtn",      "storageBtn",    "thanksLetterPopup", "ticketBtn",
          "tradePopup",           "wishWellVowPopup"}) {
        entries.push_back(std::string(name) + ",model");
    }
    for (const std::string& entry : entries) {
        QVTestUIClickManager::shared()->showUIPop(entry);
        EXPECT_TRUE(game.popup()) << entry;
        game.settle();
        game.closePopups();
    }
    // None of these may open a dialog. The whole entry counts, not just its name: tradePopup
    // opened above with ",model" but does not without it, and shopBtn opened alone but does not
    // with ",common,6".
    for (const char* entry : {"", "saleSystemLayer,model", "tradePopup", "shopBtn,common,6", "newspaperPopup,a,b,c"}) {
        QVTestUIClickManager::shared()->showUIPop(entry);
        EXPECT_FALSE(game.popup()) << entry;
    }
}

TEST_F(DeveloperTools, TheSkeletonCheckFindsNothingMissingUntilTheFilesAreGone) {
    game.prepare();
    QVTestSpineFile* check = QVTestSpineFile::shared();
    check->start();
    EXPECT_THAT(check->getExisting(), ElementsAre(0));

    const Texts folders = files::searchPaths();
    files::setSearchPaths({});
    // The announcement has to precede start(), since a logged problem that was not announced fails
    // the test.
    game.expectProblem("workshopAnimal");
    check->start();
    EXPECT_THAT(check->getExisting(), IsEmpty());

    // The search paths are shared by the whole program, so the saved ones are put back. The list
    // stays empty even so after stop() and another start().
    files::setSearchPaths(folders);
    check->stop();
    check->start();
    EXPECT_THAT(check->getExisting(), IsEmpty());
}

TEST_F(DeveloperTools, TheGuideIsReplayedThroughTheLanguagesOnlyOnce) {
    game.start();
    QVTestTutorialAniDlg::shared()->start();
    game.waitUntil([] { return QVStaticData::shared()->getLanguage() == "ko"; });
    // The language is held in two places, and the localization lags behind the static data during
    // the replay: it is still at "it" when the other has reached "ko".
    EXPECT_EQ(QVLocalization::shared()->getLanguge(), "it");
    game.wait(1s);
    EXPECT_EQ(QVLocalization::shared()->getLanguge(), "zh_cn");

    QVStaticData::shared()->setLanguage("de");
    // Even a purged dialog must not begin the replay again, so "de" has to survive the second
    // start().
    QVTestTutorialAniDlg::purge();
    QVTestTutorialAniDlg::shared()->start();
    game.wait(1s);
    EXPECT_EQ(QVStaticData::shared()->getLanguage(), "de");
}

}  // namespace
}  // namespace Tolvane
