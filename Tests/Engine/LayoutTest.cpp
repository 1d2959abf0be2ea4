/*
 * Reads small layouts written as XML, and two from the content folder, and checks the nodes,
 * bindings, events and timelines that come out. The fixture's read() hands the text to a
 * LayoutReader together with the owner, whose binder says which members and handlers it wants, and
 * then puts the root on a running stage. From there tap() sends touches and pass() moves the
 * scheduler on. A test must set the binder before it calls read(), as binding happens during the
 * read.
 */
#include <gmock/gmock.h>

#include "Core/Files.h"
#include "Input/Input.h"
#include "Layout/LayoutReader.h"
#include "Scene/Sprite.h"
#include "Support/Canvas.h"
#include "Support/Folders.h"
#include "Support/ProblemLog.h"
#include "Text/Label.h"
#include "Widget/ControlButton.h"
#include "Widget/TableView.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Binds whatever the test tells it to.
struct ScriptedOwner : Ref, LayoutOwner {
    void bind(LayoutBindings& layout) override { binder(layout); }
    void onEvent(ControlButton* sender, ControlEvent event) { heard.emplace_back(sender->getTag(), event); }

    // Does nothing by default, so that a test without members or handlers can read a layout as it
    // is.
    std::function<void(LayoutBindings&)> binder = [](LayoutBindings&) {};
    std::vector<std::pair<int, ControlEvent>> heard;
};

class LayoutReading : public testing::Test {
protected:
    LayoutReading() {
        files::setSearchPaths({support::contentFolder()});
        stage->setRunning(true);
    }

    Layout read(std::string_view bytes) {
        // The last argument looks up texts by key. Wrapping the key in angle brackets shows that a
        // label's text came through the lookup and was not copied from the layout.
        LayoutReader reader(*library, "test.ccbi", [](std::string_view key) { return "<" + std::string(key) + ">"; });
        const Layout layout = reader.read(bytes, owner, {800, 600});
        // The stage keeps the nodes alive after the reader is gone. For a malformed layout the
        // root is null here, and is passed on as it is.
        stage->addChild(layout.root);
        return layout;
    }

    static void tap(Point point) {
        input::touchBegan(0, point);
        input::touchEnded(0, point);
    }

    static void pass(float seconds) {
        // A part of a frame counts as a whole one: 2.5 seconds are 75 frames, 0.51 seconds are 16.
        for (int frame = 0; frame < seconds * 30; ++frame) Scheduler::shared()->update(1.0f / 30);
    }

    support::ProblemLog problems;
    RefPtr<NodeLoaderLibrary> library = NodeLoaderLibrary::createDefault();
    RefPtr<ScriptedOwner> owner = makeRef<ScriptedOwner>();
    RefPtr<Node> stage = Node::create();
};

TEST_F(LayoutReading, PlacesNodesAndBindsMembersByName) {
    RefPtr<Label> title;
    std::array<RefPtr<Node>, 2> slots;
    owner->binder = [&](LayoutBindings& layout) {
        layout.member("title", title);
        layout.members("slot", slots);
    };
    Node* root = read(R"(<layer size="100%,50%">
        <label name="title" key="hello" at="100%-40,50%" size="120,30" tag="0"/>
        <node name="slot1" scale="-1,2"><node name="slot2" visible="false" z="-3"/></node>
    </layer>)")
                     .root;

    EXPECT_THAT(problems.lines(), IsEmpty());
    EXPECT_EQ(root->getChildByTag(0), title);
    EXPECT_EQ(title->getString(), "<hello>");
    // The layer is 100% by 50% of 800 by 600, so 800 by 300; the label stands at 800 - 40 and at
    // half of 300.
    EXPECT_EQ(title->getPosition(), Point(760, 150));
    EXPECT_EQ(title->getDimensions(), Size(120, 30));
    // Numbered members count from 1 in the layout and from 0 in the array: slot1 is slots[0].
    EXPECT_EQ(slots[0]->getScaleX(), -1);
    EXPECT_EQ(slots[1]->getParent(), slots[0]);
    EXPECT_EQ(slots[1]->getZOrder(), -3);
    EXPECT_FALSE(slots[1]->isVisible());
}

TEST_F(LayoutReading, ReportsEveryBreachOfTheContractAndGoesOn) {
    RefPtr<Label> absent, wrong, right;
    owner->binder = [&](LayoutBindings& layout) {
        layout.member("absent", absent);
        layout.member("wrong", wrong);
        layout.member("right", right);
    };
    EXPECT_TRUE(read(R"(<node><button name="wrong" on="onNothing"/><label name="right"/></node>)").root);
    // The order matters here: the handler that nobody bound, the member that no node is named
    // after, then the button that was asked for as a label. The good member after them is still
    // bound.
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("onNothing"), HasSubstr("absent"), HasSubstr("wrong class")));
    EXPECT_FALSE(wrong);
    EXPECT_TRUE(right);
}

TEST_F(LayoutReading, AMalformedLayoutGivesNoneAndBindsNothing) {
    RefPtr<Node> member;
    owner->binder = [&](LayoutBindings& layout) { layout.member("a", member); };
    // The third text names its node properly and fails further in, so binding may start only once
    // the whole layout has been read.
    for (const char* bytes : {"", "<node name='a'>", "<node name='a'><unicorn/></node>"}) {
        EXPECT_FALSE(read(bytes).root) << bytes;
    }
    EXPECT_FALSE(member);
    EXPECT_THAT(problems.lines(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("test.ccbi"))));
}

TEST_F(LayoutReading, HandlersHearTheirEventsForAsLongAsTheOwnerLives) {
    int menuTaps = 0;
    owner->binder = [&](LayoutBindings& layout) {
        layout.button("onEvent", owner.get(), &ScriptedOwner::onEvent);
        layout.button("onItem", 1, owner.get(), [&] { ++menuTaps; });
    };
    read(R"(<node>
        <button on="onEvent" tag="1" at="100,100" size="50,50"/>
        <button on="onEvent" tag="2" at="200,100" size="50,50" events="33"/>
        <menu><menuItem on="onItem1" at="300,100" size="50,50"/></menu>
    </node>)");
    for (int x : {100, 200, 300}) tap({x, 100});

    using enum ControlEvent;
    // A button without an events attribute hears just the touch that ends inside it; the second
    // one's attribute adds the touch down.
    EXPECT_THAT(owner->heard,
                ElementsAre(std::pair(1, TouchUpInside), std::pair(2, TouchDown), std::pair(2, TouchUpInside)));
    // The layout stays on the stage, but must not keep its owner alive nor call it once it is
    // gone. The count of menu taps is a local of the test, so it can still be read afterwards.
    owner.reset();
    for (int x : {100, 300}) tap({x, 100});
    EXPECT_EQ(menuTaps, 1);
}

TEST_F(LayoutReading, TimelinesTakeTurnsAndPutBackWhatOthersChanged) {
    const Layout layout = read(R"(<node at="5,5">
        <keys rotation="0: 0; 2: 360"/>
        <keys timeline="open" at="0: 0,0; 1: 100,50" visible="0: false; 0.5: true"/>
    </node>)");
    Node* node = layout.root;
    pass(2.5f);
    // The timeline without a name starts by itself and repeats: 2.5 seconds are half a second into
    // its second round, a quarter of 360 degrees.
    EXPECT_NEAR(node->getRotation(), 90, 0.1f);

    layout.timelines->play("open");
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_FALSE(node->isVisible());
    pass(0.5f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_NEAR(node->getPositionX(), 50, 0.1f);
    pass(1);
    // At 1.5 seconds the timeline is past its end: it does not repeat, and leaves the node at its
    // last key.
    EXPECT_EQ(node->getPosition(), Point(100, 50));
    EXPECT_EQ(layout.timelines->getPlaying(), "");

    // The unnamed timeline goes by "idle". It has no keys for the position, so the node returns to
    // the one its layout gave it.
    layout.timelines->play("idle");
    EXPECT_EQ(node->getPosition(), Point(5, 5));
    EXPECT_FALSE(layout.timelines->play("shut"));
}

struct ShowcaseRows : Ref, TableViewDelegate {
    int numberOfCells() override { return 20; }
    Size cellSize() override { return {370, 80}; }
    TableViewCell* cellAtIndex(TableView*, int row) override {
        auto owner = makeRef<ScriptedOwner>();
        RefPtr<Label> caption;
        // The binder refers to locals, which is enough because it runs inside read(). The button's
        // target is the delegate instead, as the row's owner goes when this method returns.
        owner->binder = [&](LayoutBindings& layout) {
            layout.member("caption", caption);
            layout.button("onPick", this, [] {});
        };
        auto* cell = make<TableViewCell>();
        LayoutReader reader(*NodeLoaderLibrary::createDefault(), "showcaseRow.ccbi");
        cell->addChild(reader.read(*files::read("showcaseRow.ccbi"), owner, {}).root);
        caption->setString("Tractor " + std::to_string(row + 1));
        return cell;
    }
};

TEST_F(LayoutReading, TheShowcaseDrawsWithAScrolledAndClippedList) {
    RefPtr<Node> holder, bar;
    owner->binder = [&](LayoutBindings& layout) {
        layout.member("list", holder);
        layout.member("bar", bar);
        layout.button("onClose", owner.get(), [] {});
    };
    ASSERT_TRUE(read(*files::read("showcase.ccbi")).root);
    Node* fill = bar->getChildByTag(1);
    fill->setPositionX(fill->getPositionX() + 180);
    EXPECT_EQ(fill->getContentSize().width, 180);

    support::Canvas canvas;
    const Color4 grass{143, 207, 78, 255};
    const Point aboveList = holder->convertToWorldSpace({185, 354});
    // Taken before there is a list, as the colour to expect just above it later on.
    const Color4 panel = canvas.draw(*stage, {1024, 768}, grass).colorAt(aboveList);

    const auto rows = makeRef<ShowcaseRows>();
    TableView* table = TableView::create(rows.get(), holder->getContentSize());
    holder->addChild(table);
    table->setDirection(ScrollDirection::Vertical);
    table->reloadData();
    // 190 is two rows of 80 and 30 over, so the scroll is not by whole rows. What sticks out above
    // must be clipped: the panel's colour stays at the edge, and a row shows 10 points below it.
    table->setContentOffset(table->getContentOffset() + Point{0, 190});
    pass(1);

    canvas.draw(*stage, {1024, 768}, grass).save("showcase");
    EXPECT_EQ(canvas.colorAt(aboveList), panel);
    EXPECT_NE(canvas.colorAt(aboveList - Point{0, 10}), panel);
    EXPECT_THAT(problems.lines(), IsEmpty());
}

}  // namespace
