/*
 * Brings the neighbour onto the map and takes him off again. While he is absent the argument is
 * not looked at: he is made at the gate and walks to the doorstep with scene touch off, and the
 * call that ends the walk gives touch back and posts "BushCome". Once he is there, only "Exit" has
 * an effect.
 */
#include "Tutorial/Actions/QVTAShowBush.h"

#include "Action/Actions.h"
#include "Map/QVMap.h"
#include "Tutorial/QVBushNpc.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVTScrollControl.h"
#include "Util/NotifyUtil.h"
#include "View/Iso/Travel.h"

namespace Tolvane {
namespace {

constexpr char kBush[] = "Bush";
constexpr GridPoint kGate{17, 15};
constexpr GridPoint kDoorstep{3, 15};
constexpr GridPoint kOffTheFarm{30, 15};

}  // namespace

void QVTAShowBush::enterAction() {
    QVBushNpc* bush = QVNewTutorialManager::getBushNpc();
    if (!bush) return walkIn();
    if (m_argument != "Exit") return;

    QVTScrollControl::setScenceTouch(true, true);
    bush->setNPCState(kBush, QVBushNode::State::Walk);
    bush->setScaleX(1);
    // Removal is the last link of the sequence, so he stays on the map until the walk is over.
    bush->runAction(act::sequence({travelTo(kOffTheFarm, 10), act::call(this, &QVTAShowBush::removeNpc)}));
}

void QVTAShowBush::walkIn() {
    QVTScrollControl::setScenceTouch(false, false);
    auto* bush = make<QVBushNpc>();
    bush->putOnMap({kBush, kGate, QVNewTutorialManager::kBushItemId});
    bush->setScaleX(-1);
    bush->setNPCState(kBush, QVBushNode::State::Walk);
    centreOn(QVMap::gridToOpengl(kDoorstep), 7);
    bush->runAction(act::sequence({travelTo(kDoorstep, 6), act::call(this, &QVTAShowBush::postNotify)}));
}

void QVTAShowBush::postNotify() {
    // Looked up afresh, as he may have left the map during the walk; the message and the touch
    // below do not depend on him.
    if (QVBushNpc* bush = QVNewTutorialManager::getBushNpc()) {
        bush->standAt(kDoorstep);
        bush->setNPCState(kBush, QVBushNode::State::Wait);
        sortBuildingLayer();
    }
    NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "BushCome");
    QVTScrollControl::setScenceTouch(true, true);
}

void QVTAShowBush::removeNpc() {
    if (QVBushNpc* bush = QVNewTutorialManager::getBushNpc()) bush->removeNpc();
}

}  // namespace Tolvane
