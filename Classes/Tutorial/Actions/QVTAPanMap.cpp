#include "Tutorial/Actions/QVTAPanMap.h"

#include <algorithm>

#include "Controller/PetManger.h"
#include "Controller/QVPopupManager.h"
#include "Core/Parse.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Tutorial/QVTACommon.h"
#include "View/Iso/QVIsoNewAnimal.h"

namespace Tolvane {
namespace {

struct Place {
    std::string_view name;
    GridPoint onWideScreen;
    GridPoint onOtherScreens;
    float seconds;
};

constexpr Place kPlaces[] = {
    {"farmlandGuide", {12, 3}, {11, 5}, 3},
    {"chickHouseGuide", {4, 6}, {4, 6}, 2},
    {"feedMillGuide", {7, 15}, {6, 16}, 2},
    {"Bush", {3, 15}, {3, 15}, 2.5f},
    {"truckGuide", {9, 9}, {10, 9}, 1.5f},
    {"bakeryGuide", {5, 15}, {4, 16}, 3.5f},
    {"donkey", {20, 5}, {20, 5}, 1.5f},
    {"mailBox", {16, 6}, {16, 6}, 1.5f},
    {"goFriHomeTip", {3, 12}, {3, 12}, 2.5f},
    {"friendTradeShop", {22, 12}, {22, 12}, 3.5f},
};

}  // namespace

void QVTAPanMap::enterAction() {
    QVPopupManager::shared()->closeAll();
    if (const std::optional<Pan> pan = getTargetPos()) centreOn(pan->target, pan->seconds);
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
    return Pan{view->getPosition() + Point{0, itemId == ItemId::kField ? 80 : 0}, 0.5f};
}

}  // namespace Tolvane
