/*
 * Plays the make-believe store, login and browser that answer the game, and checks what the player
 * is told and what is paid. The fixture opens a grown farm, clears its popups and turns off the
 * scripted answers to sheets, so each test must press accept or cancel itself. Sheets and notices
 * are drawn on the Director's overlay, which is where flaws are looked for.
 */
#include "Account.h"
#include "JavaSide.h"
#include "Scene/Director.h"
#include "Support/Scenario.h"
#include "Support/ScreenCheck.h"
#include "View/Dlg/Setting/QVSettingLayer.h"

namespace {

using namespace support;
using namespace Tolvane;

// What the phone shows over the game: the store's and the logins' sheets, and its notices.
class Platform : public Scenario {
protected:
    static void expectNoFlaws() {
        // ADD_FAILURE does not stop the test, so one run reports every flaw found.
        for (const std::string& flaw : flawsIn(*engine::Director::shared()->getOverlay())) ADD_FAILURE() << flaw;
    }

    void SetUp() override {
        game.start({.farm = "grown"});
        game.closePopups();
        game.touchLikeAPerson();
        game.script().pressesSheetsAfter.reset();  // the person answers them
    }
};

TEST_F(Platform, CashIsBoughtThroughTheStoresSheetAndACancelledSheetPaysNothing) {
    const int cash = game.cash();
    game.press("addPointBtn");
    game.press("cellmc1");
    ASSERT_TRUE(game.showsSheet());
    EXPECT_TRUE(game.showsText("45 Cash"));
    EXPECT_TRUE(game.showsText("US$ 1.99"));
    expectNoFlaws();
    game.screenshot("platform-store-sheet");
    game.press("cellmc2");  // covered by the sheet
    game.press("sheetCancel");
    EXPECT_FALSE(game.showsSheet());
    EXPECT_EQ(game.cash(), cash);
    EXPECT_TRUE(game.sent("GooglePayCmd").empty());

    // The back key cancels the sheet alone.
    game.press("cellmc1");
    game.back();
    EXPECT_FALSE(game.showsSheet());
    EXPECT_TRUE(game.shows("cellmc1"));
    EXPECT_EQ(game.cash(), cash);

    game.press("cellmc1");
    game.press("sheetAccept");
    // The starting figure dates from before both cancelled sheets, so 45 more also proves that
    // neither of them paid.
    EXPECT_EQ(game.cash(), cash + 45);
    EXPECT_EQ(game.notice(), host::kNoMoneyNotice);
    game.screenshot("platform-store-notice");
}

TEST_F(Platform, TheFacebookLoginAsksOnItsSheetAndSaysThatItLoggedIn) {
    game.press("onFriendBtn");
    game.press("gofacebookBtn");
    ASSERT_TRUE(game.showsSheet());
    EXPECT_TRUE(game.showsText("Robin Meadows"));
    expectNoFlaws();
    game.screenshot("platform-login-sheet");
    game.press("sheetAccept");
    EXPECT_EQ(game.notice(), "Logged in to make-believe Facebook.");
    EXPECT_EQ(game.sent("user/BindFacebookID").size(), 2u);
}

TEST_F(Platform, TheSupportPageSaysWhetherABrowserOpenedIt) {
    game.show(QVSettingLayer::shared());
    game.press("changeNameBtn");
    EXPECT_EQ(game.notice(), "The page was opened in your browser.");
    game.hasBrowser() = false;
    game.wait(std::chrono::seconds(5));
    game.press("changeNameBtn");
    EXPECT_EQ(game.notice(), "No web browser was found to open the page.");
    expectNoFlaws();
    game.screenshot("platform-no-browser");
    // Both presses count here, also the one that found no browser.
    EXPECT_EQ(game.openedUrls().size(), 2u);
}

}  // namespace
