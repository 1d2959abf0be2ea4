/*
 * Picks the picture of each linking decoration from what stands on the cells before it. Views are
 * grouped by item id, and a change to one view renews its whole group. Short links are judged on
 * the tile map through tile owners, while links over a gap are judged on the player's records and
 * claim the cells between their ends. Both need the view's model for its position.
 */
#include "Controller/QVIsoDecLinkController.h"

#include "Controller/QVGameController.h"
#include "Database/Records.h"
#include "Map/QVTileManager.h"
#include "Model/QVPlayer.h"
#include "View/Iso/QVIsoDecoration.h"

namespace Tolvane {

namespace {

using Axis = QVIsoDecLinkController::Axis;

constexpr int kGap = 2;  // cells between the two ends of a long link

GridPoint along(Axis axis, int cells) {
    return axis == Axis::X ? GridPoint{cells, 0} : GridPoint{0, cells};
}

const QVBuildingDefault* staticRecordOf(const QVIsoEntity* view) {
    return view ? view->getBuildingRecord() : nullptr;
}

// The view must have a record.
QVTile* tileBefore(const QVIsoEntity& view, Axis axis, int cells) {
    // Counts towards the smaller coordinates: from (5, 7), one cell along X is (4, 7).
    return QVTileManager::shared()->getTile(GridPoint{view.getModel()->iso_x, view.getModel()->iso_y} -
                                            along(axis, cells));
}

// Null for a missing or empty tile and for an owner that does not link, so callers need one check
// only.
QVIsoDecoration* linkingDecorationOn(const QVTile* tile) {
    auto* decoration = tile ? dynamic_cast<QVIsoDecoration*>(tile->getOwner()) : nullptr;
    return decoration && decoration->isLinkIso() ? decoration : nullptr;
}

int variantOf(const QVIsoDecoration& decoration) {
    const auto joins = [&](Axis axis) {
        return QVIsoDecLinkController::tile_judge(tileBefore(decoration, axis, 1), &decoration, axis);
    };
    // Must come before joins() is called, since tileBefore() reads the position from the model.
    if (!decoration.getModel()) return 0;
    return (joins(Axis::X) ? 1 : 0) + (joins(Axis::Y) ? 2 : 0);
}

}  // namespace

void QVIsoDecLinkController::addIsoEntity(QVIsoDecoration* decoration) {
    if (const QVBuildingDefault* item = staticRecordOf(decoration)) m_groups[item->id].emplace_back(decoration);
}

void QVIsoDecLinkController::deleteIsoEntity(QVIsoDecoration* decoration) {
    const QVBuildingDefault* item = staticRecordOf(decoration);
    // Asking first keeps operator[] from creating an empty group for an unknown item.
    if (!item || !m_groups.contains(item->id)) return;
    // The group may own the decoration, which is still needed below to find that group.
    const RefPtr<QVIsoDecoration> held(decoration);
    std::erase(m_groups[item->id], decoration);
    // The first pass renews the visible ones, also those that now stand alone; the second adds the
    // hidden ones that are joined.
    refreshIsoDec(decoration);
    endRefreshIso(decoration);
}

void QVIsoDecLinkController::decIsochangSkin(QVIsoDecoration* decoration) {
    if (decoration) decoration->changeSkin(variantOf(*decoration));
}

void QVIsoDecLinkController::refreshIsoDec(const QVIsoEntity* view) {
    // groupOf() returns a copy that holds its views, so the loop is unaffected if the group itself
    // changes meanwhile.
    for (QVIsoDecoration* decoration : groupOf(view)) {
        if (decoration->isVisible()) decIsochangSkin(decoration);
    }
}

void QVIsoDecLinkController::endRefreshIso(const QVIsoEntity* view) {
    for (QVIsoDecoration* decoration : groupOf(view)) {
        // A decoration that stands alone keeps the picture it has.
        if (const int variant = variantOf(*decoration); variant != 0) decoration->changeSkin(variant);
    }
}

bool QVIsoDecLinkController::tile_judge(const QVTile* tile, const QVIsoDecoration* decoration, Axis axis) {
    const QVIsoDecoration* neighbour = linkingDecorationOn(tile);
    const QVBuildingDefault* item = staticRecordOf(decoration);
    // Kinds are compared by name, not by id. A tile that belongs to the decoration itself is no
    // neighbour.
    if (!neighbour || neighbour == decoration || !item || staticRecordOf(neighbour)->name != item->name) return false;
    // A decoration that is dragged over something else joins nothing.
    const QVTile* own = QVTileManager::shared()->getTile(tile->getCell() + along(axis, 1));
    return own && (!own->getOwner() || own->getOwner() == decoration);
}

// Works on records alone. For the cell (3, 7) along X, no footprint may cover (4, 7) or (5, 7),
// which leaves (6, 7) for the other end.
bool QVIsoDecLinkController::grid_judge(const QVIsoDecoration* decoration, GridPoint cell, Axis axis) {
    const QVBuildingDefault* item = staticRecordOf(decoration);
    const QVPlayer* neighbour = QVGameController::shared()->getNeighbor();
    bool isFound = false;
    for (const QVEntity* record : (neighbour ? neighbour : activePlayer())->entities) {
        const QVBuildingDefault* other = record->buildingRecord;
        if (!item || !other) continue;
        const QVRect footprint{record->iso_x, record->iso_y, other->grid.width, other->grid.height};
        // One blocking record settles the answer, whereas a match has to wait until all the
        // records have been seen.
        if (footprint.contains(cell + along(axis, 1)) || footprint.contains(cell + along(axis, kGap))) return false;
        isFound = isFound || (footprint.corner() == cell && other->name == item->name);
    }
    return isFound;
}

// For a view at (6, 7) along X these are the tiles (5, 7) and (4, 7). Whoever owned them before is
// overwritten, and cells without a tile are passed over.
void QVIsoDecLinkController::setIsoTile(bool alongY, bool alongX, QVIsoEntity* view, bool clear) {
    if (!view || !view->getModel()) return;
    for (const Axis axis : {Axis::Y, Axis::X}) {
        if (!(axis == Axis::Y ? alongY : alongX)) continue;
        for (int cells = 1; cells <= kGap; ++cells) {
            if (QVTile* tile = tileBefore(*view, axis, cells)) tile->setOwner(clear ? nullptr : view);
        }
    }
}

void QVIsoDecLinkController::beginMoveJudge(const QVIsoEntity* view) {
    if (!view || !view->getModel()) return;
    // The far end of a long link stands just beyond the gap: for a view at (6, 7), at (6, 4) or
    // (3, 7). Null is fine here, as decIsochangSkin() ignores it.
    for (const Axis axis : {Axis::Y, Axis::X}) decIsochangSkin(linkingDecorationOn(tileBefore(*view, axis, kGap + 1)));
}

QVIsoDecLinkController::Group QVIsoDecLinkController::groupOf(const QVIsoEntity* view) const {
    const QVBuildingDefault* item = staticRecordOf(view);
    const auto found = item ? m_groups.find(item->id) : m_groups.end();
    return found == m_groups.end() ? Group() : found->second;
}

}  // namespace Tolvane
