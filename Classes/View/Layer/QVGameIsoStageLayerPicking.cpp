#include <algorithm>

#include "Core/Random.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Scene/NodeCast.h"
#include "Scene/NodeCoverage.h"
#include "Util/UIUtil.h"
#include "View/Iso/QVIsoPet.h"
#include "View/Iso/QVIsoPetHouse.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Iso/QVIsoUnmoveable.h"
#include "View/Iso/QVisoExpaned.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {

namespace {

using Views = std::vector<QVIsoEntity*>;

// A picture rises from its footprint, so whatever hides a cell stands on it or in front of it.
constexpr int kCellsBehind = 2;
constexpr int kCellsInFront = 8;

// The home and the pet houses do not fill their footprints; animals walk there.
bool isPickedByFootprint(const QVIsoEntity& view) {
    const bool isHome = view.getItemId() == ItemId::kHome && dynamic_cast<const QVIsoUnmoveable*>(&view);
    return !isHome && !dynamic_cast<const QVIsoPetHouse*>(&view);
}

// The boxes of pastures and of the train are mostly empty corners.
bool isPickedByPicture(const QVIsoEntity& view) {
    return !view.instanceof ("QVIsoPasture") && !view.instanceof ("QVIsoTrain");
}

// A picture is where a tap finds it only where it is at least half opaque: its soft shadow and glow do not count.
constexpr std::uint8_t kOpaqueEnough = 128;

bool showsAt(Node* picture, Point world) {
    return picture && picture->isVisibleInTree() && coverageAt(*picture, world) >= kOpaqueEnough;
}

// The last drawn first.
Views frontFirst(Layer& layer) {
    layer.sortAllChildren();
    Views views;
    for (Node* child : layer.getChildren()) {
        if (auto* view = nodeCast<QVIsoEntity>(child)) views.push_back(view);
    }
    std::ranges::reverse(views);
    return views;
}

// Of equals, the later one.
QVIsoEntity* frontmost(const Views& views) {
    QVIsoEntity* best = nullptr;
    for (QVIsoEntity* view : views) {
        if (view->getZOrder() >= (best ? best->getZOrder() : 0)) best = view;
    }
    return best;
}

// A small thing whose box lies wholly within a large one's could otherwise never be picked.
QVIsoEntity* nearestWithin(const QVIsoEntity& outer, const Views& views, GridPoint cell) {
    QVIsoEntity* nearest = nullptr;
    float shortest = 0;
    for (QVIsoEntity* view : views) {
        if (view == &outer || !UIUtil::containsRect(outer.getBoundBox(), view->getBoundBox())) continue;
        const float distance = (view->getIsoRect().corner() - cell).getCCPoint().length();
        if (shortest != 0 && distance > shortest) continue;
        nearest = view;
        shortest = distance;
    }
    return nearest;
}

QVIsoEntity* randomPetOn(const QVTile& tile) {
    const auto& pets = tile.getpet();
    return pets.empty() ? nullptr : pets[static_cast<std::size_t>(Random::below(static_cast<int>(pets.size())))];
}

// The frontmost one that covers the cell or whose box holds the point; of equals, the first.
QVIsoEntity* checkSelectedObjects(Point point, GridPoint cell, Views candidates) {
    std::erase_if(candidates, [&](const QVIsoEntity* view) {
        if (!view || !view->isVisible() || view->instanceof ("QVisoExpaned")) return true;
        return !view->checkOver(cell.x, cell.y) && !view->getBoundBox().contains(point);
    });
    return candidates.empty() ? nullptr : std::ranges::max(candidates, {}, &Node::getZOrder);
}

}  // namespace

GridPoint QVGameIsoStageLayer::cellAt(Point screen) const {
    return QVMap::openGlToGrid(convertToNodeSpace(screen));
}

QVIsoEntity* QVGameIsoStageLayer::viewAt(Point screen) const {
    const Point point = convertToNodeSpace(screen);
    return getObjectByPoint(point.x, point.y);
}

QVisoExpaned* QVGameIsoStageLayer::lockedParcelAt(GridPoint cell) {
    const QVTile* tile = QVTileManager::shared()->getTile(cell);
    return tile && !tile->getisExpaned() ? dynamic_cast<QVisoExpaned*>(tile->getexpanedEntity()) : nullptr;
}

// The pests, which run about over everything else.
QVIsoEntity* QVGameIsoStageLayer::getAnimationObjectByPoint(Point point) const {
    Views pests = viewsIn(*m_animationLayer);
    std::erase_if(pests, [point](const QVIsoEntity* view) {
        return !view->instanceof ("QVIsoHitAnimal") || !view->getBoundBox().contains(point);
    });
    return frontmost(pests);
}

QVIsoEntity* QVGameIsoStageLayer::getObjectByPoint(float x, float y) const {
    if (QVIsoEntity* pest = getAnimationObjectByPoint({x, y})) return pest;
    if (QVIsoEntity* shown = shownAt({x, y})) return shown;
    if (QVisoExpaned* parcel = lockedParcelAt(QVMap::openGlToGrid({x, y}))) return parcel;
    QVIsoEntity* view = pick({x, y});
    return view && view->isSkinInitialized() ? view : nullptr;
}

// What a player sees at the point is what she taps: the view drawn in front of all others there, its status icons and
// what it shows above the map included. Where no picture is, the footprints decide. A view on land that is still
// locked stands for its parcel, as its cell does.
QVIsoEntity* QVGameIsoStageLayer::shownAt(Point point) const {
    const Point world = convertToWorldSpace(point);
    const auto answer = [](QVIsoEntity* view) -> QVIsoEntity* {
        const QVRect footprint = view->getIsoRect();
        if (QVisoExpaned* parcel = lockedParcelAt({footprint.x, footprint.y})) return parcel;
        return view;
    };
    const auto isPickable = [](const QVIsoEntity* view) {
        return view->isVisible() && view->isSkinInitialized() && !view->instanceof ("QVisoExpaned");
    };
    const Views buildings = frontFirst(*m_buildingLayer);
    for (QVIsoEntity* view : buildings) {
        if (isPickable(view) && showsAt(view->getOverlay(), world)) return answer(view);
    }
    for (const Views& views : {buildings, frontFirst(*m_floorLayer)}) {
        for (QVIsoEntity* view : views) {
            if (isPickable(view) && showsAt(view, world)) return answer(view);
        }
    }
    return nullptr;
}

QVIsoEntity* QVGameIsoStageLayer::pick(Point point) const {
    const GridPoint cell = QVMap::openGlToGrid(point);
    Views candidates;
    for (const Layer* layer : {m_buildingLayer, m_floorLayer}) {
        for (QVIsoEntity* view : viewsIn(*layer)) {
            if (!view->isVisible() || view->instanceof ("QVisoExpaned")) continue;
            if (view->checkOver(cell.x, cell.y) && isPickedByFootprint(*view)) return view;
            // A visitor stands on the corner of a cell, so a path behind her would take every tap on her. The bubble
            // of what she wants is a picture like any other, which what is drawn over it may hide.
            if (view->instanceof ("QVIsoPlayerNpc")) {
                const auto* visitor = static_cast<const QVIsoPlayerNpc*>(view);
                if (view->getBoundBox().contains(point)) return view;
                if (visitor->showsAt(point)) candidates.push_back(view);
            }
            if (isPickedByPicture(*view) && view->checkOver(cell.x, cell.y, 1) && view->getBoundBox().contains(point)) {
                candidates.push_back(view);
            }
        }
    }
    QVIsoEntity* best = frontmost(candidates);
    QVIsoEntity* nested = best ? nearestWithin(*best, candidates, cell) : nullptr;
    return nested ? nested : best;
}

QVIsoEntity* QVGameIsoStageLayer::getObjectByPoint(Point point) const {
    if (QVIsoEntity* pest = getAnimationObjectByPoint(point)) return pest;
    const GridPoint cell = QVMap::openGlToGrid(point);
    const QVTile* tile = QVTileManager::shared()->getTile(cell);
    QVIsoEntity* view = nullptr;
    if (!tile) {
        view = getIsoOutTiles(cell);
    } else if (!tile->getisExpaned()) {
        view = lockedParcelAt(cell);
    } else {
        view = tile->getpet().empty() ? tile->getOwner() : randomPetOn(*tile);
    }
    return view ? view : getObjectByGrid(point, cell);
}

QVIsoEntity* QVGameIsoStageLayer::getObjectByGrid(Point point, GridPoint cell) const {
    Views candidates;
    bool leavesTheGrid = false;
    for (int x = cell.x - kCellsBehind; x <= cell.x + kCellsInFront; ++x) {
        for (int y = cell.y - kCellsBehind; y <= cell.y + kCellsInFront; ++y) {
            const QVTile* tile = QVTileManager::shared()->getTile(x, y);
            leavesTheGrid |= !tile;
            if (tile) candidates.insert(candidates.end(), {tile->getOwner(), randomPetOn(*tile)});
        }
    }
    if (leavesTheGrid) candidates.insert(candidates.end(), m_outTileArray.begin(), m_outTileArray.end());
    return checkSelectedObjects(point, cell, std::move(candidates));
}

QVIsoEntity* QVGameIsoStageLayer::getIsoOutTiles(GridPoint cell) const {
    for (QVIsoEntity* view : m_outTileArray) {
        if (view->checkOver(cell.x, cell.y)) return view;
    }
    return nullptr;
}

}  // namespace Tolvane
