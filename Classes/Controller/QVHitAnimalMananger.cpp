/*
 * Puts animals on buildings and takes them away again after a while. Each has a record, a view and
 * a reward, kept together in m_animals, and a repeating tick removes those that have stayed too
 * long. stop() parks records and rewards without their views, and start() makes new views for
 * those still recent enough.
 */
#include "Controller/QVHitAnimalMananger.h"

#include "Controller/QVAudioEngine.h"
#include "Controller/QVGameController.h"
#include "Core/Clock.h"
#include "Core/Random.h"
#include "Database/Records.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Tutorial/QVTAManager.h"
#include "Util/NotifyUtil.h"
#include "Util/UIUtil.h"
#include "View/Iso/QVIsoHitAnimal.h"
#include "View/Iso/ViewKit.h"

namespace Tolvane {
namespace {

constexpr int kMaxAnimals = 6;
constexpr int kFirstLevel = 6;
constexpr int kStaySeconds = 30;
constexpr int kParkedSeconds = 59;

std::vector<std::string> pestsOf(std::string_view type) {
    if (type == ItemType::kFarmland || type == ItemType::kPasture) {
        return {"pastureAnimal", "farmlandAnimal", "workshopAnimal"};
    }
    if (type == ItemType::kWorkshop) return {"pastureAnimal", "farmlandAnimal"};
    if (type == ItemType::kFruit) return {"pastureAnimal", "fruitAnimal", "workshopAnimal"};
    return {"farmlandAnimal"};
}

}  // namespace

std::string QVHitAnimalMananger::getAnimalName(std::string_view buildingType) {
    const std::vector<std::string> pests = pestsOf(buildingType);
    const auto drawn = static_cast<std::size_t>(Random::unit() * static_cast<float>(pests.size()));
    // Should the draw be exactly 1, the product would be one past the end: with three names 0.5
    // gives index 1, and 1 gives 3, which is cut to 2.
    return pests[std::min(drawn, pests.size() - 1)];
}

void QVHitAnimalMananger::addAnimal(QVIsoEntity* building, Dictionary* reward) {
    const QVBuildingDefault* kind = building ? building->getBuildingRecord() : nullptr;
    // These limits stand only in this overload, so animals brought back by start() are not tested
    // again.
    if (!kind || getAnimalCount() >= kMaxAnimals || activePlayer()->level < kFirstLevel) return;

    auto* record = make<QVEntity>();
    // The middle of the building in whole cells: a width of 3 adds 1.
    record->iso_x = building->getModel()->iso_x + kind->grid.width / 2;
    record->iso_y = building->getModel()->iso_y + kind->grid.height / 2;
    record->animalName = getAnimalName(kind->type);
    record->appearTime = static_cast<int>(Clock::now());
    addAnimal(record, reward);
    QVAudioEngine::shared()->playEffect("AnimalAppear");

    if (!gameSession()->workshopAnimalGuide || m_guideAnimal || m_hasGuide) return;
    // Set before the text is posted, so that whoever reacts to it at once finds the animal.
    m_guideAnimal = record;
    NotifyUtil::shared()->postText(Notification::kFeatureGuide, "HamsterAppear");
    m_hasGuide = true;
}

void QVHitAnimalMananger::addAnimal(QVEntity* record, Dictionary* reward) {
    Node* layer = UIUtil::getContainerByTag(ContainerTag::kAnimation);
    if (!layer) return;
    Scheduler::shared()->schedule(this, &QVHitAnimalMananger::onGameTick, 1);
    QVIsoHitAnimal* view = QVIsoHitAnimal::create();
    view->initData(record);
    view->setRewardDic(reward);

    // Two animals of the same second need different keys: if 100 is taken, the next gets 101. The
    // key can therefore differ from appearTime, and ages are read from the record.
    int key = record->appearTime;
    while (m_animals.contains(key)) ++key;
    m_animals[key] = {view, record, reward};
    layer->addChild(view);
}

void QVHitAnimalMananger::removeAnimal(QVIsoEntity* animal) {
    if (!animal) return;
    pool::add(animal);  // it may be the caller
    std::erase_if(m_animals, [animal](const auto& entry) { return entry.second.view.get() == animal; });
    animal->removeFromParent();
    if (m_animals.empty()) unschedule(&QVHitAnimalMananger::onGameTick);
}

void QVHitAnimalMananger::onGameTick() {
    const bool isBeingShown = gameSession()->workshopAnimalGuide && !QVTAManager::shared()->getAniName().empty();
    // Nothing expires while the guide is on show or the player is visiting.
    if (isBeingShown || isOnFriendsFarm()) return;
    // Walks over a copy, because removeAnimal erases from m_animals.
    for (const auto& [key, animal] : std::map(m_animals)) {
        if (Clock::now() - animal.record->appearTime > kStaySeconds) removeAnimal(animal.view);
    }
}

void QVHitAnimalMananger::stop() {
    for (const auto& [key, animal] : std::map(m_animals)) {
        m_parked[key] = {nullptr, animal.record, animal.reward};
        removeAnimal(animal.view);
    }
}

void QVHitAnimalMananger::start() {
    // The parked animals are kept for the return home.
    if (isOnFriendsFarm()) return;
    for (const auto& [key, animal] : std::exchange(m_parked, {})) {
        // The age includes the time spent parked: an animal that appeared 50 seconds ago comes
        // back, one of 60 seconds is dropped.
        if (Clock::now() - animal.record->appearTime <= kParkedSeconds) addAnimal(animal.record, animal.reward);
    }
}

void QVHitAnimalMananger::setFarmlandAnimal(QVEntity* record) {
    m_guideAnimal = record;
}

}  // namespace Tolvane
