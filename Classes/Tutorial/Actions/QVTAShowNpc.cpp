/*
 * Puts the tutorial's guide at the place that the argument names, making her on first use and
 * moving the same view afterwards. "Exit" posts "npcExit" and then removes her, if she is there.
 */
#include "Tutorial/Actions/QVTAShowNpc.h"

#include <algorithm>

#include "Core/Parse.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVNewbieNpc.h"
#include "Util/NotifyUtil.h"
#include "View/Iso/Travel.h"

namespace Tolvane {

void QVTAShowNpc::enterAction() {
    RefPtr<QVNewbieNpc> guide = QVNewTutorialManager::getNewbieNpc();
    if (m_argument == "Exit") {
        NotifyUtil::shared()->postText(Notification::kNewbieTutorial, "npcExit");
        if (guide) guide->removeNpc();
        return;
    }

    const Place place = initPos();
    if (guide) {
        guide->standAt(place.cell);
    } else {
        guide = makeRef<QVNewbieNpc>();
        guide->putOnMap({"Girl", place.cell, QVNewTutorialManager::kGuideItemId, "0,-60,0,0"});
        guide->setNPCState(QVNpcSpinNode::State::Idle);
    }
    // Set for a guide who was already there too, since she would otherwise keep the facing of her
    // last place.
    guide->getNpcNode()->setScaleX(place.facing);
    sortBuildingLayer();
}

QVTAShowNpc::Place QVTAShowNpc::initPos() {
    static constexpr Place kPlaces[] = {
        {"yellowPig", {14, 12}, -1},
        {"farmland", {8, 7}},
        {"chickHouse", {3, 10}, -1},
        {"bakery", {4, 15}, -1},
        {"feedMill", {7, 16}, -1},
        {"goFriHomeTip", {3, 12}},
        {"friendTradeShop", {22, 15}, -1},
        {"mainHouse", {3, 12}},
        {"mailBox", {16, 8}},
        {"200003", {2, 13}},  // where her bubble is clear of the arrow over the board
    };
    // Names are tried before item ids, so "200003" gets its listed cell 2,13. Any other number
    // gets the cell found for that item, with the default facing of 1.
    const Place* place = std::ranges::find(kPlaces, m_argument, &Place::name);
    return place != std::end(kPlaces) ? *place : Place{{}, getEntityStandByGridPointByItemId(toInt(m_argument))};
}

}  // namespace Tolvane
