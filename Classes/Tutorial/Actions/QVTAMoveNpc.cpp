/*
 * Puts the guides' girl on the map at the first step that names her, then picks by the target
 * whether she vanishes, strikes a pose, walks off or walks to a cell. Walks to a cell go through
 * QVTAstarHelper, which is handed the end pose and, for an exit, a callback. QVNpcManager knows
 * her as well, so she is unregistered there before she is removed. Progress is told to the feature
 * guides as texts that begin with "moveNpc:".
 */
#include "Tutorial/Actions/QVTAMoveNpc.h"

#include <algorithm>

#include "Action/Actions.h"
#include "Controller/QVNpcManager.h"
#include "Core/Parse.h"
#include "Map/QVMap.h"
#include "Scene/Director.h"
#include "Tutorial/QVTAstarHelper.h"
#include "Util/NotifyUtil.h"
#include "View/Iso/Travel.h"

namespace Tolvane {
namespace {

using Pose = QVTNpc::Pose;

constexpr int kWalkingSpeed = 300;
constexpr GridPoint kEntrance{15, 12};
constexpr GridPoint kGate{20, 10};
constexpr GridPoint kOffTheMap{20, 38};
// Compared with width divided by height: 1920 by 1080 gives about 1.778 and counts as very wide,
// 1280 by 800 gives 1.6 and does not.
constexpr float kVeryWideRatio = 1.7677778f;

// Where she simply appears.
struct Stand {
    std::string_view target;
    GridPoint cell;
};
// The cell counts only when placeNpc creates her; if she is already on the map, such a target sets
// her pose and facing, not her place.
constexpr Stand kStands[] = {{"movetotrain", {0, 32}}, {"movetotrainScore", {0, 32}}, {"moveToDonkey", {23, 6}}};

struct Walk {
    std::string_view target;
    GridPoint cell;
    GridPoint cellOnVeryWideScreen;
    Pose endPose;
    bool mirrored;
};
// Only move2 differs by screen: {17, 12} on a very wide one, {16, 11} otherwise. move0 ends on the
// entrance cell itself.
constexpr Walk kWalks[] = {
    {"move0", {15, 12}, {15, 12}, Pose::Hello, true},       {"move1", {12, 7}, {12, 7}, Pose::Look, false},
    {"move2", {16, 11}, {17, 12}, Pose::Look, true},        {"moveToNpc", {10, 10}, {10, 10}, Pose::Look, false},
    {"movetoMailBox", {16, 8}, {16, 8}, Pose::Look, false},
};

constexpr std::string_view kSuddenExits[] = {"exitScence3", "exitScence4", "exitScence_donkey_"};

const Stand* standOf(std::string_view target) {
    const Stand* stand = std::ranges::find(kStands, target, &Stand::target);
    return stand == std::end(kStands) ? nullptr : stand;
}

bool isVeryWideScreen() {
    const Size screen = Director::shared()->getWinSize();
    return screen.width / screen.height > kVeryWideRatio;
}

void tellGuide(std::string message) {
    NotifyUtil::shared()->postText(Notification::kFeatureGuide, std::move(message));
}

// The destructor may run when there is no manager or no NPC. Another NPC registered in the
// meantime is left in place.
void unregister(const QVIsoEntity* npc) {
    QVNpcManager* manager = QVNpcManager::existing();
    if (manager && manager->getTnpc() == npc) manager->setTnpc(nullptr);
}

}  // namespace

QVTAMoveNpc::~QVTAMoveNpc() {
    unregister(m_npc);
}

bool QVTAMoveNpc::init() {
    NotifyUtil::shared()->addObserver(this, &QVTAMoveNpc::receiveMsg, Notification::kMoveGuideNpc);
    return true;
}

void QVTAMoveNpc::enterAction() {
    if (!m_npc && piece(0) == "Girl") placeNpc();
    if (!m_npc) return;

    const std::string target = piece(1);
    if (std::ranges::find(kSuddenExits, target) != std::end(kSuddenExits)) {
        removeNpc();
        tellGuide(finishedMessage());
    } else if (standOf(target)) {
        m_npc->setScaleX(-1);
        m_npc->setNPCState(Pose::Look, Callback::create(this, &QVTAMoveNpc::moveToSpeDesCallBack));
    } else if (target == "exitScence") {
        // Built before the walk starts and posted right after, so it does not wait for her to
        // reach the gate.
        const std::string message = finishedMessage();
        walkTo(kGate, Pose::Wait, true, Callback::create(this, &QVTAMoveNpc::exitScence));
        tellGuide(message);
    } else if (const Walk* walk = std::ranges::find(kWalks, target, &Walk::target); walk != std::end(kWalks)) {
        walkTo(isVeryWideScreen() ? walk->cellOnVeryWideScreen : walk->cell, walk->endPose, walk->mirrored);
    } else {
        // No table has the target, so it is taken for an item id.
        const GridPoint cell = getEntityStandByGridPointByItemId(toInt(target));
        walkTo(cell, Pose::Look, getIsRight());
    }
}

void QVTAMoveNpc::placeNpc() {
    const Stand* stand = standOf(piece(1));
    m_npc = makeRef<QVTNpc>();
    m_npc->putOnMap({.skin = piece(0), .cell = stand ? stand->cell : kEntrance});
    m_npc->setScaleX(-1);
    QVNpcManager::shared()->setTnpc(m_npc);
}

void QVTAMoveNpc::walkTo(GridPoint cell, Pose endPose, bool mirrored, Callback* onArrived) {
    // The walk starts from the cell she is on now, wherever the step before has left her.
    QVTAstarHelper::shared()->moveTo({.npc = m_npc,
                                      .from = QVMap::openGlToGrid(m_npc->getPosition()),
                                      .to = cell,
                                      .speed = kWalkingSpeed,
                                      .name = piece(1),
                                      .onArrived = onArrived,
                                      .endPose = endPose,
                                      .endsMirrored = mirrored});
}

void QVTAMoveNpc::moveToSpeDesCallBack() {
    m_npc->setNPCState(Pose::Wait);
    tellGuide("moveNpc:" + piece(1));
}

void QVTAMoveNpc::exitScence() {
    m_npc->setNPCState(Pose::Walk);
    // The removal has to come last in the sequence, or she would vanish at the gate.
    m_npc->runAction(act::sequence({travelTo(kOffTheMap, 15), act::call(this, &QVTAMoveNpc::removeNpc)}));
}

void QVTAMoveNpc::removeNpc() {
    unregister(m_npc);
    m_npc->removeNpc();
}

// Once she has arrived, the same walk may be asked for again.
void QVTAMoveNpc::receiveMsg(Ref* message) {
    // For "moveNpc:Girl,move1" the awaited text is "moveNpc:move1finished"; any other leaves the
    // argument as it is.
    if (textOf(message) == finishedMessage()) m_argument.clear();
}

}  // namespace Tolvane
