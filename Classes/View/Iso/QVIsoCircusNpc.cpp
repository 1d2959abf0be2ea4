/*
 * Sends an NPC out along a two-leg path and back again, switching his spin node between idle, walk
 * and talk. Both trips go through walk(), which chains the two moves and then calls an arrival
 * method: initNpcTip() at the far end, resetNpcState() back at his starting point. m_isWaiting is
 * raised as he sets out and dropped as he turns back, and onClick() ignores taps while it is down.
 * The arrival methods use m_spinNode unchecked, since walk() schedules them after testing it.
 */
#include "View/Iso/QVIsoCircusNpc.h"

#include "Action/Actions.h"
#include "Controller/QVCircusManager.h"
#include "Model/QVPlayerNpc.h"
#include "Scene/Sprite.h"
#include "Util/QVStaticData.h"
#include "View/Dlg/Circus/QVCircusBossLayer.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {

namespace {

constexpr float kSecondsToRoad = 3;
constexpr float kSecondsToHome = 10;
constexpr int kBubbleTag = 101;

}  // namespace

void QVIsoCircusNpc::initSkin() {
    const QVPlayerNpc* record = getNpcModel();
    if (!record) return;
    // The node is made once. A later call keeps it in its current state and just refreshes the
    // offset, the position and the display rectangle.
    if (!m_spinNode) {
        m_spinNode = QVNpcSpinNode::create();
        m_spinNode->init(record->getbaseCacheKey(), State::Idle, true);
        npcIdle();
        setSkinNode(m_spinNode);
    }
    m_spinNode->setPosition(idleOffsetOf(*record));
    setPositionByModel();
    const Size size{m_spinNode->getWidth(), m_spinNode->getHeight()};
    setDisplayContentRect({getPosition(), size});
    setContentPositionOffset(-size.width / 2, size.height - 25, true);
    QVIsoEntity::initSkin();  // NOLINT(bugprone-parent-virtual-call): this picture replaces the parent's
}

void QVIsoCircusNpc::dispose() {
    setIsMoving(false);
    QVIsoPlayerNpc::dispose();
    // Leaving the parent cleans up, which disposes again.
    if (std::exchange(m_isLeaving, true)) return;
    removeFromParent();
    m_isLeaving = false;
}

void QVIsoCircusNpc::npcIdle() {
    if (m_spinNode) m_spinNode->setState(State::Idle, true);
}

void QVIsoCircusNpc::move2achiBuilding() {
    const QVCircusManager& circus = *QVCircusManager::shared();
    m_isWaiting = true;
    walk(act::moveTo(kSecondsToRoad, circus.getcircusNpcPosDefault()),
         act::moveTo(kSecondsToHome, circus.getcircusNpcPosAchi()), &QVIsoCircusNpc::initNpcTip);
}

void QVIsoCircusNpc::move2circus() {
    const QVPlayerNpc* record = getNpcModel();
    if (!record) return;
    const Point end = record->getendPoint();
    m_isWaiting = false;
    if (m_spinNode) m_spinNode->setScaleX(-1);
    // The moves have fixed targets and times, so even when he is sent back early he first heads
    // for the middle point, and takes the full 10 seconds to reach it.
    walk(act::moveTo(kSecondsToHome, QVCircusManager::shared()->getcircusNpcPosDefault()),
         act::moveTo(kSecondsToRoad, QVMap::gridToOpengl(static_cast<int>(end.x), static_cast<int>(end.y))),
         &QVIsoCircusNpc::resetNpcState);
}

// He may be sent back before he has arrived.
void QVIsoCircusNpc::walk(Action* firstLeg, Action* secondLeg, void (QVIsoCircusNpc::*onArrival)()) {
    setIsMoving(true);
    if (!m_spinNode) return;
    m_spinNode->setState(State::Walk, true);
    // Without this, an interrupted outward walk would go on pulling him forward and would still
    // end in initNpcTip().
    stopAllActions();
    runAction(act::sequence({firstLeg, secondLeg, act::call(this, onArrival)}));
}

void QVIsoCircusNpc::initNpcTip() {
    setIsMoving(false);
    m_spinNode->setState(State::Talk, true);
    Node* bubble = createBubble("tip_circusBox.png", 1);
    if (!bubble) return;
    bubble->setPosition(m_spinNode->getPositionX() + m_spinNode->getWidth() - 20,
                        m_spinNode->getHeight() - m_spinNode->getPositionY());
    m_spinNode->addChild(bubble, 0, kBubbleTag);
    // One cycle lasts 2 + 3 + 2 = 7 seconds, 3 of them spent faded out.
    for (Node* part : {bubble, bubble->getChildByTag(kBubbleIconTag)})
        part->runAction(act::repeatForever(act::sequence({act::fadeOut(2), act::delay(3), act::fadeIn(2)})));
}

void QVIsoCircusNpc::resetNpcState() {
    npcIdle();
    m_spinNode->removeChildByTag(kBubbleTag);
    setIsMoving(false);
}

void QVIsoCircusNpc::onClick() {
    if (!m_isWaiting || QVStaticData::shared()->getIsFreeOpenCircus() != 1) return;
    QVCircusBossLayer::shared()->open();
    move2circus();
}

}  // namespace Tolvane
