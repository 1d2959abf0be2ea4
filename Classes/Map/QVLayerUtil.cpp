#include "Map/QVLayerUtil.h"

#include "Database/Records.h"
#include "Map/QVMap.h"
#include "Model/QVEntity.h"
#include "View/Iso/QVIsoEntity.h"
#include "View/Layer/ViewLayer.h"

namespace Tolvane {

namespace {

// Only the footprint's far edges count, however far away the cell is.
bool isBehind(GridPoint cell, const QVRect& footprint) {
    return cell.x < footprint.x + footprint.width && cell.y < footprint.y + footprint.height;
}

// As the static record has it, whichever way the view is turned.
QVRect unturnedFootprint(const QVIsoEntity& view) {
    const GridPoint corner = QVMap::openGlToGrid(view.getPosition());
    const QVEntity& record = *view.getModel();
    const Footprint* grid = record.buildingRecord          ? &record.buildingRecord->grid
                            : record.garbageRecord         ? &record.garbageRecord->grid
                            : record.activityGarbageRecord ? &record.activityGarbageRecord->grid
                                                           : nullptr;
    return {corner.x, corner.y, grid ? grid->width : record.sizeX, grid ? grid->height : record.sizeY};
}

void keepInOrder(QVIsoEntity& mover, const QVIsoEntity& other) {
    if (isBehind(QVMap::openGlToGrid(mover.getPosition()), unturnedFootprint(other))) {
        if (mover.getZOrder() >= other.getZOrder()) mover.setZOrder(other.getZOrder() - 1);
    } else if (mover.getZOrder() < other.getZOrder()) {
        mover.setZOrder(other.getZOrder());  // the later arrival draws it on top
    }
}

}  // namespace

struct QVLayerUtil::Item {
    QVIsoEntity* view = nullptr;
    QVRect footprint;
    bool isVisited = false;
};

void QVLayerUtil::renderScene(Node* layer) {
    if (!layer) return;
    std::vector<Item> items;
    for (Node* child : layer->getChildren()) {
        if (auto* view = dynamic_cast<QVIsoEntity*>(child)) items.push_back({view, view->getIsoRect()});
    }
    m_nextZOrder = 0;
    for (Item& item : items) {
        if (!item.isVisited) place(item, items);
    }
}

// Depth first: what stands behind the item, the latest child first, and then the item itself.
void QVLayerUtil::place(Item& item, std::vector<Item>& all) {
    item.isVisited = true;
    for (Item* other = all.data() + all.size(); other != all.data();) {
        --other;
        if (!other->isVisited && isBehind(other->footprint.corner(), item.footprint)) place(*other, all);
    }
    const int zOrder = m_nextZOrder++;
    if (item.view->getZOrder() == zOrder) return;  // spares the layer a new sort
    item.view->setZOrder(zOrder);
    item.view->setOrderOfArrival(zOrder);
}

void QVLayerUtil::renderScene(Node* layer, QVIsoEntity* mover) {
    if (!layer || !mover) return;
    const Rect box = mover->getBoundBox();
    for (Node* child : ViewLayer::childrenNear(*layer, box)) {
        const auto* other = dynamic_cast<QVIsoEntity*>(child);
        if (!other || other == mover) continue;
        if (!other->getModel()) return;
        if (other->getBoundBox().intersects(box)) keepInOrder(*mover, *other);
    }
}

}  // namespace Tolvane
