#include "Map/QVLayerUtil.h"

#include "Database/Records.h"
#include "Map/QVMap.h"
#include "Model/QVEntity.h"
#include "Scene/NodeCast.h"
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

// Every view that has its corner before another's far edges on both axes stands behind it, however far away. Among
// those not placed yet the walk always takes the latest child, so that the order is the one that a walk over the
// children from the last to the first, for each view placed, gives.
void QVLayerUtil::renderScene(Node* layer) {
    if (!layer) return;
    m_walked.clear();
    m_footprints.clear();
    for (Node* child : layer->getChildren()) {
        if (QVIsoEntity* view = nodeCast<QVIsoEntity>(child)) {
            const QVRect footprint = view->getIsoRect();
            m_footprints.push_back(footprint);
            // The order is read while the view is at hand.
            m_walked.push_back(
                {footprint.x + footprint.width, footprint.y + footprint.height, view->getZOrder(), 0, view});
        }
    }
    m_unplaced.reset(m_footprints);
    m_nextZOrder = 0;
    for (int view = 0; view < std::ssize(m_walked); ++view) {
        if (m_unplaced.contains(view)) place(view);
    }
    // Written once the walk is over and in the children's order, each view reached a second time only if it moves.
    for (const Walked& walked : m_walked) {
        if (walked.placedZOrder == walked.zOrder) continue;  // spares the layer a new sort
        walked.view->setZOrder(walked.placedZOrder);
        walked.view->setOrderOfArrival(walked.placedZOrder);
    }
    m_walked.clear();
}

void QVLayerUtil::place(int first) {
    m_unplaced.take(first);
    m_path.assign(1, first);
    while (!m_path.empty()) {
        Walked& walked = m_walked[m_path.back()];
        const int behind = m_unplaced.latestBefore(walked.farX, walked.farY);
        if (behind >= 0) {
            m_unplaced.take(behind);
            m_path.push_back(behind);
            continue;
        }
        m_path.pop_back();
        walked.placedZOrder = m_nextZOrder++;
    }
}

void QVLayerUtil::renderScene(Node* layer, QVIsoEntity* mover) {
    if (!layer || !mover) return;
    const Rect box = mover->getBoundBox();
    for (Node* child : ViewLayer::childrenNear(*layer, box)) {
        const QVIsoEntity* other = nodeCast<QVIsoEntity>(child);
        if (!other || other == mover) continue;
        if (!other->getModel()) return;
        if (other->getBoundBox().intersects(box)) keepInOrder(*mover, *other);
    }
}

}  // namespace Tolvane
