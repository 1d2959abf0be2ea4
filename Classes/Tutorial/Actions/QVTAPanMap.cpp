#include "Tutorial/Actions/QVTAPanMap.h"

#include <algorithm>

#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Core/Parse.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVNewbieNpc.h"
#include "Tutorial/QVTACommon.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {
namespace {

struct Place {
    std::string_view name;
    GridPoint onWideScreen;
    GridPoint onOtherScreens;
    float seconds;
};

constexpr Place kPlaces[] = {
    {"farmlandGuide", {12, 3}, {11, 5}, 3},   {"chickHouseGuide", {4, 6}, {4, 6}, 2},
    {"feedMillGuide", {7, 15}, {6, 16}, 2},   {"Bush", {3, 15}, {3, 15}, 2.5f},
    {"truckGuide", {9, 9}, {10, 9}, 1.5f},    {"bakeryGuide", {5, 15}, {4, 16}, 3.5f},
    {"donkey", {20, 5}, {20, 5}, 1.5f},       {"mailBox", {16, 6}, {16, 6}, 1.5f},
    {"goFriHomeTip", {3, 12}, {3, 12}, 2.5f}, {"friendTradeShop", {22, 12}, {22, 12}, 3.5f},
};

// From a map object's top corner to what should be in the middle of the window.
Point focusOf(int itemId) {
    switch (itemId) {
        case ItemId::kField: return {0, 80};
        case ItemId::kChickenHouse: return {0, -110};  // the open shop must leave the pen free for the chickens
        case ItemId::kStation: return {384, -384};     // the train and the girl beside it
        default: return {};
    }
}

// Her bubble is all that tells a new player what to do, and a narrow window would often leave it outside.
Point withGuideInSight(Point centre) {
    const QVNewbieNpc* guide = QVNewTutorialManager::getNewbieNpc();
    if (!guide || !gameSession()->useGuide1) return centre;
    const Rect speaking = guide->getSpeakingArea();
    const Point reach = QVGameController::shared()->getIsoStage()->getViewPort().size.center();
    return {std::min(std::max(centre.x, speaking.maxX() - reach.x), speaking.minX() + reach.x),
            std::min(std::max(centre.y, speaking.maxY() - reach.y), speaking.minY() + reach.y)};
}

}  // namespace

void QVTAPanMap::enterAction() {
    QVPopupManager::shared()->closeAll();
    if (const std::optional<Pan> pan = getTargetPos()) centreOn(withGuideInSight(pan->target), pan->seconds);
}

std::optional<QVTAPanMap::Pan> QVTAPanMap::getTargetPos() {
    const int itemId = toInt(m_argument);
    if (itemId == 0) {
        const Place* place = std::ranges::find(kPlaces, m_argument, &Place::name);
        if (place == std::end(kPlaces)) return Pan{QVMap::gridToOpengl(m_lastPlace)};
        m_lastPlace = QVTACommon::getRatioType() == 1 ? place->onWideScreen : place->onOtherScreens;
        return Pan{QVMap::gridToOpengl(m_lastPlace), place->seconds};
    }

    const QVIsoEntity* animal = itemId == ItemId::kFirstZooAnimal ? PetManger::shared()->getTApet() : nullptr;
    if (animal && animal->getModel()) return Pan{animal->getPosition() + Point{0, 100}, 1.5f};
    const QVIsoEntity* view = getEntityByItemId(itemId);
    if (!view) return {};
    return Pan{view->getPosition() + focusOf(itemId), 0.5f};
}

}  // namespace Tolvane
