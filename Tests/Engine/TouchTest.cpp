/*
 * Sends finger strokes and typed text through the engine's input and checks who hears them and in
 * which order, from bare handlers up to buttons, menus, lists and edit boxes. Spies, rows and
 * buttons write into one journal in the order of the calls; taking it also empties it, so a check
 * covers just what came since the last one. Handlers with lower priority numbers are heard first.
 * Glides and springs need frames, which a stroke gives only after its moves, so tests ask for
 * more.
 */
#include <gmock/gmock.h>

#include <functional>

#include "Core/Files.h"
#include "Input/TouchDispatcher.h"
#include "Support/Folders.h"
#include "Widget/ControlButton.h"
#include "Widget/EditBox.h"
#include "Widget/Menu.h"
#include "Widget/TableView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Writes down what it hears: "name+" a begin, "name~" a move, "name." an end, "namex" a cancel; multi-touch adds the
// touches' ids.
struct TouchSpy : Ref, TouchDelegate {
    TouchSpy(Journal& notes, std::string label) : journal(notes), name(std::move(label)) {}

    // The begin is noted before the hook runs, so whatever the hook sets off is written after it.
    // The answer is read last, which lets a hook change it.
    bool onTouchBegan(Touch*) override {
        note("+");
        if (whenTouched) whenTouched();
        return takes;
    }
    void onTouchMoved(Touch*) override { note("~"); }
    void onTouchEnded(Touch*) override { note("."); }
    void onTouchCancelled(Touch*) override { note("x"); }
    void onTouchesBegan(const TouchSet& touches) override { note("+", touches); }
    void onTouchesMoved(const TouchSet& touches) override { note("~", touches); }
    void onTouchesEnded(const TouchSet& touches) override { note(".", touches); }
    void onTouchesCancelled(const TouchSet& touches) override { note("x", touches); }

    void note(std::string event, const TouchSet& touches = {}) {
        for (const Touch* touch : touches) event += std::to_string(touch->getId());
        journal.push_back(name + event);
    }

    Journal& journal;
    std::string name;
    bool takes = true;
    std::function<void()> whenTouched;
};

// Rows of 200 x 100 with a button on their left half.
struct SpiedRows : Ref, TableViewDelegate {
    explicit SpiedRows(Journal& notes) : journal(notes) {}

    int numberOfCells() override { return count; }
    Size cellSize() override { return size; }
    // A spare cell goes back as it is, with its button and handler, and only a new one is counted.
    // The index is ignored here, so the numbers in the journal are those that the table gave its
    // cells.
    TableViewCell* cellAtIndex(TableView* table, int) override {
        if (TableViewCell* spare = table->dequeueCell()) return spare;
        ++cellsMade;
        auto* cell = make<TableViewCell>();
        ControlButton* button = ControlButton::create();
        button->setContentSize({100, 100});
        button->setPosition(50, 50);
        button->addHandler([this](auto...) { journal.push_back("button down"); }, ControlEvent::TouchDown);
        cell->addChild(button);
        return cell;
    }
    void tableCellHighlight(TableViewCell* cell) override { note("highlight ", cell); }
    void tableCellUnhighlight(TableViewCell* cell) override { note("unhighlight ", cell); }
    void tableCellTouched(TableViewCell* cell) override { note("touched ", cell); }
    void note(const std::string& event, TableViewCell* cell) {
        journal.push_back(event + std::to_string(cell->getIndex()));
    }

    Journal& journal;
    int count = 30;
    Size size{200, 100};
    int cellsMade = 0;
};

class Touches : public testing::Test {
protected:
    Touches() {
        files::setSearchPaths({support::contentFolder()});
        root->onEnter();
    }

    // A handler that swallows keeps a touch from those after it only if it also takes the touch;
    // one that refuses lets it through.
    TouchSpy* single(const char* name, int priority, bool swallows = false) {
        auto* spy = make<TouchSpy>(journal, name);
        TouchDispatcher::shared()->addSingleTouchHandler(spy, priority, swallows);
        return spy;
    }
    void multi(const char* name, int priority) {
        TouchDispatcher::shared()->addMultiTouchHandler(make<TouchSpy>(journal, name), priority);
    }
    // Covers (0, 0) to (200, 200) and writes down the number of each event.
    ControlButton* addButton() {
        ControlButton* button = ControlButton::create();
        button->setContentSize({200, 200});
        button->setPosition(100, 100);
        // 127 is 1 + 2 + 4 + 8 + 16 + 32 + 64, so the one handler hears all seven events that the
        // tests below expect.
        button->addHandler([this](auto, auto event) { journal.push_back(std::to_string(static_cast<int>(event))); },
                           ControlEvent{127});
        root->addChild(button);
        return button;
    }
    // Loads at once, so a test that wants another row count or size sets it before this call.
    TableView* addTable(Size view) {
        TableView* table = TableView::create(rows.get(), view);
        root->addChild(table);
        table->reloadData();
        return table;
    }

    static void frames(int count) {
        while (count-- > 0) Scheduler::shared()->update(1.0f / 30);
    }
    // One frame a step.
    static void stroke(const std::vector<Point>& path) {
        // The 1 is the finger's number from outside; the journal shows the touch's own id, which
        // starts at 0. A path of one point is a begin and an end with no move and no frame
        // between.
        input::touchBegan(1, path.front());
        for (std::size_t step = 1; step < path.size(); ++step) {
            input::touchMoved(1, path[step]);
            frames(1);
        }
        input::touchEnded(1, path.back());
    }
    Journal heard() { return std::exchange(journal, {}); }

    // Stands before the root and the rows, since the rows and the spies keep a reference to it: it
    // is made before them and destroyed after them.
    Journal journal;
    RefPtr<Node> root = makeRef<Node>();
    RefPtr<SpiedRows> rows = makeRef<SpiedRows>(journal);
};

TEST_F(Touches, GoByPriorityToSingleThenMultiHandlersAndOnlyTakersFollowThem) {
    multi("multi", -9);
    single("late", 7);
    single("refuser", 1, true)->takes = false;
    // The multi handler comes last in spite of its -9, as priorities order handlers only within
    // their kind. The refuser hears the begin and nothing more, and its wish to swallow has no
    // effect.
    stroke({{0, 0}, {5, 5}});
    EXPECT_THAT(heard(), ElementsAre("refuser+", "late+", "multi+0", "late~", "multi~0", "late.", "multi.0"));
}

TEST_F(Touches, ASwallowedDragReachesMultiHandlersOnceItsTakerIsGone) {
    multi("map", 7);
    single("below", 5);
    TouchSpy* shop = single("shop", 1, true);
    input::touchBegan(1, {});
    input::touchMoved(1, {1, 1});
    TouchDispatcher::shared()->removeHandler(shop);
    // The single handler below never took the touch, so it stays silent even with the shop gone.
    // The multi handler needs no begin of its own and hears the rest of the drag.
    input::touchMoved(1, {2, 2});
    input::touchEnded(1, {2, 2});
    EXPECT_THAT(heard(), ElementsAre("shop+", "shop~", "map~0", "map.0"));
}

TEST_F(Touches, HandlersMayComeAndGoDuringAnEvent) {
    TouchSpy* removed = single("removed", 2);
    TouchSpy* first = single("first", 1);
    first->whenTouched = [&] {
        TouchDispatcher::shared()->removeHandler(removed);
        TouchDispatcher::shared()->removeHandler(first);
        single("new", 3);
    };
    // The removed handler would have been next for this very begin and is passed over. The new one
    // must wait for the next begin, so the first stroke's end reaches nobody.
    stroke({{0, 0}});
    stroke({{0, 0}});
    EXPECT_THAT(heard(), ElementsAre("first+", "new+", "new."));
}

// A dialog that comes up cancels the touches that are down, also from inside a handler: the rest of that event passes
// the touch by, its taker is free for the next one, and the finger is heard of no more.
TEST_F(Touches, AHandlerMayCancelTheTouchThatItHearsOf) {
    multi("map", 9);
    TouchSpy* below = single("below", 5);
    TouchSpy* button = single("button", 1);
    button->whenTouched = [] { TouchDispatcher::shared()->cancel(); };
    stroke({{0, 0}, {5, 5}});
    // The cancel comes while the button's begin is still running, so the button has not taken the
    // touch yet. The multi handler is told at once, without ever having heard a begin, and the
    // button only after its begin returns true.
    EXPECT_THAT(heard(), ElementsAre("button+", "mapx0", "buttonx"));

    // A second finger's begin cancels the first too.
    button->whenTouched = {};
    input::touchBegan(1, {});
    below->whenTouched = [] { TouchDispatcher::shared()->cancel(); };
    input::touchBegan(2, {1, 1});
    // The first two cancels are for the first finger's takers, the third is for the button, which
    // has taken the second finger already. The multi handler then hears of both touches in one
    // call. The last cancel is for the handler whose begin was still running.
    EXPECT_THAT(heard(), ElementsAre("button+", "below+", "map+0", "button+", "below+", "buttonx", "belowx", "buttonx",
                                     "mapx01", "belowx"));
    // The fingers are still down outside, but their touches are gone, so neither moves nor ends
    // are passed on.
    input::touchMoved(1, {3, 3});
    input::touchEnded(2, {1, 1});
    input::touchEnded(1, {3, 3});
    EXPECT_THAT(heard(), IsEmpty());

    below->whenTouched = {};
    stroke({{0, 0}, {5, 5}});
    EXPECT_THAT(heard(),
                ElementsAre("button+", "below+", "map+0", "button~", "below~", "map~0", "button.", "below.", "map.0"));
}

TEST_F(Touches, FingersGetTheLowestFreeIdAndEveryMoveCarriesThemAll) {
    multi("", 0);
    input::touchBegan(70, {});
    input::touchBegan(50, {});
    input::touchEnded(70, {});
    input::touchBegan(90, {});
    input::touchMoved(50, {3, 3});
    input::touchMoved(70, {3, 3});
    // Finger 70 gets id 0 and finger 50 id 1; once 70 lifts, 90 takes over the free 0. The move of
    // 50 reports 90 as well, though that one stood still, and the move of the lifted 70 reports
    // nothing.
    EXPECT_THAT(heard(), ElementsAre("+0", "+1", ".0", "+0", "~01"));
}

TEST_F(Touches, AButtonReportsTheFingersWayInAndOut) {
    addButton();
    stroke({{100, 100}, {110, 100}, {300, 100}, {310, 100}, {100, 100}});
    // In the order of the path: down, moved inside, left, moved outside, came back, lifted inside.
    // The second stroke lifts outside and ends with 64 instead of 32.
    EXPECT_THAT(heard(), ElementsAre("1", "2", "16", "4", "8", "32"));
    stroke({{100, 100}, {300, 100}});
    EXPECT_THAT(heard(), ElementsAre("1", "16", "64"));
}

TEST_F(Touches, AButtonWorksWhenTransparentOrAddedAgainButNotWhenDisabledOrHidden) {
    const RefPtr<ControlButton> button = addButton();
    button->setEnabled(false);
    stroke({{100, 100}});
    button->setEnabled(true);
    root->setVisible(false);
    stroke({{100, 100}});
    EXPECT_THAT(heard(), IsEmpty());

    root->setVisible(true);
    button->setOpacity(0);
    button->addHandler([](ControlButton* sender, auto) { sender->removeFromParent(); }, ControlEvent::TouchDown);
    // The added handler removes the button during its own touch down, so no lift is reported, and
    // the highlight must go with the removal. The test's own reference keeps the button alive
    // until it is added again.
    stroke({{100, 100}});
    root->addChild(button);
    stroke({{100, 100}});
    EXPECT_THAT(heard(), ElementsAre("1", "1"));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(Touches, AButtonMarksHowFarAndWhichWayTheFingerWent) {
    // A way counts as horizontal or vertical only beyond 50, so exactly 50 does not. Upward goes
    // by the angle, however short the way: (17, 10) rises at about 30.5 degrees and counts, (18,
    // 10) at 29.1 does not; on the left (-7, 10), at about 125, counts and (-8, 10), at 128.7,
    // does not.
    const struct {
        Point moved;
        bool horizontal, vertical, upward;
    } cases[] = {{{51, 0}, true, false, false},  {{50, -50}, false, false, false}, {{0, -51}, false, true, false},
                 {{17, 10}, false, false, true}, {{18, 10}, false, false, false},  {{-7, 10}, false, false, true},
                 {{-8, 10}, false, false, false}};
    const ControlButton* button = addButton();
    for (const auto& [moved, horizontal, vertical, upward] : cases) {
        // The finger returns to its start before it lifts, so the marks must tell of the way and
        // not of the final distance. All cases share one button, so a new touch must clear the old
        // marks.
        stroke({{100, 100}, Point{100, 100} + moved, {100, 100}});
        EXPECT_EQ(std::tuple(button->hasMovedHorizontally(), button->hasMovedVertically(), button->hasMovedUpward()),
                  std::tuple(horizontal, vertical, upward))
            << moved.x << ", " << moved.y;
    }
}

TEST_F(Touches, AMenuActivatesTheItemThatTheFingerLiftsFrom) {
    Menu* menu = Menu::create();
    for (const int x : {50, 150}) {
        MenuItem* item = MenuItem::create(nullptr, nullptr, [=, this](Ref*) { journal.push_back(std::to_string(x)); });
        item->setContentSize({100, 100});
        item->setPosition(Point{x, 50});
        menu->addChild(item);
    }
    root->addChild(menu);
    // The finger starts on the item at 50 and slides to the one at 150, which is activated. The
    // second stroke lifts above both and activates none.
    stroke({{50, 50}, {150, 50}});
    stroke({{50, 50}, {50, 300}});
    EXPECT_THAT(heard(), ElementsAre("150"));
}

TEST_F(Touches, AListHighlightsBeforeItsButtonAndTellsATapFromAScroll) {
    addTable({200, 250});
    single("modal", 3, true);
    // In a view 250 high, row 0 covers y 150 to 250 and row 1 covers 50 to 150, so the finger
    // lands on row 1's button. A move of (2, 4) still counts as a tap, and the modal handler hears
    // none of it.
    stroke({{50, 100}, {52, 104}});
    EXPECT_THAT(heard(), ElementsAre("highlight 1", "button down", "unhighlight 1", "touched 1"));
    stroke({{50, -20}});  // on the cut-off half of row 2
    EXPECT_THAT(heard(), ElementsAre("modal+", "modal."));
    // Right of the button the modal handler gets the touch as well. The move of 40 makes it a
    // scroll, which takes the highlight away and touches no row.
    stroke({{150, 200}, {150, 240}});
    EXPECT_THAT(heard(), ElementsAre("highlight 0", "modal+", "unhighlight 0", "modal~", "modal."));
}

TEST_F(Touches, AFlungListGlidesOnReusedCellsAndSpringsBackFromItsEnds) {
    TableView* table = addTable({200, 250});
    // The list starts at its top end, at an offset of 250 - 30 * 100 = -2750, so pulling it down
    // by 100 goes past that end and the frames bring it back.
    stroke({{150, 200}, {150, 100}});
    frames(30);
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());

    stroke({{150, 10}, {150, 110}, {150, 210}});
    frames(90);
    const Point rest = table->getContentOffset();
    // The finger went only 200, so the rest of the way is the glide. That far down row 0 is out of
    // sight, and as 250 of height shows parts of at most four rows, no more cells may be made.
    EXPECT_GT(rest.y - table->minContainerOffset().y, 600);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_LE(rows->cellsMade, 4);

    table->refreshData();
    EXPECT_NEAR(table->getContentOffset().y, rest.y, 0.01);
    // One row is lower than the view and sticks to its top: 250 - 100 = 150.
    rows->count = 1;
    table->refreshData();
    EXPECT_EQ(table->cellAtIndex(0)->convertToWorldSpace({}), Point(0, 150));
}

TEST_F(Touches, APagedListStopsOnARowAtOnce) {
    rows->count = 6;
    rows->size = {270, 150};
    TableView* table = addTable({275, 300});
    table->setUsePageMode(true, 150, 2, 6);
    table->reloadData();
    EXPECT_EQ(table->getCurrentPage(), 1);

    stroke({{150, 10}, {150, 170}});
    frames(60);
    EXPECT_EQ(table->getCurrentPage(), 2);
    stroke({{150, 10}, {150, 600}});
    frames(60);
    EXPECT_EQ(table->getCurrentPage(), 4);
    // Pages are 150 apart and hold a row in the middle of the view. Row 4 covers 150 to 300 of the
    // content, so its middle at 225 lands on the view's middle at 150 with an offset of -75.
    EXPECT_EQ(table->getContentOffset(), Point(0, -75));
}

TEST_F(Touches, AnEditBoxCountsCharactersAndTakesNothingWhileHidden) {
    EditBox* box = EditBox::create({200, 50}, nullptr);
    box->setMaxLength(4);
    root->addChild(box);
    stroke({{0, 0}});
    // The limit counts characters, not bytes: the four that are kept take nine bytes in UTF-8. The
    // control character is dropped and uses up no place, and a backspace removes a whole
    // character.
    input::textEntered("农场é\x01xyz");
    EXPECT_EQ(box->getText(), "农场éx");
    input::backspacePressed();
    input::backspacePressed();
    EXPECT_EQ(box->getText(), "农场");

    root->setVisible(false);
    input::textEntered("a");
    stroke({{0, 0}});
    EXPECT_EQ(box->getText(), "农场");
    EXPECT_FALSE(input::wantsText());
}

TEST_F(Touches, AnEditBoxTakesAPastedLineBreakForASpace) {
    EditBox* box = EditBox::create({200, 50}, nullptr);
    root->addChild(box);
    // A run of line breaks becomes one space, but none at the start, at the end or next to a space
    // that is there already. A tab becomes a space too, while other control characters vanish.
    // Spaces that were pasted as such stay, even a leading one.
    const std::pair<const char*, const char*> pastes[] = {
        {"Sunny\nMeadow", "Sunny Meadow"},      {"Sunny\r\n\r\nMeadow\n", "Sunny Meadow"},
        {"\n Sunny \nMeadow", " Sunny Meadow"}, {"Sunny\tMeadow", "Sunny Meadow"},
        {"Sunny\x07Meadow", "SunnyMeadow"},     {"\n\r\n", ""},
    };
    stroke({{0, 0}});
    for (const auto& [pasted, kept] : pastes) {
        box->setText("");
        input::textEntered(pasted);
        EXPECT_EQ(box->getText(), kept) << pasted;
    }
}

}  // namespace
}  // namespace engine
