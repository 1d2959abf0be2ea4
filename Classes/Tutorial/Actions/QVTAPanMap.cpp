#include "Tutorial/Actions/QVTAPanMap.h"

#include <algorithm>
#include <vector>

#include "Controller/PetManger.h"
#include "Controller/QVGameController.h"
#include "Controller/QVPopupManager.h"
#include "Core/Parse.h"
#include "Map/QVMap.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Scene/Director.h"
#include "Tutorial/QVNewTutorialManager.h"
#include "Tutorial/QVNewbieNpc.h"
#include "Tutorial/QVTACommon.h"
#include "View/Dlg/Gui/Gui.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "Widget/ControlButton.h"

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

// The HUD's buttons, in the window, that nothing of theirs hides: the corners where a field cannot be seen or tapped.
std::vector<Rect> hudButtons() {
    std::vector<Rect> boxes;
    const Node* hud = Gui::existing() ? Gui::existing()->getNode() : nullptr;
    if (!hud) return boxes;
    std::vector<const Node*> waiting{hud};
    while (!waiting.empty()) {
        const Node* node = waiting.back();
        waiting.pop_back();
        if (node != hud && !node->isVisible()) continue;
        if (dynamic_cast<const ControlButton*>(node)) boxes.push_back(node->worldBoundingBox());
        for (const Node* child : node->getChildren()) waiting.push_back(child);
    }
    return boxes;
}

// The footprints of all the views of the item, on the stage.
std::optional<Rect> footprintsOf(int itemId) {
    std::optional<Rect> all;
    for (const QVIsoEntity* view : QVGameController::shared()->getIsoStage()->getEntitiesByItemId(itemId)) {
        const QVRect cells = view->getIsoRect();
        for (const auto& [x, y] : {std::pair{cells.x, cells.y},
                                   {cells.x + cells.width, cells.y},
                                   {cells.x, cells.y + cells.height},
                                   {cells.x + cells.width, cells.y + cells.height}}) {
            const Rect corner{QVMap::gridToOpengl(x, y), Size{}};
            all = all ? all->united(corner) : corner;
        }
    }
    return all;
}

// The fields of a lesson are what the player has to tap and drag over: keeping the guide in sight must not push them
// under a button of the HUD. Each button that they would meet moves the camera by the least that clears it.
Point withFieldsClear(Point centre, int itemId) {
    const std::optional<Rect> fields = itemId == ItemId::kField ? footprintsOf(itemId) : std::nullopt;
    if (!fields) return centre;
    constexpr float kGap = 8;
    const float zoom = QVGameController::shared()->getIsoStage()->getScale();
    const Point middle = Director::shared()->getWinSize().center();
    for (const Rect& button : hudButtons()) {
        const Rect onScreen{middle + (fields->origin - centre) * zoom, fields->size * zoom};
        if (!onScreen.intersects(button)) continue;
        // How far the fields must go to the left, right, down or up to clear it, on the screen.
        const float shifts[] = {onScreen.maxX() - button.minX() + kGap, button.maxX() - onScreen.minX() + kGap,
                                onScreen.maxY() - button.minY() + kGap, button.maxY() - onScreen.minY() + kGap};
        const Point ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // the camera moves against the fields
        const auto least = std::ranges::min_element(shifts) - std::begin(shifts);
        centre += ways[least] * (shifts[least] / zoom);
    }
    return centre;
}

}  // namespace

void QVTAPanMap::enterAction() {
    QVPopupManager::shared()->closeAll();
    const std::optional<Pan> pan = getTargetPos();
    if (pan) centreOn(withFieldsClear(withGuideInSight(pan->target), toInt(m_argument)), pan->seconds);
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
