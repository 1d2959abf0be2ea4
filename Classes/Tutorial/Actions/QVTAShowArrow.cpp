#include "Tutorial/Actions/QVTAShowArrow.h"

#include <algorithm>
#include <optional>

#include "Action/Actions.h"
#include "Controller/QVGameController.h"
#include "Core/Parse.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVFarm.h"
#include "Model/QVPlayer.h"
#include "Model/QVWorkshop.h"
#include "Scene/NodeCast.h"
#include "Scene/Sprite.h"
#include "Tutorial/QVBushNpc.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Util/CommUtil.h"
#include "Util/UIUtil.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVSkeletonAnimation.h"
#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {
namespace {

constexpr float kArrowSide = 100;
constexpr float kJump = 40;
constexpr float kTargetCheckSeconds = 0.2f;
constexpr GridPoint kFirstField{14, 5};

struct Place {
    std::string_view name;
    GridPoint cell;
};

constexpr Place kPlaces[] = {
    {"Bush", {1, 13}}, {"OrderNpc", {9, 8}}, {"OrderTruck", {5, 13}}, {"donkey", {22, 5}}, {"train", {-2, 29}},
};

// From an object's cell to the arrow: so many cells, then so many points; or the arrow's point on the top of what is
// drawn of it, for an object too short for the cells (two cells up leave the ranking's board 40 points below).
struct Offset {
    int itemId = 0;
    GridPoint cells = {-2, -2};
    Point points = {};
    bool restsOnTop = false;
};

constexpr Offset kOffsets[] = {
    {ItemId::kBread, {2, 2}},    {ItemId::kOrderBoard, {-1, -2}, {-55, 30}}, {ItemId::kChickenHouse, {0, 0}, {0, -50}},
    {ItemId::kBakery, {-1, -1}}, {ItemId::kField, {0, 0}, {0, 30}},          {ItemId::kTrainRanking, {}, {}, true},
};

Offset offsetOf(int itemId) {
    const Offset* offset = std::ranges::find(kOffsets, itemId, &Offset::itemId);
    return offset == std::end(kOffsets) ? Offset() : *offset;
}

// Its view is found by the object itself, as a data id may be shared by objects of other kinds: the ranking's board
// has that of a building many times its size.
const QVIsoEntity* viewOf(const QVEntity* object) {
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    if (!stage) return nullptr;
    const std::vector<QVIsoEntity*> views = stage->getEntitiesByItemId(object->itemid);
    const auto found = std::ranges::find(views, object, &QVIsoEntity::getModel);
    return found == views.end() ? nullptr : *found;
}

// What the player sees of the object, in the stage's points.
std::optional<Rect> boxOnStage(const QVEntity* object) {
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    const QVIsoEntity* view = stage ? viewOf(object) : nullptr;
    const Node* skin = view ? view->getSkinNode() : nullptr;
    if (!skin) return {};
    const Rect world = skin->worldBoundingBox();
    if (world.size.width <= 0 || world.size.height <= 0) return {};
    const Point low = stage->convertToNodeSpace(world.origin);
    const Point high = stage->convertToNodeSpace({world.maxX(), world.maxY()});
    return Rect{low, Size{high.x - low.x, high.y - low.y}};
}

// The pictures under a node, in world points; a view's skin has no box of its own.
std::optional<Rect> picturesOf(const Node* node) {
    std::optional<Rect> drawn;
    if (!node->isVisible()) return drawn;
    if (nodeCast<Sprite>(node) && !node->worldBoundingBox().isEmpty()) drawn = node->worldBoundingBox();
    for (const Node* child : node->getChildren()) {
        if (const std::optional<Rect> inside = picturesOf(child)) drawn = drawn ? drawn->united(*inside) : *inside;
    }
    return drawn;
}

// The middle of the top of what the player sees of the object, in the points of the layer that holds the arrow.
std::optional<Point> topOf(const QVEntity* object) {
    const QVIsoEntity* view = viewOf(object);
    const Node* layer = UIUtil::getContainerByTag(ContainerTag::kAnimation);
    const std::optional<Rect> drawn = view && view->getSkinNode() ? picturesOf(view->getSkinNode()) : std::nullopt;
    if (!drawn || !layer) return {};
    return layer->convertToNodeSpace({drawn->center().x, drawn->maxY()});
}

GridPoint cellOf(const QVEntity* object) {
    return {object->iso_x, object->iso_y};
}

QVEntity* findObject(int itemId, int wantedState) {
    std::vector<QVEntity*> objects = activePlayer()->getBuildingByItemId(std::to_string(itemId));
    if (itemId == ItemId::kField) {
        std::ranges::stable_partition(objects, [](const QVEntity* field) { return cellOf(field) == kFirstField; });
    }
    const auto found = std::ranges::find_if(objects, [wantedState](QVEntity* object) {
        // A field or workshop out of sight is not ticked, and its state would lag behind the clock: the welcome's
        // ripe wheat, never yet in sight when a click stopped the pan to it, had no state at all.
        const bool lags = dynamic_cast<QVWorkshop*>(object) || dynamic_cast<QVFarm*>(object);
        if (wantedState != 0 && lags) object->setState();
        return wantedState == 0 || static_cast<int>(object->getBuildState()) == wantedState;
    });
    return found == objects.end() ? nullptr : *found;
}

// The neighbour is drawn shorter than his place's cell assumes: the arrow's point rests on his hat instead. His view
// and its skin have no size of their own; his skeleton measures what is drawn.
std::optional<Point> overNeighbour() {
    const QVBushNpc* neighbour = QVNewTutorialManager::getBushNpc();
    const auto* figure = neighbour ? dynamic_cast<const QVSkeletonNode*>(neighbour->getSkinNode()) : nullptr;
    const QVSkeletonAnimation* skeleton = figure ? figure->getAnimation() : nullptr;
    const Node* layer = UIUtil::getContainerByTag(ContainerTag::kAnimation);
    if (!skeleton || skeleton->getExtent().size.height <= 0 || !layer) return {};
    const Rect drawn = skeleton->getExtent();
    const Point hat = skeleton->convertToWorldSpace({drawn.center().x, drawn.maxY()});
    return layer->convertToNodeSpace(hat) + Point{0, kArrowSide / 2};
}

}  // namespace

QVTAction::Verdict QVTAShowArrow::checkAction(const std::string& argument) {
    if (QVGameController::shared()->isVisitFriendHome()) return Verdict::Skip;
    if (UIUtil::getContainerByTag(ContainerTag::kShopItem)) {
        removeArrow();
        return Verdict::Skip;
    }
    const bool isUsingTool = UIUtil::getContainerByTag(ContainerTag::kToolMenu) ||
                             UIUtil::getChildCountInLayer(ContainerTag::kCursorLayer) > 0;
    return skipIf(m_arrow || argument == m_argument || isUsingTool || isPopupCurrent());
}

void QVTAShowArrow::enterAction() {
    if (const std::optional<Point> point = findEntityPosition()) {
        showArrow(*point);
    } else {
        m_argument.clear();  // what it points at may still come: a building that is being put up
    }
}

std::optional<Point> QVTAShowArrow::findEntityPosition() {
    m_target = nullptr;
    m_targetBox.reset();
    if (piece(0) == "Bush") {
        if (const std::optional<Point> point = overNeighbour()) return point;
    }
    const Place* place = std::ranges::find(kPlaces, piece(0), &Place::name);
    if (place != std::end(kPlaces)) return QVMap::gridToOpengl(place->cell);

    const int itemId = toInt(piece(0));
    const int wantedState = toInt(piece(1));
    QVEntity* object = findObject(itemId == ItemId::kBread ? ItemId::kBakery : itemId, wantedState);
    if (!object) return {};
    if (wantedState != 0) m_target = object;
    m_targetBox = boxOnStage(object);
    const Offset offset = offsetOf(itemId);
    if (offset.restsOnTop) {
        if (const std::optional<Point> top = topOf(object)) return *top + Point{0, kArrowSide / 2};
    }
    return QVMap::gridToOpengl(cellOf(object) + offset.cells) + offset.points;
}

void QVTAShowArrow::showArrow(Point point) {
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    m_arrow = stage ? CommUtil::imageToSprite("DownArrow.png") : nullptr;
    if (!m_arrow) return;
    m_arrow->addName("tutorialArrow");
    m_arrow->setScaleX(kArrowSide / m_arrow->getContentSize().width);
    m_arrow->setScaleY(kArrowSide / m_arrow->getContentSize().height);
    m_arrow->setPosition(point);
    m_arrow->runAction(act::repeatForever(act::jumpBy(1.5f, {}, kJump, 2)));
    if (m_target) {
        m_arrow->runAction(act::repeatForever(
            act::sequence({act::delay(kTargetCheckSeconds), act::call(this, &QVTAShowArrow::checkTarget)})));
    }
    // All of it, as high as it jumps, is to be seen: an arrow cut by the window's edge points at nothing.
    // So is what it points at, where the window has room for both: an arrow over the top of a building whose rest is
    // beyond the edge points at balloons.
    const Rect arrow{point - Point{kArrowSide / 2, kArrowSide / 2}, Size{kArrowSide, kArrowSide + kJump}};
    const Rect seen = stage->getViewPort();
    const Rect both = m_targetBox ? arrow.united(*m_targetBox) : arrow;
    const bool fits = both.size.width <= seen.size.width && both.size.height <= seen.size.height;
    const Rect reach = fits ? both : arrow;
    if (!seen.contains(reach.origin) || !seen.contains({reach.maxX(), reach.maxY()})) {
        centreOn(fits ? reach.center() : point, 1.5f);
    }
    UIUtil::addChildToLayer(ContainerTag::kAnimation, m_arrow, ContainerTag::kAnimation, ContainerTag::kAnimation);
}

void QVTAShowArrow::checkTarget() {
    const RefPtr<QVEntity> target = m_target.lock();
    const std::vector<QVEntity*> objects =
        activePlayer()->getBuildingByItemId(std::to_string(target ? target->itemid : 0));
    const bool isGone = !target || std::ranges::find(objects, target.get()) == objects.end();
    if (isGone || static_cast<int>(target->getBuildState()) != toInt(piece(1))) removeArrow();
}

void QVTAShowArrow::removeArrow() {
    if (!m_arrow) return;
    m_argument.clear();
    m_target = nullptr;
    std::exchange(m_arrow, nullptr)->removeFromParent();
}

}  // namespace Tolvane
