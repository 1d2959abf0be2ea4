/*
 * Gives a tutorial's person a record made on the spot and a skeleton for a picture, so that they
 * can stand among the buildings like other map views. putOnMap builds both and joins the stage;
 * standAt moves the view later, and each frame sorts it again only while it walks.
 */
#include "Tutorial/GuideView.h"

#include "Controller/QVGameController.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/QVPlayerNpc.h"
#include "Render/Renderer.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Iso/Travel.h"
#include "View/Node/QVSkeletonNode.h"

namespace Tolvane {

void GuideView::putOnMap(const Person& person) {
    auto* record = make<QVPlayerNpc>();
    record->itemid = person.itemId;
    record->iso_x = person.cell.x;
    record->iso_y = person.cell.y;
    record->setbaseCacheKey(person.skin);
    record->setType(NpcType::kOrder);
    record->setassetposinfo(Dictionary::create());
    record->getassetposinfo()->setText("idle", person.idleOffsets);

    initData(record);
    // The name has to be set before initSkin, where a subclass may read it to choose its skeleton.
    setNpcName(person.skin);
    initSkin();
    QVGameController::shared()->addToIsoStageLayer(this, 0, true);
}

void GuideView::standAt(GridPoint cell) {
    moveToGrid(cell.x, cell.y);
    setPositionByModel();
    initTiles();  // taps find a view through its tile
}

// The script's places ignore what the player has built there, which must keep its tile.
void GuideView::setMapTileOwnership() {
    // Only the tile at the corner is asked; one with an owner is left alone.
    const QVTile* tile = QVTileManager::shared()->getTile(getIsoRect().corner());
    if (!tile || !tile->getOwner()) QVIsoEntity::setMapTileOwnership();
}

void GuideView::setFigure(QVSkeletonNode* figure) {
    figure->setPosition(0, -60);
    setSkinNode(figure);
    setPositionByModel();
    const Size size{figure->getWidth(), figure->getHeight()};
    setDisplayContentRect({getPosition(), size});
    // Centres the content on its width: a figure 100 wide and 150 high gets the offset -50, 125.
    setContentPositionOffset(-size.width / 2, size.height - 25, true);
}

void GuideView::onEnterFrame() {
    if (m_isWalking) sortTraveller(*this);
}

void GuideView::drawIsoGrid(Renderer& renderer, const Affine& toScreen) {
    if (!getModel()) return;
    const Point origin = QVMap::gridToOpengl(0, 0);
    for (const int side : {0, 1}) {
        // Two lines each way along the borders of one cell, each running a cell further at both
        // ends. Subtracting the origin makes them relative to the view.
        for (const auto& [from, to] :
             {std::pair<GridPoint, GridPoint>{{side, -1}, {side, 2}}, {{-1, side}, {2, side}}}) {
            renderer.drawLine(QVMap::gridToOpengl(from) - origin, QVMap::gridToOpengl(to) - origin, toScreen,
                              m_gridColor, m_gridLineWidth);
        }
    }
}

}  // namespace Tolvane
