/*
 * Drives the popups, the item tip, floating texts and other small view nodes through a simulated
 * game and checks what ends up on the screen. The Popups fixture starts a game in a window of a
 * chosen size and closes whatever popups are open, so a test begins with an empty popup layer.
 * TractorDialog and its cells act as a sample dialog that records its hooks and picked rows.
 * Effects run on the game's clock, so a test has to settle, step or wait before it looks at a
 * final state. The last two tests need no game and use the shared scheduler or tutorial config
 * directly.
 */
#include <gmock/gmock.h>

#include "Controller/QVItemTipController.h"
#include "Database/QVDatabaseDefault.h"
#include "Database/Records.h"
#include "Ext/QVUrlImageCache.h"
#include "Ext/SafeNotificationCenter.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVPlayer.h"
#include "Render/Image.h"
#include "Support/GameDriver.h"
#include "Text/Label.h"
#include "Tutorial/QVTAConfig.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Dlg/ModelLayer.h"
#include "View/Dlg/Notice/QVCharmIntroPop.h"
#include "View/Dlg/Notice/QVVersionUpdateLayer.h"
#include "View/Dlg/Notice/loadScreen.h"
#include "View/Dlg/QVTableViewExt.h"
#include "View/Node/QVHeadImgNode.h"
#include "View/Node/QVItemTipNode.h"
#include "View/Node/QVProgressBar.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace {

using namespace Tolvane;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// A row of the sample list. Its button reports the row index that the cell holds at the moment of
// the press, so a reused cell reports its new row.
class TractorCell : public QVCellBase {
public:
    TractorCell() : QVCellBase("showcaseRow.ccbi") {}

    void bind(LayoutBindings& layout) override {
        layout.member("caption", m_caption);
        layout.button("onPick", this, [this] { picked->push_back(getIndex()); });
    }
    void drawCell(int row) override { m_caption->setString("Row " + std::to_string(row)); }

    // Borrowed from the dialog and filled in by the supplier that TractorDialog::initialize sets.
    // It is null until then, and onPick uses it without a check.
    std::vector<int>* picked = nullptr;

private:
    RefPtr<Label> m_caption;
};

// The sample dialog. It logs its hooks in calling order, so tests can tell a layout that was kept
// (onActive alone) from one that was built anew (initialize, then onActive).
class TractorDialog : public SharedDialog<TractorDialog> {
public:
    TractorDialog() : SharedDialog("showcase.ccbi", "TractorDialog") {}

    void bind(LayoutBindings& layout) override {
        layout.member("list", m_holder);
        layout.button("onClose", this, &TractorDialog::onCloseButtonClick);
    }
    // Needs m_holder, so bind must have run first. It runs again for a rebuilt layout, and the
    // list is then replaced together with its holder.
    void initialize() override {
        calls.push_back("initialize");
        list = QVTableViewExt<TractorCell>::create(m_holder);
        list->setSupplier([this](TractorCell& cell, int) { cell.picked = &picked; });
    }
    void onActive() override {
        calls.push_back("onActive");
        showRows(30);
    }
    void onShowCompleted() override { calls.push_back("onShowCompleted"); }
    void onClose() override { calls.push_back("onClose"); }
    // Rows 80 high in a view 350 high: 30 rows take 2400, so only a few cells are needed at a
    // time. A call on an open dialog reloads the list.
    void showRows(int count) { list->setProperty(count, ScrollDirection::Vertical, {370, 350}, {370, 80}); }

    RefPtr<QVTableViewExt<TractorCell>> list;
    std::vector<std::string> calls;
    std::vector<int> picked;

private:
    RefPtr<Node> m_holder;
};

class Popups : public testing::Test {
protected:
    static QVPopupManager& manager() { return *QVPopupManager::shared(); }
    static Node* popupLayer() { return UIUtil::getContainerByTag(ContainerTag::kPopup); }

    // The popups are closed after the start so that one opened by the start itself cannot disturb
    // the test.
    void start(Size window = {1024, 768}) {
        game.start({.window = window});
        game.closePopups();
    }
    // The callback writes to this fixture's notes, so it must not run after the fixture is gone.
    // The text is copied into it.
    Callback* note(std::string what) {
        return Callback::create([this, what] { notes.push_back(what); });
    }

    support::GameDriver game;
    std::vector<std::string> notes;
};

TEST_F(Popups, ADialogKeepsItsLayoutUntilTheLanguageChanges) {
    start({1280, 720});
    TractorDialog* dialog = TractorDialog::shared();
    dialog->open();
    // A second open of the showing dialog must change nothing: the log below has a single
    // initialize and a single onActive.
    dialog->open();
    // Both positions centre a 1024 by 768 layout in the 1280 by 720 window. At scale 0.5 that is
    // (1280 - 512) / 2 = 384 and (720 - 384) / 2 = 168. At the final 1.25 it is 0 and (720 - 960)
    // / 2 = -120.
    EXPECT_EQ(dialog->getNode()->getPosition(), Point(384, 168));
    game.settle();
    EXPECT_EQ(dialog->getNode()->getPosition(), Point(0, -120));
    EXPECT_EQ(dialog->getNode()->getScale(), 1.25f);
    EXPECT_EQ(dialog->getNode()->getParent()->getOpacity(), 150);
    game.screenshot("popup-showcase-wide");
    game.press("onClose");
    // Taking the log out empties it, so the check at the end sees the later calls alone.
    EXPECT_THAT(std::exchange(dialog->calls, {}), ElementsAre("initialize", "onActive", "onShowCompleted", "onClose"));

    game.show(dialog);
    EXPECT_EQ(dialog->getNode()->getParent()->getOpacity(), 125);
    // The reload request arrives while the dialog is showing. Its rows must stay until it closes,
    // and the next open builds the layout anew.
    SafeNotificationCenter::shared()->postNotification(Notification::kPopupReloadCCBI);
    EXPECT_TRUE(game.showsText("Row 0"));
    game.back();
    EXPECT_EQ(popupLayer()->getChildrenCount(), 0);
    dialog->open();
    // The last open has not settled, so its onShowCompleted is not in the log yet.
    EXPECT_THAT(dialog->calls, ElementsAre("onActive", "onShowCompleted", "onClose", "initialize", "onActive"));
}

TEST_F(Popups, AShowClosesTheCurrentPopupAndTheQueueGoesFirst) {
    start();
    QVPopup* first = TractorDialog::shared();
    QVPopup* waiting = QVCharmIntroPop::shared();
    QVPopup* last = QVVersionUpdateLayer::shared();
    QVPopup* urgent = loadScreen::shared();
    manager().showPopup(first, note("closed"));
    manager().enqueuePopup(waiting);
    // Showing a popup closes the current one, which runs the "closed" callback. Place::Front puts
    // the urgent popup ahead of the one already waiting.
    manager().showPopup(urgent, nullptr, nullptr, QVPopupManager::Place::Front);
    EXPECT_EQ(game.popup(), urgent);
    EXPECT_THAT(notes, ElementsAre("closed"));

    // Without Front the popup joins the end of the queue. Closing the urgent one therefore brings
    // up the waiting one first.
    manager().showPopup(last);
    EXPECT_EQ(game.popup(), waiting);
    // This closes what is showing but does not empty the queue, so the last popup appears.
    manager().closeAll();
    EXPECT_EQ(game.popup(), last);

    // These two share a tag: the late second close and the fading backdrop must not touch the one that shows.
    waiting->close();
    game.settle();
    EXPECT_TRUE(game.showsText("versionUpdateInfo"));
    EXPECT_EQ(popupLayer()->getChildrenCount(), 1);
}

TEST_F(Popups, ACloseCallbackMayShowTheNextDialog) {
    start();
    // The callback opens a dialog while the close of another is still being handled. The manager
    // must not wipe out the newcomer when it finishes that close.
    manager().showPopup(TractorDialog::shared(), Callback::create([] { QVCharmIntroPop::shared()->open(); }));
    game.back();
    EXPECT_TRUE(game.popup<QVCharmIntroPop>());
    game.back();
    EXPECT_FALSE(game.popup());
}

TEST_F(Popups, AModalDialogSwallowsTheTouchesUnderIt) {
    struct Below : ModelLayer {
        void onTouchEnded(Touch*) override { ++taps; }
        int taps = 0;
    };
    start();
    const auto below = makeRef<Below>();
    // Smaller numbers are served first, so this layer gets a touch right after the modal dialog,
    // provided the dialog lets it through.
    below->setTouchPriority(QVPopup::kModalTouchPriority + 1);
    popupLayer()->addChild(below);

    game.show(QVCharmIntroPop::shared());
    game.tap(Point{500, 120});
    EXPECT_EQ(below->taps, 0);
    game.press("onClose");
    // The same point is tapped again once the dialog is gone, which proves that the dialog, and
    // not the position, kept the first tap away.
    game.tap(Point{500, 120});
    EXPECT_EQ(below->taps, 1);
}

TEST_F(Popups, OnASmallScreenAClosedDialogIsDestroyedUnlessItIsToReturn) {
    start({480, 320});
    // A weak pointer, because a strong one would keep the dialog alive and hide whether closing
    // destroys it.
    const WeakPtr<TractorDialog> dialog = TractorDialog::shared();
    game.show(dialog);
    // Pushing keeps the current dialog for a return, so it outlives being covered even on a screen
    // this small. The pushed popup has nothing to return to and is destroyed by its close.
    manager().pushAndShowPopup(QVCharmIntroPop::shared());
    game.settle();
    game.press("onClose");
    EXPECT_FALSE(QVCharmIntroPop::existing());
    EXPECT_EQ(game.popup(), TractorDialog::existing());
    EXPECT_TRUE(game.showsText("Row 0"));
    game.press("onClose");
    EXPECT_FALSE(dialog);

    // Closing destroys the confirm dialog on this screen, yet its callback still has to run and
    // open the next popup.
    QVConfirmLayer::ask({.info = "Sure?", .onOk = Callback::create([] { QVCharmIntroPop::shared()->open(); })});
    game.settle();
    game.screenshot("popup-confirm-small");
    game.press("okBtn");
    EXPECT_TRUE(game.showsText("charmIntroTf"));
}

TEST_F(Popups, AMissingLayoutShowsNothingAndRunsNoHooks) {
    start();
    game.expectProblem("nowhere.ccbi");
    // With no layout to load, neither the opening hooks nor onClose may run, since they would work
    // on members that were never bound.
    TractorDialog::shared()->setCCBFileName("nowhere.ccbi");
    game.show(TractorDialog::shared());
    EXPECT_THAT(TractorDialog::shared()->calls, IsEmpty());
    game.back();
    EXPECT_FALSE(game.popup());
}

// The dialog is asked anew for each button, after the previous press has closed it. The exact list
// of notes shows that a press runs one callback and not the others as well.
TEST_F(Popups, EachButtonOfTheConfirmDialogRunsItsOwnCallback) {
    start();
    for (const char* button : {"okBtn", "cancelBtn", "closeBtn"}) {
        QVConfirmLayer::ask({.info = "Sell this animal for 120 coins?",
                             .onOk = note("ok"),
                             .onCancel = note("cancel"),
                             .onClose = note("close")});
        game.settle();
        game.screenshot("popup-confirm");
        game.press(button);
        EXPECT_FALSE(game.popup());
    }
    EXPECT_THAT(notes, ElementsAre("ok", "cancel", "close"));
}

TEST_F(Popups, ANewQuestionRedrawsTheOpenConfirmDialog) {
    start();
    QVConfirmLayer::ask({.info = "Sell?", .onOk = note("sold")});
    // Leaving by the back key must not count as a yes: "sold" is absent from the notes at the end.
    // The closed layout is kept at this window size, so the button can still be measured.
    game.back();
    const Point home = game.find("okBtn")->getPosition();

    Callback* askAgain = Callback::create([this] { QVConfirmLayer::ask({.info = "Again?", .onOk = note("again")}); });
    // The error variant hides two buttons and centres the remaining one at x 0. The next ordinary
    // question has to undo both, which is why the usual position was saved in home.
    QVConfirmLayer::ask({.info = "No server", .onOk = askAgain}, "server_error");
    EXPECT_EQ(game.textOf("infoTF"), "No server");
    EXPECT_FALSE(game.shows("cancelBtn") || game.shows("closeBtn"));
    EXPECT_EQ(game.find("okBtn")->getPositionX(), 0);

    // The press runs askAgain, which refills the same shared dialog with a new text and callback
    // from inside the old callback.
    game.press("okBtn");
    EXPECT_EQ(game.textOf("infoTF"), "Again?");
    EXPECT_EQ(game.find("okBtn")->getPosition(), home);
    game.press("okBtn");
    EXPECT_THAT(notes, ElementsAre("again"));
}

TEST_F(Popups, TheNoticesShowAndTheLoadingBarStartsOverEachTime) {
    start({1280, 720});
    game.show(QVCharmIntroPop::shared());
    game.screenshot("popup-charm");
    game.show(QVVersionUpdateLayer::shared());
    game.screenshot("popup-version");
    // Pressing OK leaves the version notice open, unlike the buttons of the confirm dialog.
    game.press("onOkClick");
    EXPECT_TRUE(game.popup<QVVersionUpdateLayer>());

    game.show(loadScreen::shared());
    game.screenshot("popup-loading");
    // The back key must not close the loading screen. Its bar waits at 98 and reaches 100 when the
    // manager closes the popup.
    game.back();
    const QVProgressBar* bar = loadScreen::shared()->getProgressBar();
    EXPECT_EQ(bar->getPercentage(), 98);
    manager().closePopup();
    EXPECT_EQ(bar->getPercentage(), 100);
    // The layout is kept in a window this wide, so bar still points at the same node and shows
    // that reopening resets it to 20.
    loadScreen::shared()->open();
    EXPECT_EQ(bar->getPercentage(), 20);
}

TEST_F(Popups, AListReloadedDuringTheOpenEffectEndsOpaqueAndServesItsRows) {
    start();
    TractorDialog* dialog = TractorDialog::shared();
    dialog->open();
    // Two steps stop in the middle of the opening effect. The cells made by the reload then join a
    // half finished fade and must still end fully opaque.
    game.step(2);
    dialog->showRows(8);
    game.settle();
    EXPECT_EQ(game.find("caption")->getOpacity(), 255);

    game.press("onPick", 1);
    // Eight rows take 640 in a view of 350, which leaves 290 to scroll. A drag of 300 reaches the
    // end, so row 7 shows and row 0 has given up its cell.
    game.drag({200, 200}, {200, 500});
    EXPECT_FALSE(dialog->list->getCell(0));
    EXPECT_TRUE(game.showsText("Row 7"));
    EXPECT_THAT(dialog->picked, ElementsAre(1));
}

TEST_F(Popups, TheItemTipIsRefilledKeptInsideTheWindowAndHiddenByAScroll) {
    start();
    game.show(TractorDialog::shared());
    Node* parent = TractorDialog::shared()->getNode();
    QVItemTipController* tips = QVItemTipController::shared();
    tips->addItemTip(parent, {600, 400}, ItemId::kBread);
    // The tip stays a child of the dialog's node under this tag and is refilled by later calls, so
    // the pointer remains good for the whole test.
    auto* tip = parent->getChildByTag<QVItemTipNode>(QVItemTipController::kTipTag);
    EXPECT_TRUE(game.showsText("Made in the Bakery"));
    game.screenshot("popup-item-tip");

    // A tip 200 by 100 would give half (100, 50) and highest 718. A press at (600, 719) then puts
    // the tip at (500, 669), and one at (200, 719) puts it at (300, 669): down by half its height
    // and towards the side with more room.
    const Point half = tip->getTipContentSize().center();
    const float highest = 768 - half.y;
    const std::pair<Point, Point> moves[] = {
        {{10, highest}, {0, 0}}, {{600, highest + 1}, -half}, {{200, highest + 1}, {half.x, -half.y}}};
    for (const auto& [pressed, shift] : moves) {
        // An item id may also be given as text.
        tips->addItemTip(parent, pressed, "100005");
        EXPECT_EQ(tip->getPosition(), pressed + shift);
    }
    EXPECT_TRUE(game.showsText("seedUpgradeTip"));
    EXPECT_FALSE(game.showsText("timeMinute"));
    // 3720 seconds are one hour and two minutes. Less than a full minute gives an empty text.
    EXPECT_EQ(QVItemTipNode::getTimeStr(3720), "1h 2min");
    EXPECT_EQ(QVItemTipNode::getTimeStr(59), "");

    // A finger that moves by 20 still counts as resting, and at 21 the move is a scroll that hides
    // the tip.
    game.touchDown({200, 300});
    game.touchMove({200, 320});
    EXPECT_TRUE(tip->isVisible());
    game.touchMove({200, 321});
    EXPECT_FALSE(tip->isVisible());
}

// The storages, the market and the order board show these tips for whatever a barn or silo can hold.
TEST_F(Popups, TheTipOfEveryStoredGoodSaysWhereItComesFrom) {
    start();
    game.show(TractorDialog::shared());
    Node* parent = TractorDialog::shared()->getNode();
    QVItemTipController::shared()->addItemTip(parent, {600, 400}, ItemId::kBread);
    const auto* tip = parent->getChildByTag<QVItemTipNode>(QVItemTipController::kTipTag);
    ASSERT_TRUE(tip);
    // The title, the description and the time, in that order.
    std::vector<Label*> lines;
    // The labels are told apart only by their order among the children. They are collected once
    // and read after each refill, which works because the tip keeps its nodes.
    for (Node* child : tip->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) lines.push_back(label);
    }
    ASSERT_EQ(lines.size(), 3u);

    const struct {
        int itemId;
        const char* description;
        const char* time;
    } kinds[] = {
        {ItemId::kWheat, "Grows on a field in 2min", "2min"},
        {ItemId::kEgg, "Comes from the Chicken House", "20min"},
        {ItemId::kBread, "Made in the Bakery", "5min"},
    };
    for (const auto& [itemId, description, time] : kinds) {
        QVItemTipController::shared()->addItemTip(parent, {600, 400}, itemId);
        EXPECT_EQ(lines[1]->getString(), description) << itemId;
        EXPECT_EQ(lines[2]->getString(), time) << itemId;
    }
    // A text that the table lacks would show as its key, which has no space.
    for (const QVItemDefault* item : QVDatabaseDefault::shared()->itemList) {
        // Only what grows or is made has a source to name, so other item types are skipped.
        if (item->type != ItemType::kCrop && item->type != ItemType::kMachine) continue;
        QVItemTipController::shared()->addItemTip(parent, {600, 400}, item->id);
        EXPECT_NE(lines[1]->getString().find(' '), std::string::npos) << item->id << " " << lines[1]->getString();
    }
}

TEST_F(Popups, AFloatingTextReplacesThePreviousOneButNotALetter) {
    start();
    Node* stage = UIUtil::getContainerByTag(ContainerTag::kStage);
    stage->setScale(0.5f);
    QVShowScrollingText* onMap = QVShowScrollingText::create("On the map", {1, 12});
    // The text undoes the stage's scale, 0.5 times 2 being 1, so it stays readable on a map that
    // is zoomed out.
    EXPECT_EQ(onMap->getScale(), 2);
    EXPECT_LT(onMap->convertToWorldSpace({}).distanceTo(stage->convertToWorldSpace(QVMap::gridToOpengl(1, 12))), 0.1f);
    stage->setScale(1);

    QVShowScrollingText::sendLetterAction("Thank you!");
    // An empty text is shown as "No Text". It pushes out the text on the map but leaves the letter
    // alone.
    QVShowScrollingText::create("");
    EXPECT_FALSE(onMap->getParent());
    game.wait(500ms);
    game.screenshot("popup-floating-text");
    EXPECT_TRUE(game.showsText("No Text") && game.showsText("Thank you!"));
    // Together with the first wait this makes 3.1 seconds, by which time both texts have to be
    // gone.
    game.wait(2600ms);
    EXPECT_FALSE(game.showsText("No Text") || game.showsText("Thank you!"));
}

TEST_F(Popups, APortraitIsTheFacebookPictureAtAFixedWidthOrElseTheDefault) {
    start();
    Sprite* sprite = Sprite::create();
    QVHeadImgNode* portrait = QVHeadImgNode::create();
    // A photo of "0" leads to the default portrait, which follows the scale passed in.
    activePlayer()->photourl = "0";
    portrait->initHeadImg(sprite, 2);
    EXPECT_EQ(sprite->boundingBox().size, Size(180, 180));

    activePlayer()->facebookId = "12345";
    const std::string cached = QVUrlImageCache::getCachePath(activePlayer()->getFacebookPictureUrl());
    // The picture is put where the cache looks for it, so no download is needed. It is 200 wide
    // and has to be drawn 170 wide although the scale passed is still 2.
    ASSERT_TRUE(Image::createBlank(200, 200)->saveToFile(cached));
    portrait->initHeadImg(sprite, 2);
    EXPECT_FLOAT_EQ(sprite->boundingBox().size.width, 170);
}

TEST(ProgressBar, MovesAtItsSpeedAndBackwardsAtOnce) {
    const RefPtr<QVProgressBar> bar = QVProgressBar::create(nullptr, Sprite::create());
    // The bar is in no scene, so it must be set running by hand for the scheduler to move it.
    bar->setRunning(true);
    bar->progressDirectTo(95);
    bar->progressBy(10);
    // From 95, five seconds add 2.5, which is half a point a second. Going down to 40 skips this
    // pace, and the further five seconds must not move the bar again.
    Scheduler::shared()->update(5);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 97.5f);
    bar->progressTo(40);
    Scheduler::shared()->update(0.01f);
    Scheduler::shared()->update(5);
    EXPECT_EQ(bar->getPercentage(), 40);
}

TEST(TutorialBoard, StoresOnlyActionsOfTwoOrThreePieces) {
    // The steps share one config, so their order matters. "Gui" and "Gui,1,2,3" have the wrong
    // number of pieces and leave the "0" stored before them, while "Gui," has two pieces, the
    // second of them empty, and stores that.
    const std::pair<const char*, const char*> steps[] = {
        {"", "-1"}, {"Gui,0", "0"}, {"Gui", "0"}, {"Gui,1,2,3", "0"}, {"Gui,10002,1", "10002,1"}, {"Gui,", ""}};
    for (const auto& [action, state] : steps) {
        QVTAConfig::shared()->setAction(action);
        EXPECT_EQ(QVTAConfig::shared()->getActionState("Gui"), state) << action;
    }
}

}  // namespace
