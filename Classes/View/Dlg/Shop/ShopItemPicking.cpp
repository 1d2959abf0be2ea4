// Pulling an item out of its cell. The stage drags it from there, and ShopUtil settles the price at the drop.

#include <algorithm>

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Controller/QVIsoDecLinkController.h"
#include "Core/Random.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Util/QVGlobalData.h"
#include "Util/QVLocalization.h"
#include "Util/ShopUtil.h"
#include "Util/UIUtil.h"
#include "View/Dlg/Shop/QVSpeTreePop.h"
#include "View/Dlg/Shop/ShopItem.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoPastureAnimal.h"
#include "View/Iso/QVIsoPet.h"
#include "View/Layer/QVGameIsoStageLayer.h"
#include "View/Node/QVShowScrollingText.h"
#include "Widget/ControlButton.h"

namespace Tolvane {

namespace {

constexpr std::string_view kBreedsWithoutLimit[] = {"rabbit", "pig", "alpaca", "horse"};

// 0 when the map has handed none back.
int takeUnplacedTree(const std::string& name) {
    ShopUI* shop = ShopUI::shared();
    int tree = 0;
    if (name == kSpecialTreeName) {
        tree = shop->getlastSpecialTree();
        shop->setlastSpecialTree(0);
    } else if (name == kSpecialForestName) {
        tree = shop->getlastSpecialForest();
        shop->setlastSpecialForest(0);
    }
    return tree;
}

// The rates are percentages.
int rollTreeIndex() {
    int rest = Random::below(100);
    int index = 0;
    for (const auto& rate : Dictionary::orEmpty(gameSession()->gettreeRate())) {
        rest -= intOf(rate.value);
        if (rest <= 0) break;
        ++index;
    }
    return index;
}

// Why an item at its limit cannot be pulled out: the level that lets the player own more, or that there is no such
// level.
std::string limitNotice(const QVDBBaseDefault& record) {
    const std::vector<int> steps = QVPlayer::getItemStepBy(record.id);
    const int next = QVPlayer::getItemStepByIndex(record.id) + 3;
    if (next + 1 < std::ssize(steps)) return localized("unLockcountatlevel", steps[next], steps[next + 1]);
    return localized("shop_ownedMost");
}

const QVBuildingDefault* missingHouseOf(const QVAnimalDefault& animal) {
    if (activePlayer()->getBuildingCount(animal.map_item_id) > 0) return nullptr;
    return QVDatabaseDefault::shared()->buildingForKey(animal.map_item_id);
}

Node* createViewToDrag(int itemId) {
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(itemId);
    if (!animal) return QVPlayer::createQVIsoEntityByItemId(itemId);
    if (animal->pet >= 1) return QVPlayer::createQVIsoPetByItemId(itemId);
    return QVPlayer::createQVIsoAnimalByItemId(itemId);
}

}  // namespace

int ShopItem::randSpecialTreeId(int itemId) {
    const QVBuildingDefault* record = QVDatabaseDefault::shared()->buildingForKey(itemId);
    if (const int unplaced = record ? takeUnplacedTree(record->name) : 0) return unplaced;
    if (!record || record->outputTree.empty()) return ItemId::kSpecialTrees[0];
    return record->outputTree.intValue(std::min(rollTreeIndex(), record->outputTree.count() - 1));
}

void ShopItem::onClickBtn(ControlButton* sender) {
    sender->setScale(1);
    // The slightest rise sets the upward mark, also at the start of a swipe along the strip.
    const bool isPulledOut = sender->hasMovedVertically() || !sender->isHighlighted();
    if (!m_record || !sender->hasMovedUpward() || !isPulledOut) return;
    if (checkCanBuy(m_record->isspecialFruit == 1 ? randSpecialTreeId(m_record->id) : m_record->id)) return doBuyAct();
    QVGlobalData::shared()->touchInShop = false;
    QVGlobalData::shared()->shopItemPicked = false;
}

bool ShopItem::checkCanBuy(int itemId) {
    m_buyItemId = itemId;
    const QVDBBaseDefault* record = QVDatabaseDefault::shared()->objectForKey(itemId);
    if (!record) return false;
    const auto* animal = dynamic_cast<const QVAnimalDefault*>(record);
    if (const QVBuildingDefault* house = animal ? missingHouseOf(*animal) : nullptr) {
        QVShowScrollingText::create(localized("shop_houseFirst", localized(house->name), localized(animal->name)));
        return checkCanBuy(house->id);
    }
    if (ShopUtil::isInStorage(*record)) return true;

    const QVPlayer* player = activePlayer();
    if (player->level < record->unlock_level || player->getCharmLevel() < record->unlock_charmLevel) {
        ShopUI::shared()->hide();
        return false;
    }
    const bool mayOwnMore = player->getBuyableItemCount(itemId) < player->getShopItemLimitById(itemId) ||
                            ShopUtil::hasNoLimit(*record) ||
                            (animal && std::ranges::count(kBreedsWithoutLimit, animal->breed) > 0);
    // A pull that buys nothing says why, or the player is left with an item that will not come out.
    if (!mayOwnMore) QVShowScrollingText::create(limitNotice(*record));
    return mayOwnMore;
}

void ShopItem::doBuyAct() {
    Node* view = createViewToDrag(m_buyItemId);
    if (!view) return;
    QVGameController::shared()->getIsoStage()->setIsBuy(true);
    ShopUI::shared()->hide();
    UIUtil::setCursorDragging(true);
    view->setVisible(false);  // until the stage has put it under the finger
    UIUtil::addChildToLayer(ContainerTag::kMovable, view, ContainerTag::kShopItem);
    if (auto* entity = dynamic_cast<QVIsoEntity*>(view); entity && entity->isLinkIso()) {
        QVIsoDecLinkController::shared()->endRefreshIso(entity);
    }
    QVAudioEngine::shared()->playEffect("ShopItemSelect");
    QVGlobalData::shared()->shopItemPicked = true;
}

}  // namespace Tolvane
