// Making records and map views, and finding them on the map.

#include <algorithm>

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVFarm.h"
#include "Model/QVFruit.h"
#include "Model/QVPetBuilding.h"
#include "Model/QVPlayer.h"
#include "Model/QVWishWell.h"
#include "View/Iso/QVIsoActivityGarbage.h"
#include "View/Iso/QVIsoDecoration.h"
#include "View/Iso/QVIsoFarm.h"
#include "View/Iso/QVIsoFruit.h"
#include "View/Iso/QVIsoGarbage.h"
#include "View/Iso/QVIsoNewAnimalHouse.h"
#include "View/Iso/QVIsoPasture.h"
#include "View/Iso/QVIsoPastureAnimal.h"
#include "View/Iso/QVIsoPet.h"
#include "View/Iso/QVIsoWorkshop.h"
#include "View/Iso/QVisoExpaned.h"
#include "View/Layer/QVGameIsoStageLayer.h"

namespace Tolvane {

namespace {

// Returning the base pointer gives each instance the same signature, so the table below can hold
// them as plain function pointers; view() does the same for map views.
template <class Record>
QVEntity* record() {
    return make<Record>();
}

template <class View>
QVIsoEntity* view() {
    return View::create();
}

// A null pointer means that the type has no class of that sort, and callers have to test it before
// the call.
struct Kind {
    std::string_view type;
    QVEntity* (*createRecord)();
    QVIsoEntity* (*createView)();
};

// Garbage gets its records from the static data, and the well its view from the game controller.
constexpr Kind kKinds[] = {
    {ItemType::kFarmland, record<QVFarm>, view<QVIsoFarm>},
    {ItemType::kPasture, record<QVPasture>, view<QVIsoPasture>},
    {ItemType::kPetHouse, record<QVPetBuilding>, view<QVIsoPetHouse>},
    {ItemType::kWorkshop, record<QVWorkshop>, view<QVIsoWorkshop>},
    {ItemType::kFruit, record<QVFruit>, view<QVIsoFruit>},
    {ItemType::kDecoration, record<QVDecoration>, view<QVIsoDecoration>},
    {ItemType::kZoo, record<QVNewAnimalHouse>, view<QVIsoNewAnimalHouse>},
    {ItemType::kWishWell, record<QVWishWell>, nullptr},
    {ItemType::kGarbage, nullptr, view<QVIsoGarbage>},
    {ItemType::kBadWorkshop, nullptr, view<QVIsoGarbage>},
    {ItemType::kLockedSpace, nullptr, view<QVisoExpaned>},
    {ItemType::kActivityGarbage, nullptr, view<QVIsoActivityGarbage>},
};

Kind kindOf(std::string_view type) {
    const auto* kind = std::ranges::find(kKinds, type, &Kind::type);
    // An unknown type gives a Kind with both pointers null, so it needs no case of its own in the
    // callers.
    return kind == std::end(kKinds) ? Kind{} : *kind;
}

QVEntity* createRecord(const QVBuildingDefault& building, const Dictionary& data) {
    QVEntity* entity = QVPlayer::createQVEntityByType(building.type);
    if (!entity) return nullptr;
    // Has to be set before setData(), because a zoo house takes its default grids from this record
    // while loading. The entity points at the static row and does not copy it.
    entity->buildingRecord = &building;
    entity->setData(&data);
    // The well's own data comes from the game controller rather than from the farm's dictionary,
    // so it is added in a second step.
    if (auto* well = dynamic_cast<QVWishWell*>(entity)) {
        well->setWishWellData(QVGameController::shared()->getWishWellDic());
    }
    return entity;
}

int staticIdOf(const QVEntity& entity) {
    // The building goes before the garbage. A record with neither gives 0, which includes event
    // garbage, as that has a record field of its own.
    if (entity.buildingRecord) return entity.buildingRecord->id;
    return entity.garbageRecord ? entity.garbageRecord->id : 0;
}

std::vector<QVIsoEntity*> viewsOnMap(int itemId) {
    std::vector<QVIsoEntity*> found;
    QVGameIsoStageLayer* stage = QVGameController::shared()->getIsoStage();
    // Without a stage there is no map, and callers get an empty list instead of an error.
    if (!stage) return found;
    for (QVIsoEntity* mapView : stage->getViews()) {
        // Views without a model are left out, so callers may use getModel() on each result without
        // a test.
        if (mapView->getModel() && staticIdOf(*mapView->getModel()) == itemId) found.push_back(mapView);
    }
    return found;
}

}  // namespace

QVEntity* QVPlayer::createQVEntityByType(std::string_view type) {
    const Kind kind = kindOf(type);
    return kind.createRecord ? kind.createRecord() : nullptr;
}

QVEntity* QVPlayer::createQVEntityByItemId(int itemId) {
    const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(itemId);
    if (!building) return nullptr;
    // A new object has no server data yet, so a dictionary with just the item id takes it through
    // the same loading path as a saved one.
    Dictionary data;
    data.setInt("itemid", itemId);
    return createRecord(*building, data);
}

QVEntity* QVPlayer::_initQVEntity(const Ref* object) {
    // The cast gives null for a missing object as well as for one that is not a dictionary, so a
    // farm without a well ends here quietly.
    const auto* data = dynamic_cast<const Dictionary*>(object);
    if (!data) return nullptr;
    const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(data->intValue("itemid"));
    if (!building) {
        logDebug("initEntity fail, item not found. ItemId={}", data->text("itemid"));
        return nullptr;
    }
    QVEntity* entity = createRecord(*building, *data);
    // Here the item is known, but its type has no record class, as with garbage; hence the type is
    // logged and not the id.
    if (!entity) logDebug("initEntity fail, item not found. ItemType={}", building->type);
    return entity;
}

QVIsoEntity* QVPlayer::createQVIsoEntityByType(std::string_view type) {
    const Kind kind = kindOf(type);
    // Null for an unknown type and also for the wishing well, whose table row has no view.
    return kind.createView ? kind.createView() : nullptr;
}

QVIsoEntity* QVPlayer::createQVIsoEntityByItemId(int itemId) {
    const QVBuildingDefault* building = QVDatabaseDefault::shared()->buildingForKey(itemId);
    QVIsoEntity* mapView = building ? createQVIsoEntityByType(building->type) : nullptr;
    if (!mapView) return nullptr;
    // Garbage types have a view but no record class, so their view is returned without these two
    // steps.
    if (QVEntity* entity = createQVEntityByItemId(itemId)) {
        mapView->initDataUnplaced(entity);
        mapView->initSkin();
    }
    return mapView;
}

QVIsoPastureAnimal* QVPlayer::createQVIsoAnimalByItemId(int itemId) {
    QVIsoPastureAnimal* animal = QVIsoPastureAnimal::create();
    animal->initData(0, itemId, 0);
    animal->setAnchorPoint({0, 0});
    return animal;
}

QVIsoPet* QVPlayer::createQVIsoPetByItemId(int itemId) {
    QVIsoPet* pet = QVIsoPet::create();
    pet->initCursor(itemId);
    return pet;
}

void QVPlayer::removeQVIsoEntity(QVIsoEntity* mapView, bool removeRecord) {
    if (!mapView) return;
    // The record goes first, while the view is sure to exist: removeFromParent() may release the
    // view, and its model is needed to find the entry. Without the flag the record stays on the
    // farm and only the view goes.
    if (removeRecord) std::erase(entities, mapView->getModel());
    mapView->removeFromParent();
}

std::vector<QVEntity*> QVPlayer::getBuildingByItemId(std::string_view itemId) const {
    std::vector<QVEntity*> records;
    // Goes by the views on the map, so a record in entities that has no view is not found. The
    // pointers are not owning ones.
    for (QVIsoEntity* mapView : viewsOnMap(toInt(itemId))) records.push_back(mapView->getModel());
    return records;
}

QVIsoEntity* QVPlayer::getStorageById(int itemId) const {
    if (QVGameController::shared()->isVisitFriendHome()) return nullptr;
    const std::vector<QVIsoEntity*> storages = viewsOnMap(itemId);
    // If several match, the first in the stage's order is taken.
    return storages.empty() ? nullptr : storages.front();
}

}  // namespace Tolvane
