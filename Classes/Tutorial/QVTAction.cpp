/*
 * Finds map objects for the tutorials' actions by item id, picks a cell where a guide can stand,
 * and cuts an action's argument into pieces. The position methods all go through
 * getEntityByItemId(), so they agree on which of several views is meant. Their (0, 0) for a
 * missing view looks like a real place; a caller that must know asks getEntityByItemId() for null.
 */
#include "Tutorial/QVTAction.h"

#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Core/Parse.h"
#include "Database/Records.h"
#include "Ext/QVViewport.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Model/QVEntity.h"
#include "Model/QVGameSession.h"
#include "Util/UIUtil.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

std::vector<QVIsoEntity*> viewsOf(int itemId) {
    const QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    return stage ? stage->getEntitiesByItemId(itemId) : std::vector<QVIsoEntity*>();
}

// Down the building's left side, then along its front.
std::vector<GridPoint> cellsBeside(const QVRect& building) {
    // A 2 by 2 building at (5, 5) gives (4, 4) to (4, 7), then (4, 8) to (7, 8). Both loops run at
    // least once, so the list is never empty.
    const auto [left, top, width, height] = building;
    std::vector<GridPoint> cells;
    for (int y = top - 1; y <= top + height; ++y) cells.push_back({left - 1, y});
    for (int x = left - 1; x <= left + width; ++x) cells.push_back({x, top + height + 1});
    return cells;
}

}  // namespace

QVIsoEntity* QVTAction::firstViewOf(int itemId) {
    const std::vector<QVIsoEntity*> views = viewsOf(itemId);
    return views.empty() ? nullptr : views.front();
}

QVIsoEntity* QVTAction::getEntityByItemId(int itemId) {
    // Only fields are filtered, and only while useGuide1 is not set. If no field is waiting to
    // produce, the result is null even though fields exist.
    if (itemId != ItemId::kField || gameSession()->useGuide1) return firstViewOf(itemId);
    for (QVIsoEntity* field : viewsOf(itemId)) {
        if (field->getModel()->getBuildState() == QVEntity::BuildingState::WaitingToProduce) return field;
    }
    return nullptr;
}

Point QVTAction::getEntityPositionByItemId(int itemId) {
    const QVIsoEntity* view = getEntityByItemId(itemId);
    return view ? view->getPosition() : Point();
}

GridPoint QVTAction::getEntityGridPointByItemId(int itemId) {
    const QVIsoEntity* view = getEntityByItemId(itemId);
    return view ? view->getIsoRect().corner() : GridPoint();
}

GridPoint QVTAction::getEntityStandByGridPointByItemId(int itemId) {
    const QVIsoEntity* view = getEntityByItemId(itemId);
    if (!view) return {};
    const QVRect building = view->getIsoRect();
    // Here the cell is fixed and its tile is not looked at: (6, 4) for a 2 by 2 building at (5,
    // 5).
    if (gameSession()->useGuide1) {
        m_isRight = true;
        return {building.x + building.width - 1, building.y - 1};
    }
    const std::vector<GridPoint> cells = cellsBeside(building);
    for (const GridPoint cell : cells) {
        const QVTile* tile = QVTileManager::shared()->getTile(cell);
        // A cell without a tile or with an owner is passed over.
        if (!tile || tile->getOwner()) continue;
        m_isRight = false;
        return cell;
    }
    // With every cell taken she still gets one, the last of the front row.
    return cells.back();
}

bool QVTAction::isPopupCurrent() {
    return QVPopupManager::shared()->getCurrentPopup() != nullptr;
}

void QVTAction::centreOn(Point stagePoint, float seconds) {
    QVViewport* camera = QVGameController::shared()->getMapViewport();
    if (camera) camera->scrollToSmooth(UIUtil::moveToCenterPostion(stagePoint), nullptr, seconds);
}

std::string QVTAction::piece(std::size_t index) const {
    const std::vector<std::string> pieces = splitText(m_argument, ',');
    return index < pieces.size() ? pieces[index] : "";
}

std::size_t QVTAction::countPieces(const std::string& argument) {
    return splitText(argument, ',').size();
}

}  // namespace Tolvane
