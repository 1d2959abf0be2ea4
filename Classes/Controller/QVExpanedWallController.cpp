/*
 * Keeps one counted wall piece per cell: the first request builds the piece and adds its pictures
 * to the floor-wall layer, and later ones only raise its count. Removal goes through the same
 * count, and the piece is disposed and forgotten only once deletecount() returns true.
 */
#include "Controller/QVExpanedWallController.h"

#include "Util/UIUtil.h"
#include "View/Iso/QVisoExWall.h"

namespace Tolvane {

void QVExpanedWallController::addWall(int x, int y) {
    RefPtr<QVisoExWall>& wall = m_walls[{x, y}];
    if (wall) return wall->addcount();
    wall = makeRef<QVisoExWall>();
    wall->init(x, y);

    const Node* stage = UIUtil::getContainerByTag(ContainerTag::kStage);
    Node* layer = stage ? stage->getChildByTag(ContainerTag::kFloorWall) : nullptr;
    if (!layer) return;
    layer->addChild(wall->getMainPicture(), 1);
    for (Node* segment : wall->getSegments()) layer->addChild(segment);
}

void QVExpanedWallController::destoryWall(int x, int y) {
    QVisoExWall* wall = getWall(x, y);
    if (!wall || !wall->deletecount()) return;
    wall->dispose();
    m_walls.erase({x, y});
}

QVisoExWall* QVExpanedWallController::getWall(int x, int y) const {
    const auto found = m_walls.find({x, y});
    return found == m_walls.end() ? nullptr : found->second.get();
}

}  // namespace Tolvane
