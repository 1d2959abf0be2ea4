/*
 * Turns a path from QVAstar into a chain of timed moves: nextMovement() takes the next cell,
 * travelToGrid() runs the move, and its end calls nextMovement() again until no cell is left.
 * stop() then ends the walk, and postNotify() reports it and lets go of her, so that a later
 * stop() does nothing.
 */
#include "Tutorial/QVTAstarHelper.h"

#include <cmath>

#include "Action/Actions.h"
#include "Map/QVAstar.h"
#include "Map/QVMap.h"
#include "Util/NotifyUtil.h"
#include "View/Iso/Travel.h"

namespace Tolvane {
namespace {

constexpr int kStepTag = 1;
constexpr float kNoTime = 0.000001f;

// She is mirrored going south, west, north-west and south-west; north is up the screen.
bool isMirroredFor(GridPoint step) {
    return std::abs(step.y) < std::abs(step.x) ? step.x < 0 : step.y > 0;
}

}  // namespace

void QVTAstarHelper::moveTo(Walk walk) {
    if (m_walk.npc) m_walk.npc->stopActionByTag(kStepTag);
    m_walk = std::move(walk);
    m_walk.npc->setNPCState(QVTNpc::Pose::Walk);
    m_cell = m_walk.from;
    m_path = QVAstar::shared()->findPath(m_walk.from, m_walk.to);
    // Where the path falls short, she goes the rest straight.
    if (m_path.back() != m_walk.to) m_path.push_back(m_walk.to);
    // The first cell is the one she stands on. If from and to are the same, nothing remains and
    // the walk ends at once.
    m_path.erase(m_path.begin());
    nextMovement();
}

void QVTAstarHelper::nextMovement() {
    if (m_path.empty()) return stop();
    const GridPoint cell = m_path.front();
    m_path.erase(m_path.begin());
    travelToGrid(cell);
}

void QVTAstarHelper::travelToGrid(GridPoint cell) {
    QVTNpc& npc = *m_walk.npc;
    updateDirection(cell - std::exchange(m_cell, cell));
    npc.moveToGrid(cell.x, cell.y);
    // At speed 60 a distance of 120 points takes 2 seconds; the speed must be above 0.
    const float seconds = (QVMap::gridToOpengl(cell) - npc.getPosition()).length() / static_cast<float>(m_walk.speed);
    if (seconds < kNoTime) return nextMovement();
    npc.runAction(act::sequence({travelTo(cell, seconds), act::call(this, &QVTAstarHelper::nextMovement)}), kStepTag);
}

void QVTAstarHelper::updateDirection(GridPoint step) {
    if (step == GridPoint()) return;
    m_walk.npc->setScaleX(std::abs(m_walk.npc->getScaleX()) * (isMirroredFor(step) ? -1.0f : 1.0f));
}

void QVTAstarHelper::stop() {
    if (!m_walk.npc) return;
    m_walk.npc->stopActionByTag(kStepTag);
    m_walk.npc->setScaleX(m_walk.endsMirrored ? -1 : 1);
    const RefPtr<Callback> onArrived = std::exchange(m_walk.onArrived, nullptr);
    // Such an end pose must be Hello or Look: setNPCState() drops the callback of a looping pose,
    // and the walk would never be reported.
    if (m_walk.endPose != QVTNpc::Pose::Wait) {
        return m_walk.npc->setNPCState(m_walk.endPose, Callback::create(this, &QVTAstarHelper::postNotify));
    }
    postNotify();
    if (onArrived) onArrived->execute();
}

void QVTAstarHelper::postNotify() {
    if (!m_walk.npc) return;
    std::exchange(m_walk.npc, nullptr)->setNPCState(QVTNpc::Pose::Wait);
    // Built before posting, since a receiver may start a new walk and so overwrite m_walk.
    const std::string message = "moveNpc:" + m_walk.name + "finished";
    NotifyUtil::shared()->postText(Notification::kMoveGuideNpc, message);
    NotifyUtil::shared()->postText(Notification::kFeatureGuide, message);
}

}  // namespace Tolvane
