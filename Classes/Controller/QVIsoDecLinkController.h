#pragma once

#include <map>

#include "Map/GridPoint.h"

namespace Tolvane {

class QVIsoDecoration;
class QVIsoEntity;
class QVTile;

// Joins the pictures of fences and roads to their neighbours of the same kind. A decoration joins only towards the
// smaller coordinates, and shows that by its variant: 0 alone, 1 joined along x, 2 along y, 3 along both.
class QVIsoDecLinkController : public Shared<QVIsoDecLinkController> {
public:
    enum class Axis { X, Y };

    // The decorations of one item are a group, which holds them.
    void addIsoEntity(QVIsoDecoration* decoration);
    void deleteIsoEntity(QVIsoDecoration* decoration);
    void stop() { m_groups.clear(); }

    // Gives the decoration the picture of its variant.
    void decIsochangSkin(QVIsoDecoration* decoration);
    // The same for the visible ones of the view's group, at each step of a drag.
    void refreshIsoDec(const QVIsoEntity* view);
    // The same for those of the group that are joined, visible or not, when the drag has ended.
    void endRefreshIso(const QVIsoEntity* view);

    // Whether the decoration joins what stands on the tile, its neighbour along that axis.
    static bool tile_judge(const QVTile* tile, const QVIsoDecoration* decoration, Axis axis);

    // Links that span a gap of two cells
    // Whether a record of the decoration's kind stands at the cell, with the next two cells free.
    static bool grid_judge(const QVIsoDecoration* decoration, GridPoint cell, Axis axis);
    // Claims the two cells before the view along the chosen axes, or frees them.
    static void setIsoTile(bool alongY, bool alongX, QVIsoEntity* view, bool clear);
    // Renew the pictures of the linking decorations three cells before the view.
    void beginMoveJudge(const QVIsoEntity* view);
    void endMoveJudge(const QVIsoEntity* view) { beginMoveJudge(view); }

private:
    using Group = std::vector<RefPtr<QVIsoDecoration>>;

    Group groupOf(const QVIsoEntity* view) const;

    std::map<int, Group> m_groups;  // by item id
};

}  // namespace Tolvane
