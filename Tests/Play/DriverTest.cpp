/*
 * Tests the test driver itself: how it reads the screen, types, presses, drags and pinches, and
 * how it handles clocks, server replies and logged problems. Small labels, boxes and layers are
 * added to the running scene where the real game would offer no exact expectation. Where the
 * driver is meant to report a failure, that failure is caught and its message compared. Positions
 * are screen points, and pointOf() turns a map cell into one under the current scroll and zoom.
 */
#include <gtest/gtest-spi.h>

#include "Account.h"
#include "Core/Log.h"
#include "Ext/QVViewport.h"
#include "Gestures.h"
#include "Net/QVNetCommand.h"
#include "Scene/Director.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "View/Dlg/Confirm/QVConfirmLayer.h"
#include "View/Layer/QVGameScene.h"
#include "Widget/EditBox.h"
#include "Widget/ScrollView.h"

namespace {

using namespace support;
using namespace Tolvane;
using testing::ElementsAre;

class Driver : public Scenario {
protected:
    static Node* scene() { return Director::shared()->getRunningScene(); }
    // Every label gets the name "word", so a test picks one by its number among those the driver
    // can see.
    static Label* addLabel(Node* parent, const std::string& text, Point position) {
        Label* label = Label::create(text);
        label->addName("word");
        label->setPosition(position);
        parent->addChild(label);
        return label;
    }
    // The cells (1, 0) and (0, 1) lie side by side on the screen, so the distance between them
    // grows and shrinks with the zoom.
    float cellWidth() const { return game.pointOf(Cell{1, 0}).x - game.pointOf(Cell{0, 1}).x; }
};

TEST_F(Driver, SeesOnlyWhatIsOnScreenAndReadsItInOrder) {
    game.prepare();
    ScrollView* list = ScrollView::create({200, 200});
    scene()->addChild(list);
    addLabel(list->getContainer(), "third", {100, 100});
    addLabel(list->getContainer(), "scrolled away", {100, 400});
    // It lies 5 points off the line of "first" and still has to be read after it: small
    // differences in height count as one line, which is read from left to right.
    addLabel(scene(), "second", {600, 505});
    addLabel(scene(), "first", {300, 500});
    addLabel(scene(), "outside", {-300, 500});
    // addLabel() returns the inner label, so getParent() is the one called "hidden". Hiding it has
    // to take the visible child off the list too.
    addLabel(addLabel(scene(), "hidden", {500, 300}), "under a hidden one", {})->getParent()->setVisible(false);

    EXPECT_THAT(game.texts(), ElementsAre("first", "second", "third"));
    EXPECT_EQ(game.textOf("word", 1), "second");
    // Numbers start at 0, so the three visible words are 0 to 2 and number 3 must fail.
    EXPECT_NONFATAL_FAILURE(game.press("word", 3), "\"word\" number 3");
}

TEST_F(Driver, TypesAndFailsOnAProblemThatWasNotAnnounced) {
    game.prepare();
    EditBox* box = EditBox::create({200, 40}, nullptr);
    box->addName("name");
    box->setPosition(300, 300);
    scene()->addChild(box);
    game.press("name");
    // The backspace takes the x away again, and the line break does not become part of the text.
    game.type("农场x\b!\n");
    EXPECT_EQ(game.textOf("name"), "农场!");

    EXPECT_NONFATAL_FAILURE(logProblem("no picture"), "no picture");
    // Part of the message is enough to announce it: "sound" covers "no sound".
    game.expectProblem("sound");
    logProblem("no sound");
}

TEST_F(Driver, StartsAnEditedFarmAndKeepsBothClocksAcrossARestart) {
    game.start("grown", [](server::Account& account) { account.set(server::kCoins, 4321); });
    EXPECT_EQ(game.coins(), 4321);
    const std::int64_t start = game.now();

    game.skip(8h);
    game.enterBackground();
    game.enterForeground();
    game.editAccount([](server::Account& account) { account.add(server::kCoins, 1); });
    game.restart(16h);
    EXPECT_EQ(game.coins(), 4322);
    // The 8 hours skipped and the 16 hours of the restart add up to 24, with 10 seconds allowed
    // for the run itself.
    EXPECT_NEAR(CommUtil::getCurrentTime() - start, 24 * 3600, 10);
    EXPECT_EQ(game.javaCalls("createShortcut").size(), 1u);
}

TEST_F(Driver, HoldsRepliesBackAndPressesADialogsButton) {
    game.start();
    game.closePopups();
    bool confirmed = false;
    // Holding has to begin before the command is sent. The dialog is opened by the success
    // callback, so it can't appear until the reply is let through.
    game.holdReplies(true);
    QVNetCommand::create("LoadUserData")
        ->onSuccess(
            scene(),
            [&] { QVConfirmLayer::ask({.info = "Sure?", .onOk = Callback::create([&] { confirmed = true; })}); })
        ->send();
    game.wait(1s);
    EXPECT_FALSE(game.popup());
    game.holdReplies(false);
    game.settle();
    EXPECT_TRUE(game.popup<QVConfirmLayer>());
    game.screenshot("driver-dialog");
    game.pressText("ok");
    EXPECT_TRUE(confirmed);
}

TEST_F(Driver, TheBackgroundAndALostContextLeaveThePictureAsItWas) {
    game.start();
    const auto picture = [this] {
        // The pixels are copied, so the first picture can be compared after later ones have been
        // drawn.
        const auto pixels = game.drawScreen().image().getPixels();
        return std::vector(pixels.begin(), pixels.end());
    };
    const auto before = picture();
    game.enterBackground();
    game.wait(1s);
    game.loseGlContext();
    EXPECT_TRUE(picture() == before);
}

TEST_F(Driver, DragsAToolOverEachCellInTurn) {
    class Trail : public Layer {
    public:
        void onTouchesMoved(const TouchSet& touches) override { points.push_back(touches.front()->getLocation()); }

        std::vector<Point> points;
    };
    game.start();
    game.closePopups();
    game.lookAt({2, 3});
    // Otherwise the drag could scroll the map, and pointOf() would then give other points than
    // those touched.
    QVGameScene::existing()->getmapViewLayer()->setTouchable(false);
    const RefPtr<Trail> trail = makeRef<Trail>();
    trail->setTouchEnabled(true);
    scene()->addChild(trail);
    addLabel(scene(), "sickle", {300, 300});

    // The tool is found by its node name "word", not by its text "sickle".
    game.dragTool("word", {{2, 3}, {3, 3}});
    EXPECT_THAT(trail->points, testing::Contains(game.pointOf(Cell{2, 3})));
    EXPECT_EQ(trail->points.back(), game.pointOf(Cell{3, 3}));
}

TEST_F(Driver, FingersAndTheWheelMoveTheMap) {
    game.start();
    game.closePopups();
    game.lookAt({2, 3});
    EXPECT_NEAR(game.pointOf(Cell{2, 3}).distanceTo({512, 384}), 0, 1);
    game.drag({400, 400}, {700, 400});
    // The cell starts near x = 512 and the finger moves 300 to the right, which gives 812, within
    // the 25 allowed around 800.
    EXPECT_NEAR(game.pointOf(Cell{2, 3}).x, 800, 25);

    // Taken once, as the base for all the zoom factors that follow.
    const float width = cellWidth();
    game.pinch(0.8f);
    EXPECT_NEAR(cellWidth(), width * 0.8f, 1);

    host::WheelPinch wheel;
    wheel.turn(1, 512, 384);
    // One notch zooms by 1.12 spread over several frames, so the wheel and the game are stepped
    // together until it has settled.
    for (int frame = 0; frame < 10; ++frame) {
        wheel.step();
        game.step();
    }
    EXPECT_NEAR(cellWidth(), width * 0.8f * 1.12f, 1);

    // And so they do through the program's own handling of the mouse.
    game.touchLikeAPerson();
    game.pinch(1.12f * 1.12f);
    // The factors multiply: 0.8 * 1.12 from before and 1.12 * 1.12 from this pinch make about
    // 1.124 times the first width.
    EXPECT_NEAR(cellWidth(), width * 0.8f * 1.12f * 1.12f * 1.12f, 1);
    const Point before = game.pointOf(Cell{2, 3});
    game.drag({400, 400}, {500, 300});
    EXPECT_NEAR(game.pointOf(Cell{2, 3}).distanceTo(before + Point{100, -100}), 0, 25);
}

}  // namespace
