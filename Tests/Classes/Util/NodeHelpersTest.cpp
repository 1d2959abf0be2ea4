/*
 * Checks the helpers that draw, hit, fit and arrange nodes, along with the object pools and the
 * caches for layouts and skeletons. Most tests build a small node tree by hand, call one helper
 * and compare positions, sizes or colours with numbers worked out from that tree. The fixture
 * supplies a data folder into which tests write layout files. Label widths are measured with the
 * game font and not written down, so the limits hold relative to that font.
 */
#include <gmock/gmock.h>

#include "Core/NotificationCenter.h"
#include "Ext/QVCCBDataManager.h"
#include "Ext/QVSkeletonDataManager.h"
#include "Input/Touch.h"
#include "Layout/NodeLoader.h"
#include "Scene/Director.h"
#include "Scene/GLView.h"
#include "Scene/Scheduler.h"
#include "Scene/Sprite.h"
#include "Support/Canvas.h"
#include "Support/DataFolder.h"
#include "Support/ProblemLog.h"
#include "Text/Label.h"
#include "Util/CommUtil.h"
#include "Util/QVPoolManager.h"
#include "Util/SysUtilies.h"
#include "Util/UIUtil.h"
#include "Widget/ControlButton.h"

using namespace Tolvane;
using namespace testing;

namespace {

class NodeHelpers : public Test {
protected:
    static Label* labelIn(Size box) { return Label::create("", kGameFont, 30, box); }
    static float widthOf(const std::string& text) { return Label::create(text, kGameFont, 30)->getContentSize().width; }
    static Node* addBox(Node* parent, const Rect& area, int tag = 0) {
        Node* box = Node::create();
        box->setPosition(area.origin);
        box->setContentSize(area.size);
        parent->addChild(box, 0, tag);
        return box;
    }

    support::DataFolder data;
};

TEST_F(NodeHelpers, ShadersGreyAndBrightenAlsoAfterTheContextWasLost) {
    const RefPtr<Image> red = Image::createBlank(1, 1);
    // Only the red and alpha bytes of the single pixel are set, which makes it opaque red.
    red->getPixels()[0] = red->getPixels()[3] = 255;
    const RefPtr<Sprite> sprite = Sprite::createWithTexture(Texture::createWithImage(red));
    // One pixel is blown up to 20 by 20 so that the sampled point lies well inside it.
    sprite->setScale(20);
    support::Canvas canvas;
    const auto drawn = [&] { return canvas.draw(*sprite, {8, 8}).colorAt({2, 2}).rgb(); };

    CommUtil::highlightedSprite(sprite);
    // Brightening adds a fifth of the range: 0 becomes 51, and red is already at its limit.
    EXPECT_THAT(drawn(), FieldsAre(255, 51, 51));
    CommUtil::disableSprite(sprite);
    canvas.loseContext();
    // The shaders are lost with the context and are rebuilt on this notification, so it must come
    // before the next draw. Red counts for 0.299 in the grey, and 255 times that is 76.
    NotificationCenter::shared()->postNotification(Director::kContextRestored);
    EXPECT_THAT(drawn(), FieldsAre(76, 76, 76));
    CommUtil::enableSprite(sprite);
    EXPECT_THAT(drawn(), FieldsAre(255, 0, 0));
}

TEST_F(NodeHelpers, HitTestsWorkInTheParentsSpace) {
    Node* root = Node::create();
    root->setContentSize({500, 500});
    root->setScale(2);
    Node* box = addBox(root, {10, 10, 10, 10});
    // The root doubles everything, so the touch at x 30 is 15 in its space, within the box from 10
    // to 20. The one at 46 is 23 there, outside the box but within the margin of 8.
    const Touch inside(0, {30, 30});
    const Touch beside(0, {46, 30});

    EXPECT_TRUE(CommUtil::isTouchInside(box, &inside));
    EXPECT_FALSE(CommUtil::isTouchInside(box, &beside));
    EXPECT_TRUE(CommUtil::isRectTouchInside(box, &beside, 8, 8));
    // The root has no parent whose space could be used, so it is not hit even though it covers the
    // point.
    EXPECT_FALSE(CommUtil::isTouchInside(root, &inside));

    addBox(root, {100, 100, 10, 10});
    EXPECT_FALSE(CommUtil::isTouchInsideRecursive(root, &inside)) << "a node without children is never hit";
    // The new child has no area of its own. It merely gives the box a child, and the box can then
    // be hit.
    Node* inner = addBox(box, {}, 7);
    EXPECT_TRUE(CommUtil::isTouchInsideRecursive(root, &inside));
    EXPECT_EQ(CommUtil::getChildByTagRecursive(root, 7), inner);
}

TEST_F(NodeHelpers, AWideTextShrinksByTenPointsAtMost) {
    // The box has nine tenths of the width needed at 30 points, so about 27 is the largest size
    // that fits.
    Label* slightly = labelIn({widthOf("Strawberries") * 0.9f, 40});
    UIUtil::fitLabelText(slightly, "Strawberries");
    EXPECT_THAT(slightly->getFontSize(), AllOf(Ge(25), Le(27)));
    EXPECT_EQ(slightly->getDimensions().height, 0);

    Label* hopelessly = labelIn({20, 40});
    UIUtil::fitLabelText(hopelessly, "Strawberries");
    // Shrinking stops at 20, ten points below the start, even if the text is still too wide.
    EXPECT_EQ(hopelessly->getFontSize(), 20);
}

TEST_F(NodeHelpers, ACutTextEndsOnAWholeCharacter) {
    // Each letter takes two bytes, 20 in all, so a cut at an odd byte would leave half a character
    // in front of the dots.
    const std::string text = "éééééééééé";
    Label* label = labelIn({widthOf(text) * 0.51f, 40});
    UIUtil::fitLabelText(label, text, true);
    EXPECT_EQ(label->getString(), "ééé...");
}

TEST_F(NodeHelpers, ATallTextShrinksIntoItsBox) {
    Label* label = labelIn({200, 50});
    UIUtil::fitlabelForHeight(label, "The quick brown fox jumps over the lazy dog");
    EXPECT_THAT(label->getFontSize(), AllOf(Gt(10), Lt(30)));
    EXPECT_LE(label->getTextSize().height, 50);
    // Unlike the fit by width, which sets the height to 0, this one keeps the box, because the
    // text has to go on wrapping in it.
    EXPECT_EQ(label->getDimensions(), Size(200, 50));
}

TEST_F(NodeHelpers, AButtonsTitleGrowsToFillItUpToTheCap) {
    for (const bool cap : {false, true}) {
        ControlButton* button = ControlButton::create();
        button->setPreferredSize({400, 100});
        UIUtil::setButtonTitle(button, "OK", 0.9f, 0.75f, false, cap);
        EXPECT_EQ(button->getTitle(ControlState::Disabled), "OK");
        // On a button this large the title passes 40 points, and the cap holds it at 26.
        EXPECT_THAT(button->getTitleLabel()->getFontSize(), cap ? Matcher<float>(26) : Matcher<float>(Gt(40)));
    }
}

TEST_F(NodeHelpers, BarsAndScreenRatios) {
    Node* bar = Node::create();
    const Node* fill = addBox(bar, {}, 1);
    addBox(bar, {10, 0, 200, 20}, 2);
    // The fill starts at the frame's x of 10 and moves across its width of 200: 25 of 100 gives 10
    // + 50 = 60. A value of 150 is held at the full 210.
    for (const auto& [value, x] : {std::pair{25, 60}, {150, 210}}) {
        UIUtil::updateNewProgressBar(bar, value, 100);
        EXPECT_EQ(fill->getPositionX(), x);
    }

    GLView::shared()->setFrameSize({1280, 720});
    // The rates compare the window with 1024 by 768: 720 / 768 is 0.9375 and 1280 / 1024 is 1.25.
    EXPECT_EQ(UIUtil::getResolutionRate(false), 0.9375f);
    EXPECT_EQ(UIUtil::getResolutionRate(true), 1.25f);
}

TEST_F(NodeHelpers, ALayoutMayUseAClassOfTheCallersButNotReplaceOneOfTheEngines) {
    struct Card : Node {};
    NodeLoader* cards = make<PlainLoader<Card>>();
    Node* owner = Node::create();
    data.put("card.ccbi", "<Card/>");
    EXPECT_TRUE(dynamic_cast<Card*>(CommUtil::getCcbiNode("card.ccbi", owner, "Card", cards)));

    data.put("card.ccbi", R"(<node tag="7"/>)");
    // The caller's loader is offered under the name "node", which the engine already has, so the
    // engine's own class must win.
    CommUtil::playCCBIAnimation("card.ccbi", owner, "node", cards);
    ASSERT_TRUE(owner->getChildByTag(7));
    EXPECT_FALSE(dynamic_cast<Card*>(owner->getChildByTag(7)));
}

TEST_F(NodeHelpers, ARowLeavesHiddenChildrenOutAndHeedsAnchors) {
    Node* row = addBox(Node::create(), {0, 0, 100, 10});
    Node* first = addBox(row, {0, 0, 20, 10});
    addBox(row, {0, 0, 500, 10})->setVisible(false);
    Node* last = addBox(row, {0, 0, 10, 10});
    last->setScale(2);
    last->setAnchorPoint({0.5, 0});
    // The visible children take 20 each, the last one because of its scale. Centred in 100 they
    // start at 30 and 50. The last is anchored at its middle, so its position is 60 while its left
    // edge is at 50.
    SysUtilies::alignChildren(row, 1);
    EXPECT_EQ(first->getPositionX(), 30);
    EXPECT_EQ(last->getPositionX(), 60);
    EXPECT_EQ(SysUtilies::getLBPositionInParent(last), Point(50, 0));
}

TEST(ObjectPools, AreTrimmedOnceASecond) {
    struct Pool : QVObjectPoolProtocol {
        void freeObjects(int count) override { freed += count; }
        int freed = 0;
    };
    const auto pool = makeRef<Pool>();
    QVPoolManager::shared()->addPool(pool);
    // 75 frames at 30 a second are 2.5 seconds, so the pool is trimmed twice, by 100 each time.
    for (int frame = 0; frame < 75; ++frame) Scheduler::shared()->update(1.0f / 30);
    EXPECT_EQ(pool->freed, 200);
}

TEST_F(NodeHelpers, LayoutsAndSkeletonsAreReadOnceEvenWhenMissing) {
    const support::ProblemLog problems;
    data.put("sign.ccbi", "first");
    QVCCBDataManager::shared()->getCCBData("sign.ccbi");
    // The file changes after the first read, so getting "first" again proves that the second
    // request came from the cache.
    data.put("sign.ccbi", "second");
    EXPECT_EQ(QVCCBDataManager::shared()->getCCBData("sign.ccbi")->bytes(), "first");

    for (int request = 0; request < 2; ++request) {
        // A missing layout gives empty data and a missing skeleton gives null. The failure is
        // remembered too, so two requests leave one log line for each kind.
        EXPECT_EQ(QVCCBDataManager::shared()->getCCBData("Dragon.ccbi")->bytes(), "");
        EXPECT_EQ(QVSkeletonDataManager::shared()->getSkeletonData("Dragon", 1), nullptr);
    }
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("Dragon.ccbi"), HasSubstr("Dragon")));
}

}  // namespace
