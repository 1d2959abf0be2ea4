/*
 * Checks the farm's grid through its shared managers: cell and point conversion, tile flags, path
 * search, drawing depth, fence links, queued picture building and parcel walls. Most tests place
 * views with put, which gives a record a footprint and has initData take its tiles; searches and
 * sorts then work on those tiles or on the layer's children. The random depth test compares
 * renderScene with a slow reference sort kept here, so the two must agree on ties and cycles too.
 */
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "Controller/QVExpanedWallController.h"
#include "Controller/QVIsoDecLinkController.h"
#include "Controller/QVIsoInitManager.h"
#include "Database/Records.h"
#include "Map/QVAstar.h"
#include "Map/QVLayerUtil.h"
#include "Map/QVTileManager.h"
#include "Model/QVEntity.h"
#include "Support/DataFolder.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVisoExWall.h"

using namespace Tolvane;
using namespace testing;

namespace {

using Path = std::vector<GridPoint>;

// Only notes which picture it is asked to show.
struct NotingFence : QVIsoDecoration {
    void changeSkin(int newVariant) override { variant = newVariant; }

    int variant = 0;
};

class FarmGrid : public Test {
protected:
    static QVTile* tile(int x, int y) { return QVTileManager::shared()->getTile(x, y); }
    static Path path(GridPoint start, GridPoint goal) { return QVAstar::shared()->findPath(start, goal); }

    // A call without a kind gets a fresh one, because a default argument is evaluated anew for
    // each call; a kind passed in has its grid overwritten with this footprint. The record is
    // filled before initData receives it, and that call names QVIsoEntity, so an override in View
    // is not run.
    template <class View = QVIsoEntity>
    View* put(QVRect footprint, QVBuildingDefault* kind = make<QVBuildingDefault>()) {
        kind->grid = {"", footprint.width, footprint.height};
        auto* record = make<QVEntity>();
        record->buildingRecord = kind;
        record->iso_x = footprint.x;
        record->iso_y = footprint.y;
        auto* view = make<View>();
        view->QVIsoEntity::initData(record);
        view->setPosition(QVMap::gridToOpengl(footprint.corner()));
        layer->addChild(view);
        return view;
    }

    // The name is built from the item id, so fences of one id share a name and others differ. The
    // fence is put on the map before the link controller hears of it.
    NotingFence* putFence(GridPoint cell, int itemId = 1) {
        auto* kind = make<QVBuildingDefault>();
        kind->id = itemId;
        kind->name = fmt::format("Fence{}", itemId);
        kind->can_link = 1;
        auto* fence = put<NotingFence>({cell.x, cell.y, 1, 1}, kind);
        QVIsoDecLinkController::shared()->addIsoEntity(fence);
        return fence;
    }

    support::DataFolder data;
    RefPtr<Node> layer = Node::create();
};

TEST_F(FarmGrid, CellsAndPointsConvertBothWays) {
    // One step along x moves a point by (96, -48), one along y by (-96, -48). For {-14, -20} that
    // gives 4267 - 1344 + 1920 = 4843 and 2609 + 672 + 960 = 4241.
    const std::pair<GridPoint, Point> corners[] = {
        {{0, 0}, {4267, 2609}}, {{1, 0}, {4363, 2561}}, {{0, 1}, {4171, 2561}}, {{-14, -20}, {4843, 4241}}};
    for (const auto& [cell, point] : corners) {
        EXPECT_EQ(QVMap::gridToOpengl(cell), point);
        EXPECT_EQ(QVMap::openGlToGrid(point), cell);
        // A cell's point is its topmost one, so a point one higher lies in the cell before it on
        // both axes.
        EXPECT_EQ(QVMap::openGlToGrid(point + Point(0, 1)), cell - GridPoint({1, 1}));
    }
}

TEST_F(FarmGrid, TilesKnowTheMapsBounds) {
    EXPECT_EQ(tile(60, 0), nullptr);
    EXPECT_EQ(tile(-15, 0), nullptr);
    // Indices count from zero while cells start at {-14, -20}: 73 - 14 = 59 and 99 - 20 = 79.
    EXPECT_EQ(QVTileManager::shared()->getTile(73, 99, QVTileManager::Mode::Indices)->getCell(), GridPoint({59, 79}));
    EXPECT_FALSE(tile(-11, 0)->getisWalkable());
    EXPECT_TRUE(tile(-10, -11)->getisWalkable());
    EXPECT_TRUE(tile(58, 52)->getisExpaned());
    EXPECT_FALSE(tile(59, 0)->getisExpaned());
    EXPECT_FALSE(tile(0, 53)->getisExpaned());
}

TEST_F(FarmGrid, OwnersAndParcelsCloseATile) {
    const auto flags = [](int x) {
        return std::tuple(tile(x, 0)->getisWalkable(), tile(x, 0)->getisBuildable(), tile(x, 0)->getisExpaned());
    };
    auto* road = make<QVBuildingDefault>();
    road->baseType = "road";
    put({1, 0, 1, 1}, road);
    QVIsoEntity* shed = put({2, 0, 1, 1});
    // A road leaves its tile open to walkers but closed to building; the shed closes it to both.
    EXPECT_THAT(flags(1), FieldsAre(true, false, true));
    EXPECT_THAT(flags(2), FieldsAre(false, false, true));

    tile(2, 0)->setexpanedEntity(shed);
    EXPECT_THAT(flags(2), FieldsAre(false, false, false));
    // Taking the parcel's entity away opens the tile fully, although the shed had closed it before
    // the parcel did.
    tile(2, 0)->setexpanedEntity(nullptr);
    EXPECT_THAT(flags(2), FieldsAre(true, true, true));

    tile(1, 0)->addPet(shed);
    tile(1, 0)->addPet(shed);
    EXPECT_THAT(tile(1, 0)->getpet(), SizeIs(1));
    QVTileManager::shared()->disposeGrid();
    EXPECT_THAT(tile(1, 0)->getpet(), IsEmpty());
    EXPECT_EQ(tile(1, 0)->getOwner(), nullptr);
}

TEST_F(FarmGrid, PathsGoRoundObstaclesAndCutCorners) {
    EXPECT_EQ(path({3, 3}, {3, 3}), Path({{3, 3}}));
    put({1, 0, 1, 1});
    put({0, 1, 1, 1});
    // Both cells beside the diagonal are taken, yet the step between them is allowed.
    EXPECT_EQ(path({0, 0}, {1, 1}), Path({{0, 0}, {1, 1}}));

    // Fills {11, 8} to {11, 10}, so the path dips to y = 11 for a single step.
    put({11, 8, 1, 3});
    EXPECT_EQ(path({10, 10}, {13, 10}), Path({{10, 10}, {11, 11}, {12, 10}, {13, 10}}));
}

TEST_F(FarmGrid, APathToWhatCannotBeReachedEndsNearIt) {
    // Covers x 4 to 6 and y -1 to 1, with {5, 0} in the middle. From outside, the path stops at x
    // = 3; from inside, all eight neighbours are blocked, so only the start comes back.
    put({4, -1, 3, 3});
    EXPECT_EQ(path({0, 0}, {5, 0}).back(), GridPoint({3, 0}));
    EXPECT_EQ(path({5, 0}, {0, 0}), Path({{5, 0}})) << "walled in";
    EXPECT_EQ(path({0, 5}, {-500, 5}).back(), GridPoint({-10, 5}));

    // Covers y from -20 to 78, so a way round exists only beyond that, and the search gives up
    // with just the start.
    put({20, -20, 1, 99});
    EXPECT_EQ(path({19, 0}, {21, 0}), Path({{19, 0}})) << "the gap at the far end is beyond the search's patience";
}

TEST_F(FarmGrid, ViewsAreDrawnAfterWhatStandsBehindThem) {
    // The wall's corner is nearer the top than the post's, yet the wall stands before it.
    const Node* wall = put({1, 0, 1, 8});
    const Node* post = put({0, 6, 1, 1});
    const Node* twin = put({9, 9, 2, 2});
    const Node* laterTwin = put({9, 9, 2, 2});
    QVLayerUtil::shared()->renderScene(layer);
    layer->sortAllChildren();

    const Children drawn = layer->getChildren();
    // Each twin counts as standing behind the other; the one added later is drawn first.
    EXPECT_THAT((std::vector<const Node*>(drawn.begin(), drawn.end())), ElementsAre(post, wall, laterTwin, twin));
}

// The sort as it was first written: for each view, a walk over all the others. The fast one must give its order.
std::vector<int> zOrdersOfTheFirstSort(const std::vector<QVRect>& footprints) {
    // -1 marks a view not yet reached, -2 one whose walk is under way, and a number from 0 up is
    // its final place.
    std::vector<int> zOrders(footprints.size(), -1);
    int next = 0;
    const std::function<void(std::size_t)> place = [&](std::size_t view) {
        zOrders[view] = -2;  // visited
        // Going from the last view to the first settles ties and cycles; the other direction would
        // give overlapping views another order. Views marked -2 are passed over, so a cycle cannot
        // recurse forever.
        for (std::size_t other = footprints.size(); other-- > 0;) {
            const QVRect& far = footprints[view];
            const bool isBehind = footprints[other].x < far.x + far.width && footprints[other].y < far.y + far.height;
            if (zOrders[other] == -1 && isBehind) place(other);
        }
        zOrders[view] = next++;
    };
    for (std::size_t view = 0; view < footprints.size(); ++view) {
        if (zOrders[view] == -1) place(view);
    }
    return zOrders;
}

TEST_F(FarmGrid, TheDepthSortKeepsTheOrderOfTheFirstOneOnRandomFarms) {
    // The fixed seed repeats the same farms on each run, though another standard library may map
    // the numbers to ranges differently.
    std::mt19937 chance(7);
    const auto within = [&](int low, int high) { return std::uniform_int_distribution(low, high)(chance); };
    for (int farm = 0; farm < 150; ++farm) {
        layer->removeAllChildren();
        // Crowded ones overlap and repeat footprints, which makes cycles; sparse ones are spread far and wide.
        const int spread = within(1, 3) == 1 ? 4 : 60;
        // A few are large enough for every level of the sort's index.
        std::vector<QVRect> footprints(farm % 50 == 49 ? within(1000, 2500) : within(0, 120));
        std::vector<QVIsoEntity*> views;
        for (QVRect& footprint : footprints) {
            // Braces evaluate the four draws from left to right, which keeps the sequence fixed;
            // the arguments of a plain call have no such order.
            footprint = {within(-spread, spread), within(-spread, spread), within(1, 4), within(1, 4)};
            views.push_back(put(footprint));
            // The starting z-orders must not affect the result, since the expected one is worked
            // out from the footprints alone.
            views.back()->setZOrder(within(0, 3) == 0 ? within(-5, 200) : 0);
        }
        QVLayerUtil::shared()->renderScene(layer);

        std::vector<int> zOrders;
        for (const QVIsoEntity* view : views) zOrders.push_back(view->getZOrder());
        ASSERT_EQ(zOrders, zOrdersOfTheFirstSort(footprints)) << "farm " << farm;
    }
}

TEST_F(FarmGrid, AWalkerPassesBehindAndBeforeABuilding) {
    QVIsoEntity* building = put({5, 5, 2, 2});
    QVIsoEntity* walker = put({0, 0, 1, 1});
    building->setZOrder(4);
    walker->setZOrder(9);
    const auto zOrderAt = [&](GridPoint cell) {
        walker->setPosition(QVMap::gridToOpengl(cell));
        for (QVIsoEntity* view : {building, walker}) view->setDisplayContentRect({0, 0, 10, 10});
        QVLayerUtil::shared()->renderScene(layer, walker);
        return walker->getZOrder();
    };
    // Inside the footprint the walker goes one below the building's 4. At {7, 5}, just past it in
    // x, the walker gets 4 as well, and its later arrival puts it in front.
    EXPECT_EQ(zOrderAt({6, 6}), 3);
    EXPECT_EQ(zOrderAt({7, 5}), 4);
    EXPECT_GT(walker->getOrderOfArrival(), building->getOrderOfArrival());
}

TEST_F(FarmGrid, FencesJoinTheirOwnKindTowardsTheTop) {
    QVIsoDecLinkController& links = *QVIsoDecLinkController::shared();
    NotingFence* first = putFence({5, 5});
    NotingFence* corner = putFence({6, 5});
    NotingFence* stranger = putFence({7, 5}, 2);
    links.refreshIsoDec(first);
    links.refreshIsoDec(stranger);
    EXPECT_THAT(std::tie(first->variant, corner->variant, stranger->variant), FieldsAre(0, 1, 0));

    NotingFence* third = putFence({6, 4});
    links.endRefreshIso(third);
    // The picture number adds 1 for a fence of the same kind at x - 1 and 2 for one at y - 1, so
    // both together make 3.
    EXPECT_EQ(corner->variant, 3);

    first->clearTiles();
    links.deleteIsoEntity(first);
    EXPECT_EQ(corner->variant, 2);
    third->clearTiles();
    links.endRefreshIso(third);
    EXPECT_EQ(corner->variant, 2) << "only a refresh takes the last link away";
}

TEST_F(FarmGrid, TenPicturesAreBuiltInAFrameAndEachOnce) {
    std::vector<QVIsoEntity*> views;
    for (int x = 0; x < 25; ++x) {
        views.push_back(put({x, 0, 1, 1}));
        QVIsoInitManager::shared()->add(views.back());
        QVIsoInitManager::shared()->add(views.back());
    }
    // Each view was queued twice in a row; if repeats counted, ten entries would cover only five
    // views in the first frame.
    for (const int built : {10, 20, 25}) {
        Scheduler::shared()->update(0.1f);
        EXPECT_EQ(std::ranges::count_if(views, &QVIsoEntity::isSkinInitialized), built);
    }
}

TEST_F(FarmGrid, ASharedFencePieceStandsUntilItsLastParcelGoes) {
    QVExpanedWallController& walls = *QVExpanedWallController::shared();
    walls.addWall(-11, -4);
    const QVisoExWall* piece = walls.getWall(-11, -4);
    ASSERT_NE(piece, nullptr);
    walls.addWall(-11, -4);

    walls.destoryWall(-11, -4);
    // No piece was added at this cell, and the call must not use up the other piece's remaining
    // parcel.
    walls.destoryWall(0, 0);
    EXPECT_EQ(walls.getWall(-11, -4), piece);
    walls.destoryWall(-11, -4);
    EXPECT_EQ(walls.getWall(-11, -4), nullptr);
}

}  // namespace
