/*
 * Drives skeleton animations from small JSON and atlas files and checks what comes out: bone
 * positions, completion calls, quads, batches and the answer to a broken file. The document goes
 * to a temporary folder and is read back by name, the node is hung below the root, and time passes
 * only when a test steps the shared scheduler. Drawing visits the root with a fresh renderer and
 * moves no time, so one pose can be drawn repeatedly. A test that needs another atlas overwrites
 * the usual one before it loads.
 */
#include <gmock/gmock.h>

#include "Core/Files.h"
#include "Render/Renderer.h"
#include "Render/TextureCache.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Support/Folders.h"
#include "Support/ProblemLog.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A key is a time, a value and, where given, the curve that leads to the next key. Bone keys add
// to the setup pose: the arm stands at x 10, so its last key of 30 puts it at 40. A "step" key
// holds its value until the next one is reached.
constexpr char kArm[] = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}, {"name": "hand", "parent": "arm", "y": 20}],
  "slots": [{"name": "arm", "bone": "arm", "attachment": "small"}, {"name": "hand", "bone": "hand", "attachment": "small"}],
  "attachments": {"small": {}, "large": {"y": 1}},
  "animations": {
    "Swing": {"duration": 1, "bones": {"arm": {"x": [[0, 0, "linear"], [1, 30]], "rotation": [[0, 0, "step"], [1, 90]]}}},
    "Blink": {"duration": 1, "slots": {"arm": {"attachment": [[0, "small"], [0.5, "large"]], "colour": [[0, "#ff0000"]]},
                                       "hand": {"alpha": [[0, 1], [0.5, 0]]}}}}})";

class Skeletons : public testing::Test {
protected:
    Skeletons() {
        files::setSearchPaths({folder.path(), support::contentFolder()});
        files::write(folder.path() + "arm.atlas",
                     R"({"image": "newgrass.png", "regions": {"small": [0, 0, 4, 4], "large": [4, 0, 8, 8]}})");
        root->setRunning(true);
    }

    // Every document goes to the same file name, so a second load in one test finds new bytes
    // under an old name. A malformed document gives a null pointer.
    RefPtr<SkeletonData> load(std::string_view document, float scale = 1) {
        files::write(folder.path() + "arm.json", document);
        return SkeletonData::load("arm.json", "arm.atlas", scale);
    }

    SkeletonAnimation* play(std::string_view animation, bool loop, float scale = 1) {
        SkeletonAnimation* node = SkeletonAnimation::create(load(kArm, scale));
        root->addChild(node);
        node->setAnimation(animation, loop);
        return node;
    }

    // Thirty frames make one second, the length of both animations. The drain ends each frame as
    // the game loop would; without it a removed node could outlive its frame in the pool.
    static void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Scheduler::shared()->update(1.0f / 30);
            pool::drain();
        }
    }

    support::TempFolder folder;
    RefPtr<Node> root = makeRef<Node>();
};

TEST_F(Skeletons, KeysMoveABoneAndItsChildrenAtTheDatasScale) {
    SkeletonAnimation* arm = play("Swing", false, 2);
    step(15);
    // Half a second in, the arm's x is 10 + 15 = 25, doubled by the scale to 50; its rotation is
    // still held at 0, so the hand stands 20 * 2 = 40 above it.
    EXPECT_NEAR(arm->getBonePosition(2).distanceTo({50, 40}), 0, 0.01);
    // Past the end the arm rests at (10 + 30) * 2 = 80, and the quarter turn swings the hand's
    // offset from (0, 40) to (40, 0), which gives 120.
    step(30);
    EXPECT_NEAR(arm->getBonePosition(2).distanceTo({120, 0}), 0, 0.01) << "turned clockwise, and left in its last pose";
}

TEST_F(Skeletons, CompleteFiresEveryLoopAndOnceForASinglePlay) {
    std::vector<int> looping;
    std::vector<int> single;
    play("Swing", true)->setCompleteListener([&](int count) { looping.push_back(count); });
    play("Swing", false)->setCompleteListener([&](int count) { single.push_back(count); });
    step(90);
    EXPECT_THAT(looping, ElementsAre(1, 2, 3));
    EXPECT_THAT(single, ElementsAre(1));
}

TEST_F(Skeletons, TheListenerMayStartAnotherAnimationOrRemoveTheNode) {
    SkeletonAnimation* arm = play("Swing", false);
    const WeakPtr<Node> watched(arm);
    arm->setCompleteListener([arm](int) {
        arm->setCompleteListener([arm](int) { arm->removeFromParent(); });
        arm->setAnimation("Blink", false);
    });
    // Swing completes on frame 30 and its listener starts Blink, which needs 30 frames more. Frame
    // 59 is thus the last with the node alive, and frame 60 calls the second listener, which
    // removes it.
    step(59);
    ASSERT_TRUE(watched);
    EXPECT_EQ(arm->getAnimationName(), "Blink");
    step(1);
    EXPECT_FALSE(watched);
}

TEST_F(Skeletons, SlotsChangePictureColourAndAlphaAndShareOneDrawCall) {
    play("Blink", false)->setPosition(50, 50);
    const auto drawn = [this] {
        Renderer renderer;
        renderer.begin({200, 200});
        root->visit(renderer, {});
        return renderer.getDrawList();
    };
    EXPECT_EQ(drawn().quads.size(), 2u);
    EXPECT_EQ(drawn().batches.size(), 1u);

    // Twenty frames are 0.67 seconds, past both keys at 0.5: the hand's alpha is 0, so it gives no
    // quad, and the arm shows "large". That picture is 8 x 8 and centred at (50 + 10, 50 + 1), so
    // its lower left corner is (60 - 4, 51 - 4).
    step(20);
    const DrawList list = drawn();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0][0].position, (Point{56, 47}));
    EXPECT_EQ(list.quads[0][0].color, (Color4{255, 0, 0, 255}));
}

// Only the ink of a trimmed picture is drawn, where it lies in the picture; and a slot's alpha scales the node's
// opacity rounded to the nearest level, halves up.
TEST_F(Skeletons, ATrimmedPictureShowsItsInkInPlaceAndTheSlotsAlphaRoundsHalfUp) {
    // The last four numbers are the ink's place and size within the picture. The whole 4 x 4
    // picture would cover 58 to 62 by 48 to 52 around the arm, so ink that starts 1 in and is 2
    // wide covers 59 to 61 by 49 to 51. The sheet's rows count downwards, hence 1 + 2 = 3 for the
    // lower edge.
    files::write(folder.path() + "arm.atlas",
                 R"({"image": "newgrass.png", "regions": {"small": [0, 0, 4, 4, 1, 1, 2, 2], "large": [4, 0, 8, 8]}})");
    std::string halfSeen = kArm;
    const std::string armSlot = R"("bone": "arm", "attachment": "small")";
    halfSeen.replace(halfSeen.find(armSlot), armSlot.size(), armSlot + R"(, "alpha": 0.5)");
    SkeletonAnimation* arm = SkeletonAnimation::create(load(halfSeen));
    root->addChild(arm);
    arm->setPosition(50, 50);
    const Size sheet = TextureCache::shared()->textureForKey("newgrass.png")->getContentSize();
    // Half of 5, 7 and 255 is 2.5, 3.5 and 127.5. The 5 tells rounding up from rounding to even,
    // which would give 2.
    for (const auto& [opacity, alpha] : {std::pair{5, 3}, {7, 4}, {255, 128}}) {
        arm->setOpacity(static_cast<std::uint8_t>(opacity));
        Renderer renderer;
        renderer.begin({200, 200});
        root->visit(renderer, {});
        const DrawList& list = renderer.getDrawList();
        ASSERT_EQ(list.quads.size(), 2u);
        EXPECT_EQ(list.quads[0][0].color.a, alpha) << "at an opacity of " << opacity;
        EXPECT_EQ(list.quads[1][0].color.a, opacity) << "the hand's slot is fully seen";
        EXPECT_EQ(list.quads[0][0].position, (Point{59, 49}));
        EXPECT_EQ(list.quads[0][3].position, (Point{61, 51}));
        EXPECT_EQ(list.quads[0][0].texCoord, (Point{1 / sheet.width, 3 / sheet.height}));
    }
}

// A second load of the same bytes is what the first was, and a file that changed is read again.
TEST_F(Skeletons, ALoadGivesWhatItsFilesSayNowAtItsScale) {
    // A failed load counts as an empty pose instead of a null access. The check that the first
    // pose is not empty keeps two failures from passing for equal poses.
    const auto pose = [](const RefPtr<SkeletonData>& data) {
        return data ? data->getSetupPose() : SkeletonData::Pose{};
    };
    const SkeletonData::Pose first = pose(load(kArm));
    ASSERT_FALSE(first.empty());
    std::string moved = kArm;
    moved.replace(moved.find(R"("x": 10)"), 8, R"("x": 12)");
    EXPECT_NE(pose(load(moved)), first);
    EXPECT_NE(pose(load(kArm, 2)), first);
    const RefPtr<SkeletonData> again = load(kArm);
    EXPECT_EQ(pose(again), first);
    EXPECT_EQ(again->getBones().size(), 3u);
    const RefPtr<SkeletonData> third = load(kArm);
    EXPECT_NE(again, third) << "each load has a skeleton of its own";
    EXPECT_EQ(&again->getAttachments(), &third->getAttachments()) << "and shares what the files say";
    // A broken file in between must not spoil the next good load of the same name.
    EXPECT_FALSE(load(R"({"bones": [)"));
    EXPECT_EQ(pose(load(kArm)), first);
}

// An attachment on another page of the atlas is drawn from that page's texture.
TEST_F(Skeletons, AnAttachmentOnAnotherPageIsDrawnFromItsTexture) {
    files::write(folder.path() + "arm.atlas", R"({"image": "newgrass.png", "regions": {"small": [0, 0, 4, 4],
                 "large": [4, 0, 8, 8]}, "pages": {"large": "newbg.png"}})");
    play("Blink", false);
    const auto textures = [this] {
        Renderer renderer;
        renderer.begin({200, 200});
        root->visit(renderer, {});
        std::vector<std::string> files;
        for (const DrawList::Batch& batch : renderer.getDrawList().batches) {
            files.push_back(batch.texture == TextureCache::shared()->textureForKey("newbg.png") ? "newbg" : "newgrass");
        }
        return files;
    };
    EXPECT_THAT(textures(), ElementsAre("newgrass"));
    // At 0.67 seconds the hand is unseen and the arm wears "large", so the other page's texture is
    // the only one left.
    step(20);
    EXPECT_THAT(textures(), ElementsAre("newbg"));
    const RefPtr<SkeletonData> data = load(kArm);
    EXPECT_EQ(data->getTexture(), TextureCache::shared()->textureForKey("newgrass.png"));
}

TEST_F(Skeletons, AMalformedFileGivesNoneAndOneLineWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [)", "arm.json"},
        {R"({})", "no bones"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", R"(no bone "a")"},
        {R"({"bones": [{"name": "a"}], "attachments": {"hat": {}}})", R"(no region "hat")"},
        {R"({"bones": [{"name": "a"}], "animations": {"Go": {"slots": {"b": {}}}}})", R"(no slot "b")"},
        {R"({"bones": [{"name": "a"}], "animations": {"Go": {"bones": {"a": {"x": [[1, 0], [0, 1]]}}}}})",
         "out of order"},
    };
    // The log lives for one case only, so the check sees exactly the lines of this load. The bone
    // that names itself as its parent is reported as an unknown bone.
    for (const auto& [document, reason] : cases) {
        const support::ProblemLog problems;
        EXPECT_FALSE(load(document));
        EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace engine
