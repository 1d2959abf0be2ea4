#include <algorithm>

#include "Controller/QVGameController.h"
#include "Controller/QVIsoDecLinkController.h"
#include "Database/QVDatabaseDefault.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Util/QVGlobalData.h"
#include "Util/ShopUtil.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Iso/QVIsoPastureAnimal.h"
#include "View/Iso/QVIsoPet.h"
#include "View/Layer/ContainerTag.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"

namespace Tolvane {

Node* QVGameIsoStageLayer::getShopItem() const {
    // A lifted view keeps its data id as its tag, and that may be any number.
    Node* item = m_movableLayer->getChildByTag(ContainerTag::kShopItem);
    return item == m_movingEntity.get() ? nullptr : item;
}

void QVGameIsoStageLayer::dragShopItem(Node& item) {
    item.setVisible(true);
    if (auto* view = dynamic_cast<QVIsoEntity*>(&item)) {
        const GridPoint cell = snappedCellAt(m_lastTouchPos, *view);
        view->setIsDrawGrid(true);
        relink(*view, cell, hoverAt(*view, cell));
    } else {
        item.setPosition(convertToNodeSpace(m_lastTouchPos));
    }
    _moveAndMapScroll(m_lastTouchPos);
}

void QVGameIsoStageLayer::dropShopItem(Node& item) {
    m_isBuy = false;
    UIUtil::setCursorDragging(false);
    QVGlobalData::shared()->shopItemPicked = false;
    m_tint.forget();
    item.setVisible(true);
    item.setPosition(convertToNodeSpace(m_lastTouchPos));

    auto* view = dynamic_cast<QVIsoEntity*>(&item);
    if (view && !dynamic_cast<QVIsoPet*>(view)) return dropShopView(*view);
    doToolUpAction(adjustGrid(cellAt(m_lastTouchPos), view), &item);
    // A pet keeps its record: the shop may still be asking whether to buy it.
    item.removeFromParent(/*cleanup=*/!view);
}

bool QVGameIsoStageLayer::putBackShopItem() {
    const RefPtr<Node> item = getShopItem();
    if (!item || !m_isBuy) return false;
    takeBackShopItem(*item);
    UIUtil::setCursorDragging(false);
    QVGlobalData::shared()->shopItemPicked = false;
    return true;
}

// Nothing was bought: the shop is not opened again, which would close the dialog that may have cancelled the drag.
void QVGameIsoStageLayer::takeBackShopItem(Node& item) {
    m_isBuy = false;
    m_tint.forget();
    auto* view = dynamic_cast<QVIsoEntity*>(&item);
    if (view && view->isLinkIso()) {
        view->clearTiles();
        QVIsoDecLinkController::shared()->deleteIsoEntity(dynamic_cast<QVIsoDecoration*>(view));
    }
    item.removeFromParent();
}

void QVGameIsoStageLayer::dropShopView(QVIsoEntity& view) {
    const GridPoint cell = snappedCellAt(m_lastTouchPos, view);
    view.setPosition(QVMap::gridToOpengl(cell));
    if (!canStandAt(view, cell)) return rejectShopView(view);
    view.removeFromParent(false);
    if (ShopUtil::shared()->checkCanBuy(&view)) {
        dobuyEntityAct(&view);
    } else {
        relink(view, cell, false);  // the purchase may never be confirmed
    }
}

void QVGameIsoStageLayer::rejectShopView(QVIsoEntity& view) {
    QVShowScrollingText::showKey("putInRightPlace");
    ShopUI* shop = ShopUI::shared();
    shop->open();
    if (view.isLinkIso()) {
        view.clearTiles();
        QVIsoDecLinkController::shared()->deleteIsoEntity(dynamic_cast<QVIsoDecoration*>(&view));
    }
    if (ItemId::isAmong(view.getItemId(), ItemId::kSpecialTrees)) shop->setlastSpecialTree(view.getItemId());
    if (ItemId::isAmong(view.getItemId(), ItemId::kSpecialForests)) shop->setlastSpecialForest(view.getItemId());
    view.removeFromParent();
}

void QVGameIsoStageLayer::dobuyEntityAct(QVIsoEntity* view) {
    if (!view) return;
    const RefPtr<QVIsoEntity> held(view);
    QVGameController::shared()->doBuyIsoEntity(view);
    m_tint._stopBuildingTint(*view);
    view->setIsDrawGrid(false);
    if (view->isLinkIso()) QVIsoDecLinkController::shared()->endRefreshIso(view);
}

void QVGameIsoStageLayer::dobuyAnimalAct(QVIsoEntity* house, Node* animal) {
    if (house && animal) house->doToolUpAction(animal);
}

// An animal of a pen goes into the pen that covers the cell, whoever else stands there: a pet or a visitor in front
// of the pen is not what a person aims at. A pet goes on open ground. Anything else, or a drop that nothing takes,
// is told so: a drop must never pass without a word.
void QVGameIsoStageLayer::doToolUpAction(GridPoint cell, Node* animal) {
    std::vector<QVIsoEntity*> covering = getViews();
    std::erase_if(covering, [cell](const QVIsoEntity* view) { return !view->checkOver(cell.x, cell.y); });
    if (dynamic_cast<QVIsoPastureAnimal*>(animal)) {
        const auto pen = std::ranges::find_if(
            covering, [](const QVIsoEntity* view) { return dynamic_cast<const QVIsoPasture*>(view); });
        if (pen != covering.end()) {
            if (ShopUtil::shared()->checkCanBuy(*pen, animal)) dobuyAnimalAct(*pen, animal);
            return;
        }
    } else if (auto* pet = dynamic_cast<QVIsoPet*>(animal); pet && covering.empty() && dropPetAt(cell, *pet)) {
        return;
    }
    QVShowScrollingText::showKey("putInRightPlace");
}

// A pet goes on open ground, and joins its house wherever that stands. False when either is lacking.
bool QVGameIsoStageLayer::dropPetAt(GridPoint cell, QVIsoEntity& pet) {
    const QVAnimalDefault* record = QVDatabaseDefault::shared()->animalForKey(pet.getItemId());
    const QVTile* tile = QVTileManager::shared()->getTile(cell);
    if (!record || !tile || !tile->getisWalkable()) return false;
    const std::vector<QVIsoEntity*> houses = getEntitiesByItemId(record->map_item_id);
    if (houses.empty()) return false;
    m_petDropCell = cell;
    if (ShopUtil::shared()->checkCanBuy(houses.front(), &pet)) dobuyAnimalAct(houses.front(), &pet);
    return true;
}

}  // namespace Tolvane
