// A tap on the map reaches what the player sees there: the view drawn in front of all others at that point, its
// status icons included, and where no picture is, the view whose footprint holds the cell.

#include <algorithm>

#include "Account.h"
#include "Controller/QVGameController.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Render/Image.h"
#include "Scene/NodeCast.h"
#include "Support/Canvas.h"
#include "Support/Scenario.h"
#include "View/Dlg/Achievement/AchievementLayer.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

using namespace support;

constexpr Cell kHomeCell{-1, 9};
constexpr int kVisitAchievement = 40013;  // 20 visits
// A pixel belongs to a view where drawing the screen without it changes a colour by this much.
constexpr int kChanged = 64;
// How far inside what a view shows a tap goes, in pixels, as a person aims away from edges.
constexpr int kInside = 4;

QVGameIsoStageLayer& stage() {
    return *QVGameController::shared()->getIsoStage();
}

std::vector<QVIsoEntity*> viewsOf(const Node& layer) {
    std::vector<QVIsoEntity*> views;
    for (Node* child : layer.getChildren()) {
        if (auto* view = nodeCast<QVIsoEntity>(child)) views.push_back(view);
    }
    return views;
}

// Where a view shows on screen, found by drawing the screen with it and without it.
class Sight {
public:
    Sight(GameDriver& game, QVIsoEntity& view) {
        const Image& drawn = game.drawScreen().image();
        m_width = drawn.getWidth();
        m_height = drawn.getHeight();
        const std::vector<std::uint8_t> with(drawn.getPixels().begin(), drawn.getPixels().end());
        std::vector<Node*> parts{&view};
        if (Node* overlay = view.getOverlay()) parts.push_back(overlay);
        std::vector<Point> scales;
        for (Node* part : parts) {
            scales.push_back({part->getScaleX(), part->getScaleY()});
            part->setScale(0);
        }
        const auto without = game.drawScreen().image().getPixels();
        for (std::size_t index = 0; index < parts.size(); ++index) {
            parts[index]->setScaleX(scales[index].x);
            parts[index]->setScaleY(scales[index].y);
        }
        m_depth.assign(with.size() / 4, 0);
        for (std::size_t pixel = 0; pixel < m_depth.size(); ++pixel) {
            int change = 0;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                change = std::max(change, std::abs(with[pixel * 4 + channel] - without[pixel * 4 + channel]));
            }
            m_depth[pixel] = change >= kChanged ? 1 << 20 : 0;
        }
        measureDepth();
    }

    // The pixel deepest inside what it shows among those that `wanted` accepts (window points, y up), or none when
    // it shows nothing as wide as a finger's aim needs.
    std::optional<Point> deepest(const std::function<bool(Point)>& wanted = {}) const {
        std::optional<Point> best;
        int most = kInside;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const int depth = m_depth[static_cast<std::size_t>(y) * m_width + x];
                const Point point{x + 0.5f, m_height - y - 0.5f};
                if (depth <= most || (wanted && !wanted(point))) continue;
                most = depth;
                best = point;
            }
        }
        return best;
    }
    bool shows(Point point) const {
        const int x = static_cast<int>(point.x);
        const int y = m_height - 1 - static_cast<int>(point.y);
        return x >= 0 && y >= 0 && x < m_width && y < m_height && m_depth[static_cast<std::size_t>(y) * m_width + x];
    }

private:
    // The distance of each shown pixel from the nearest one not shown, counted in steps of eight directions.
    void measureDepth() {
        const auto at = [this](int x, int y) -> int& { return m_depth[static_cast<std::size_t>(y) * m_width + x]; };
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (!at(x, y)) continue;
                const bool edge = x == 0 || y == 0;
                at(x, y) = edge ? 1
                                : 1 + std::min({at(x - 1, y), at(x, y - 1), at(x - 1, y - 1),
                                                x + 1 < m_width ? at(x + 1, y - 1) : 0});
            }
        }
        for (int y = m_height - 1; y >= 0; --y) {
            for (int x = m_width - 1; x >= 0; --x) {
                if (!at(x, y)) continue;
                const bool edge = x == m_width - 1 || y == m_height - 1;
                at(x, y) = edge ? 1
                                : std::min({at(x, y), 1 + at(x + 1, y), 1 + at(x, y + 1), 1 + at(x + 1, y + 1),
                                            x > 0 ? 1 + at(x - 1, y + 1) : 1});
            }
        }
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<int> m_depth;
};

class Picking : public Scenario {
protected:
    static QVIsoEntity* pickedAt(Point screen) {
        const Point point = stage().convertToNodeSpace(screen);
        return stage().getObjectByPoint(point.x, point.y);
    }
    static Cell cellOf(const QVIsoEntity& view) { return {view.getIsoRect().x, view.getIsoRect().y}; }
    // A view on land that is still locked stands for its parcel.
    static QVIsoEntity* expectedFor(QVIsoEntity& view) {
        const QVTile* tile = QVTileManager::shared()->getTile(cellOf(view).x, cellOf(view).y);
        return tile && !tile->getisExpaned() && tile->getexpanedEntity() ? tile->getexpanedEntity() : &view;
    }
};

// The medal over the farmhouse says that an achievement waits, and a person aims at it, or at the roof under it.
TEST_F(Picking, TheFarmhousesMedalAndRoofOpenTheAchievements) {
    game.start("grown", [](server::Account& account) {
        account["achievements"][std::to_string(kVisitAchievement)] = {{"score", 20}};
    });
    game.closePopups();
    game.touchLikeAPerson();
    game.lookAt(kHomeCell);
    QVIsoEntity* home = stage().getEntitiesByItemId(ItemId::kHome).front();
    Node* medal = game.find("AchieveRewardIcon.png");
    ASSERT_TRUE(medal);
    game.screenshot("farmhouse-medal");
    game.tap(medal);
    EXPECT_TRUE(game.popup<AchievementLayer>()) << "the medal";
    game.closePopups();

    // The roof: the upper half of what the house shows, below the medal.
    const Sight house(game, *home);
    const float medalBottom = medal->getParent()->convertToWorldSpace(medal->boundingBox().origin).y;
    const float houseMiddle = home->convertToWorldSpace(home->getSkinNode()->boundingBox().center()).y;
    const std::optional<Point> roof =
        house.deepest([&](Point point) { return point.y > houseMiddle && point.y < medalBottom; });
    ASSERT_TRUE(roof);
    game.tap(*roof);
    EXPECT_TRUE(game.popup<AchievementLayer>()) << "the roof at " << roof->x << ", " << roof->y;
    game.touchLikeAPerson(false);
}

class EveryView : public Picking, public testing::WithParamInterface<const char*> {};

// Every view of a sample farm, at the point deepest inside what it shows of itself, is what a tap there finds.
TEST_P(EveryView, WhatAViewShowsOfItselfIsWhereATapFindsIt) {
    game.start({.farm = GetParam(), .window = {640, 480}});
    game.closePopups();
    int tried = 0;
    int shown = 0;
    for (Layer* layer : {stage().getBuildingLayer(), stage().getFloorLayer()}) {
        for (QVIsoEntity* view : viewsOf(*layer)) {
            if (view->instanceof ("QVisoExpaned")) continue;
            ++tried;
            game.lookAt(cellOf(*view));
            if (!view->isVisible() || !view->isSkinInitialized()) continue;
            const std::optional<Point> aim = Sight(game, *view).deepest();
            if (!aim) continue;
            ++shown;
            QVIsoEntity* picked = pickedAt(*aim);
            EXPECT_EQ(picked, expectedFor(*view))
                << view->getClassName() << " " << view->getItemId() << " at " << cellOf(*view).x << ", "
                << cellOf(*view).y << " tapped at " << aim->x << ", " << aim->y << " gives "
                << (picked ? picked->getClassName() + " " + std::to_string(picked->getItemId()) : "nothing");
        }
    }
    EXPECT_GT(shown, tried * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Farms, EveryView, testing::Values("grown", "veteran"));

}  // namespace
}  // namespace Tolvane
