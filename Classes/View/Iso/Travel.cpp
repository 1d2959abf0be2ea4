/*
 * Turns grid cells into timed moves and passes depth sorting on to QVLayerUtil; a view without a
 * model, or a building layer that can't be found, is skipped.
 */
#include "View/Iso/Travel.h"

#include "Action/Actions.h"
#include "Map/QVLayerUtil.h"
#include "Map/QVMap.h"
#include "Util/UIUtil.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

Action* travelTo(GridPoint cell, float seconds) {
    return act::moveTo(seconds, QVMap::gridToOpengl(cell));
}

void sortTraveller(QVIsoEntity& view) {
    if (view.getModel()) QVLayerUtil::shared()->renderScene(view.getParent(), &view);
}

void sortBuildingLayer() {
    if (Node* layer = UIUtil::getContainerByTag(ContainerTag::kBuilding)) QVLayerUtil::shared()->renderScene(layer);
}

}  // namespace Tolvane
