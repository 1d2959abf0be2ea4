// Buying, placing, moving and turning things on the own farm.

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Map/QVMap.h"
#include "Map/QVTileManager.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPet.h"
#include "Model/QVPlayer.h"
#include "Net/QVNetCommand.h"
#include "Tutorial/GuideView.h"
#include "Util/CommUtil.h"
#include "Util/NotifyUtil.h"
#include "View/Dlg/Shop/ShopUI.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoFarm.h"
#include "View/Iso/QVIsoNewAnimal.h"
#include "View/Iso/QVIsoPlayerNpc.h"
#include "View/Iso/QVIsoWorkshop.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {

namespace {

// Charges for, places, moves and turns what stands on the own farm. doBuyIsoEntity works out the
// price, takes the piece from storage or has it paid for, and passes it to placeAndReport, which
// puts the view on the map and queues it in m_pendingPurchases until _netCB1 pairs it with its
// reply. Stored fields take the separate way through placeStoredField and are not queued. The move
// checks change nothing; canMoveCheck joins the test of bounds and driveway with the search for
// other things on the floor and on the given layer.
constexpr char kBuy[] = "building/Buy";
// The order counts, as the values go to the server as "buytype": 0 for a new piece, 1 for one from
// storage.
enum BuyType { kBuyNew, kFromStorage };

constexpr int kTutorialPurchases[] = {ItemId::kChickenHouse, ItemId::kFeedMill, ItemId::kBakery};
constexpr int kShopStaysClosedAfter[] = {ItemId::kDogHouse, ItemId::kCatHouse};
constexpr int kFeedWithZooHouse = 3;

// The driveway runs along these rows. Only what starts left of it may reach into them.
constexpr int kDrivewayMinX = 3;
// Both rows belong to the driveway, which thus covers rows 13, 14 and 15.
constexpr int kDrivewayMinY = 13;
constexpr int kDrivewayMaxY = 15;

// For a building's or an animal's record.
template <class Record>
void payFor(const Record& item) {
    // Tickets replace money altogether: an item with a ticket cost takes neither cash nor coins.
    if (!item.ticket_cost.empty()) {
        for (const auto [ticket, count] : AttributeList(item.ticket_cost).pairs()) {
            gameSession()->updatePackageItemCountById(ticket, -count);
        }
        return;
    }
    int cash = item.cash_cost;
    int coins = activePlayer()->getBuyableItemCoinPrice(item.id);
    // A sale price replaces the cash price if there is one, otherwise the coin price. With 5 cash
    // and a sale price of 3, 3 cash are taken; with no cash price and 200 coins, a sale price of
    // 150 makes it 150 coins.
    if (const int salePrice = gameSession()->isSaleItem(item.id); salePrice > 0) (cash > 0 ? cash : coins) = salePrice;
    activePlayer()->updateCashAndCoin(cash, coins);
}

// Gives the data id of the piece.
int takeOutOfStorage(int itemId) {
    const int dataId = activePlayer()->displayDecoration(itemId);
    // The id is returned even when no record is found under it, which is why placeStoredField
    // looks the record up and stops on null.
    if (QVEntity* stored = activePlayer()->getBuilding(dataId)) stored->state = 0;
    return dataId;
}

// Gives the data id that the record has until the server answers.
int enterNewBuilding(QVEntity& record) {
    activePlayer()->addBuilding(&record);
    record.place_time = CommUtil::getCurrentTime();
    if (record.buildingRecord->type == ItemType::kWorkshop) {
        record.grids = record.buildingRecord->input_max;
        record.level = 0;
    }
    // One above the highest id, so 41 gives 42. The caller writes it into the record, and
    // confirmPurchase later replaces it with the server's.
    return activePlayer()->getMaxDataId() + 1;
}

void putUnder(const Node& dropped, QVEntity& record) {
    const GridPoint cell = QVMap::openGlToGrid(dropped.getPosition());
    record.iso_x = cell.x;
    record.iso_y = cell.y;
}

bool mayOwnAnother(int itemId) {
    // The bound is strict: with a limit of 3, owning 2 leaves room for one more and owning 3 does
    // not.
    return activePlayer()->getBuildingCount(itemId) < activePlayer()->getShopItemLimitById(itemId);
}

void returnToShop(const QVBuildingDefault& bought) {
    // Fruit and decorations bring the shop back even at their limit, other types only while
    // another one may be owned.
    if (!mayOwnAnother(bought.id) && bought.type != ItemType::kFruit && bought.type != ItemType::kDecoration) return;
    // What is not for sale is listed only while some of it is in storage.
    const bool isForSale = bought.QVDBBaseDefault::in_store != -1;
    // With the last stored piece gone the item has to leave the list, so the list is renewed
    // before the shop opens.
    if (!isForSale && activePlayer()->getDecorationInOwnCount(bought.id) == 0) ShopUI::shared()->refreshItemData();
    if (!ItemId::isAmong(bought.id, kShopStaysClosedAfter)) ShopUI::shared()->open();
}

void confirmPurchase(QVEntity& record, const Dictionary& reply) {
    const QVBuildingDefault& building = *record.buildingRecord;
    // Replaces the provisional id, and also the -1 of a workshop that has been waiting for this
    // reply.
    record.dataid = reply.intValue("dataid");
    record.place_time = reply.intValue("place_time");
    if (building.type == ItemType::kWorkshop) record.grids = building.input_max;
    if (building.type == ItemType::kZoo) {
        // Never lowers the number of places: 4 with a starting number of 2 stays 4, and 0 becomes
        // 2.
        record.grids = std::max(record.grids, building.input_start);
        // The feed comes with the server's answer and not with the drop, so a purchase without
        // reply data brings none.
        gameSession()->updatePackageItemCountById(building.feed_item, kFeedWithZooHouse);
    }
}

// What walks about the farm stands in no building's way. People count too: the guide waits on the very grass where
// she asks for a building, and a visitor may stop anywhere, and a drop onto either was refused with no cause in sight.
bool isRoaming(const QVIsoEntity& view) {
    const bool isPerson = dynamic_cast<const GuideView*>(&view) || dynamic_cast<const QVIsoPlayerNpc*>(&view);
    return isPerson || view.getClassName() == "QVIsoPet" || view.getClassName() == "QVIsoNewAnimal";
}

// A fence also owns tiles outside its footprint.
bool crossesLinkedView(const QVRect& area, const QVIsoEntity* moved) {
    for (int x = area.x; x < area.x + area.width; ++x) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            const QVTile* tile = QVTileManager::shared()->getTile(x, y);
            const QVIsoEntity* owner = tile ? tile->getOwner() : nullptr;
            // The moved view is passed over, or a fence shifted by one cell would be stopped by
            // its own tiles. A cell without a tile or an owner does not block.
            if (owner && owner != moved && owner->isLinkIso()) return true;
        }
    }
    return false;
}

}  // namespace

void QVGameController::doBuyIsoEntity(QVIsoEntity* view) {
    const QVBuildingDefault* building = view ? view->getBuildingRecord() : nullptr;
    if (!building) return;
    // Before the new object counts towards the price.
    const int coinPrice = activePlayer()->getBuyableItemCoinPrice(building->id);
    const bool isStored = activePlayer()->getDecorationInOwnCount(building->id) > 0;
    if (isStored && building->type == ItemType::kFarmland) return placeStoredField(view);

    // Besides fields only decorations come out of storage here. Other types go on to be paid for,
    // whatever storage holds.
    if (isStored && building->type == ItemType::kDecoration) {
        placeAndReport(view, takeOutOfStorage(building->id), false, coinPrice);
    } else {
        // payFor asks for the coin price anew, so it must run before enterNewBuilding adds the
        // object to those the price depends on.
        payFor(*building);
        placeAndReport(view, enterNewBuilding(*view->getModel()), true, coinPrice);
    }
    gameSession()->setUnlockItemsInShop();

    // A workshop waits for the server's word before it starts to build.
    if (dynamic_cast<QVIsoWorkshop*>(view) && building->id != ItemId::kMine && building->id != ItemId::kTrain) {
        // The buy command has already been built with the provisional id, so the -1 marks the
        // local record alone until confirmPurchase writes the server's id.
        view->getModel()->dataid = -1;
        view->initSkin();
    }
    returnToShop(*building);
}

// The stored record gets a view of its own; the dropped one only says where.
void QVGameController::placeStoredField(QVIsoEntity* dropped) {
    const int itemId = dropped->getBuildingRecord()->id;
    QVEntity* field = activePlayer()->getBuilding(takeOutOfStorage(itemId));
    if (!field) return;
    putUnder(*dropped, *field);
    QVIsoFarm* view = QVIsoFarm::create();
    view->initData(field);
    view->initSkin();
    addToIsoStageLayer(view, 0, true);

    // No callback and no entry in m_pendingPurchases: the field keeps the id it was stored under,
    // so nothing has to be written back from the reply.
    QVNetCommand::create(kBuy)
        ->add("itemid", itemId)
        ->add("itemtype", ItemType::kFarmland)
        ->add("iso_x", field->iso_x)
        ->add("iso_y", field->iso_y)
        ->add("buytype", kFromStorage)
        ->add("dataid", field->dataid)
        ->send();
    if (mayOwnAnother(itemId)) ShopUI::shared()->open();
}

void QVGameController::placeAndReport(QVIsoEntity* view, int dataId, bool isNew, int coinPrice) {
    QVEntity& record = *view->getModel();
    const QVBuildingDefault& building = *record.buildingRecord;
    putUnder(*view, record);
    record.dataid = dataId;
    view->setTag(Node::kNoTag);
    addToLayerOf(view, 0, true);
    view->initTiles();
    // Experience is for new purchases only, so storing a decoration and putting it out again earns
    // nothing.
    if (auto* decoration = dynamic_cast<QVIsoDecoration*>(view); decoration && isNew) decoration->addBuyExp();

    m_lastBoughtItemId = building.id;
    m_lastBoughtType = building.type;
    // Each entry belongs to one command that ends in _netCB1. Adding here and removing there must
    // stay in step, or a reply would confirm the wrong view.
    m_pendingPurchases.emplace_back(view);
    QVNetCommand* buy = QVNetCommand::create(kBuy)
                            ->add("itemid", building.id)
                            ->add("s_coin", coinPrice)
                            ->add("itemtype", building.type)
                            ->add("iso_x", record.iso_x)
                            ->add("iso_y", record.iso_y)
                            ->add("buytype", isNew ? kBuyNew : kFromStorage)
                            ->add("dataid", dataId)
                            ->onSuccess(this, &QVGameController::_netCB1);
    if (gameSession()->useGuide1 && ItemId::isAmong(building.id, kTutorialPurchases)) {
        // For an item id of 1001 the step is "Buy1001"; the server and the tutorial's listeners
        // get the same text.
        const std::string step = "Buy" + std::to_string(building.id);
        buy->add("guideKey1", step);
        NotifyUtil::shared()->postText(Notification::kNewbieTutorial, step);
    }
    buy->send();
}

// Replies come in the order of the purchases.
void QVGameController::_netCB1(QVNetResult* result) {
    if (m_lastBoughtType == ItemType::kFruit) gameSession()->countMerchantGoods(m_lastBoughtItemId);
    if (m_pendingPurchases.empty()) return;
    const RefPtr<QVIsoEntity> view = m_pendingPurchases.front();
    // Removed before the result is looked at, so a reply without data still uses up its entry and
    // the next one meets its own view. The local reference holds the view from here on.
    m_pendingPurchases.pop_front();
    // The view may have been put back into storage meanwhile.
    if (result->getResultData() && view->getModel()) confirmPurchase(*view->getModel(), result->reply());
}

// Takes the payment and renews what the shop has unlocked. The view is not used, and no command is
// sent from here.
void QVGameController::doBuyAnimal(int itemId, QVIsoEntity*) {
    const QVAnimalDefault* animal = QVDatabaseDefault::shared()->animalForKey(itemId);
    if (!animal) return;
    payFor(*animal);
    gameSession()->setUnlockItemsInShop();
}

bool QVGameController::canMoveCheck(Node* layer, QVIsoEntity* view, const GridPoint& cell) const {
    // With no layer or no view there is nothing to test against, so the move is allowed.
    if (!layer || !view) return true;
    // An animal needs just one walkable tile under it; its footprint, the driveway and its
    // neighbours are not asked about.
    if (dynamic_cast<QVIsoNewAnimal*>(view)) {
        const QVTile* tile = QVTileManager::shared()->getTile(cell.x, cell.y);
        return tile && tile->getisWalkable();
    }
    return moveCheck(view, cell) && !moveCheckOver(m_stage->getFloorLayer(), view, cell) &&
           !moveCheckOver(layer, view, cell);
}

bool QVGameController::moveCheck(QVIsoEntity* view, const GridPoint& cell) const {
    const QVRect footprint = view->getIsoRect();
    // The last cell still belongs to the footprint: a width of 2 at x 5 ends at 6, hence the
    // inclusive comparisons below.
    const GridPoint last = cell + GridPoint{footprint.width - 1, footprint.height - 1};
    const bool isInBounds = cell.x >= QVMap::GRID_BOUND_MIN_X && last.x <= QVMap::GRID_BOUND_MAX_X &&
                            cell.y >= QVMap::GRID_BOUND_MIN_Y && last.y <= QVMap::GRID_BOUND_MAX_Y;
    // At x 3 or beyond, a height of 2 starting in row 12 ends in row 13 and is refused. At x 2 a
    // width of 3 reaches over columns 2 to 4 and is allowed, since only the starting column
    // counts.
    const bool isOnDriveway = cell.x >= kDrivewayMinX && cell.y <= kDrivewayMaxY && last.y >= kDrivewayMinY;
    return isInBounds && !isOnDriveway;
}

bool QVGameController::moveCheckOver(Node* layer, QVIsoEntity* view, const GridPoint& cell) const {
    // True means blocked, so canMoveCheck negates the answer. An empty layer blocks nothing, and
    // the fence tiles are then not searched either.
    if (!layer || !view || layer->getChildren().empty()) return false;
    const QVRect area{cell.x, cell.y, view->getWidth(), view->getHeight()};
    for (Node* child : layer->getChildren()) {
        const auto* other = dynamic_cast<QVIsoEntity*>(child);
        if (other && !isRoaming(*other) && other->checkOver(area)) return true;
    }
    // Linked owners count on the other layers only; when the floor itself is searched, its
    // children alone decide.
    return layer != m_stage->getFloorLayer() && crossesLinkedView(area, view);
}

void QVGameController::doMoved(Node* layer, QVIsoEntity* view) {
    if (layer && view) doMoveCmd(view);
}

void QVGameController::doMoveCmd(QVIsoEntity* view) {
    // The command sends the cell where the view stands now, so the view must have been moved
    // before this is called.
    const QVRect footprint = view->getIsoRect();
    // The server does not keep where animals roam.
    if (auto* zooAnimal = dynamic_cast<QVIsoNewAnimal*>(view)) {
        if (QVNewAnimal* record = zooAnimal->getNewAnimal()) {
            record->iso_x = footprint.x;
            record->iso_y = footprint.y;
        }
        return;
    }
    const QVBuildingDefault* building = view->getBuildingRecord();
    if (!building) return;
    QVNetCommand::create("building/Move")
        ->add("itemid", building->id)
        ->add("itemtype", building->type)
        ->add("iso_x", footprint.x)
        ->add("iso_y", footprint.y)
        ->add("dataid", view->getModel()->dataid)
        ->send();
}

void QVGameController::doRotateCmd(QVIsoEntity* view) {
    const QVBuildingDefault* building = view->getBuildingRecord();
    if (!building) return;
    QVEntity& record = *view->getModel();
    // Flipped before the command is built, which sends the new value. "1" becomes "0", and
    // anything else, an empty text included, becomes "1".
    record.direction = record.direction == "1" ? "0" : "1";
    QVNetCommand::create("building/Rotate")
        ->add("itemtype", building->type)
        ->add("dataid", record.dataid)
        ->add("dir", record.direction)
        ->send();
}

}  // namespace Tolvane
