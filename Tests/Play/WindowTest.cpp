// The desktop window as a person handles it: resized, left and come back to while the game runs.

#include "Account.h"
#include "Model/ItemId.h"
#include "Scene/Director.h"
#include "Scene/Node.h"
#include "Support/Scenario.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Notice/QVLevelOpenLayer.h"
#include "View/Layer/ContainerTag.h"

namespace support {
namespace {

using namespace Tolvane;
using engine::Rect;
using engine::Size;
using server::Account;

// Five neighbouring fields are used, x 4 to 8 at y 6: one for the harvest at the starting size and
// one for each entry in kSizes.
constexpr Cell kFields{4, 6};        // the first of a row
constexpr Cell kMarketCell{20, 11};  // open from level 5
constexpr int kFieldId = 9001;

// Smaller than the start, tall, very wide, and back.
const Size kSizes[] = {{640, 480}, {700, 1000}, {1900, 600}, {1024, 768}};

class TheWindow : public Scenario {
protected:
    static Rect screen() { return {{}, engine::Director::shared()->getWinSize()}; }

    // Clipping a box to the screen gives back the same box only if no part of it sticks out, so a
    // box that is half in view fails as well.
    static bool isOnScreen(const Rect& box) { return screen().intersection(box) == box; }
};

TEST_F(TheWindow, ResizedItShowsTheSameGameScaledAndTouchesLandWhereItIsShown) {
    game.start({.edit = [](Account& account) {
        // Clears the farm down to its two storages, so that nothing else stands on the row of
        // fields and the reaped wheat still has its stores.
        account.objects().removeIf([](const server::Json& object) {
            return object["itemid"].toInt() != ItemId::kSeedStorage &&
                   object["itemid"].toInt() != ItemId::kMaterialStorage;
        });
        account.clearWilds();
        // One more field than there are sizes, since each can be reaped once. The planting lies
        // 100000 seconds back, nearly 28 hours, so the wheat is ripe from the start.
        for (int i = 0; i < std::ssize(kSizes) + 1; ++i) {
            account.place(ItemId::kField, kFields.x + i, kFields.y, kFieldId + i)
                .merge({{"plant_id", ItemId::kWheat}, {"plant_time", account.now() - 100000}});
        }
    }});
    game.closePopups();
    game.touchLikeAPerson();
    // Reaps it by touch, and gives the scale at which its wheat flew to the barn.
    const auto harvest = [this](Cell field) {
        const int wheat = game.stock(ItemId::kWheat);
        game.tap(field);
        game.dragTool("220001_harvest", {field});
        // Stock that grows proves that both the tap and the drag landed on the field; a touch
        // mapped wrongly after a resize would fail here.
        EXPECT_GT(game.stock(ItemId::kWheat), wheat) << "not reaped";
        return UIUtil::getContainerByTag(ContainerTag::kLoot)->getScale();
    };
    const float reward = harvest(kFields);
    game.wait(3s);

    for (int i = 0; i < std::ssize(kSizes); ++i) {
        const Size pixels = kSizes[i];
        SCOPED_TRACE(testing::Message() << pixels.width << " x " << pixels.height);
        game.resizeWindow(pixels);
        EXPECT_EQ(screen().size, Size(1024, 768)) << "the game's screen is the one it started on";
        // Field 0 went to the reference harvest, so size i reaps field i + 1: 700 x 1000, at index
        // 1, takes the one at x 6.
        EXPECT_FLOAT_EQ(harvest({kFields.x + i + 1, kFields.y}), reward);
        if (pixels.width == 640) game.screenshot("window-small-harvest");
        game.wait(3s);
    }
}

TEST_F(TheWindow, ALevelsNoticeStaysInSightInAWindowMadeTallerOrWider) {
    game.start({.farm = "new", .edit = [](Account& account) {
                    account.skipTutorial();
                    // Level 2 is below the market's level 5, so the tap below brings up the level
                    // notice.
                    account.setLevel(2);
                }});
    game.closePopups();
    for (const Size pixels : {Size{700, 1000}, Size{1900, 600}, Size{640, 480}}) {
        SCOPED_TRACE(testing::Message() << pixels.width << " x " << pixels.height);
        game.resizeWindow(pixels);
        game.tap(kMarketCell);
        ASSERT_TRUE(QVLevelOpenLayer::shared()->getIsShow());
        const engine::Node* bubble = game.find("m_mainLayer");
        ASSERT_TRUE(bubble);
        EXPECT_TRUE(isOnScreen(bubble->worldBoundingBox()));
        if (pixels.height == 1000) game.screenshot("window-tall-level-notice");
        game.tap(engine::Point{900, 200});
    }
}

}  // namespace
}  // namespace support
