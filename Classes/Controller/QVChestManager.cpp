/*
 * Reads the chest texts from the session's data and puts a chest view on the map when the current
 * farm has one. The session text is the one record of whether a chest is left: placing reads it,
 * and taking the chest overwrites it.
 */
#include "Controller/QVChestManager.h"

#include "Controller/QVGameController.h"
#include "Database/QVDatabaseDefault.h"
#include "Model/ItemId.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "View/Iso/QVIsoChest.h"

namespace Tolvane {

namespace {

constexpr int kChestLevel = 5;

const char* itemKey(bool onFriendsFarm) {
    return onFriendsFarm ? "fitem" : "item";
}

// Without chest data this is an empty dictionary, so the readers below find no chest and no flag
// instead of a null.
const Dictionary& chestData() {
    return Dictionary::orEmpty(gameSession()->getChestData());
}

}  // namespace

// Defined here, where QVIsoChest is a complete type; the header only declares it, and m_chest has
// to release it.
QVChestManager::QVChestManager() = default;
QVChestManager::~QVChestManager() = default;

void QVChestManager::loadRewardBox() {
    if (activePlayer()->level >= kChestLevel && !isChestPresent()) _addChest();
}

void QVChestManager::_addChest() {
    QVGameController* controller = QVGameController::shared();
    const QVBuildingDefault* kind = QVDatabaseDefault::shared()->buildingForKey(ItemId::kChest);
    // The reward is parsed before anything is created, so a malformed text leaves the map
    // untouched.
    if (!kind || !controller->getIsoStage() || !rewardList(controller->isVisitFriendHome())) return;

    QVPlayerChest* record = make<QVPlayerChest>();
    record->itemid = ItemId::kChest;
    record->buildingRecord = kind;
    m_chest = QVIsoChest::create();
    m_chest->initData(record);
    m_chest->initSkin();
    controller->addToIsoStageLayer(m_chest, 0, true);
}

// A view loses its record as it leaves the map, which it also does when another farm is shown.
bool QVChestManager::isChestPresent() const {
    return m_chest && m_chest->getModel();
}

void QVChestManager::setchest(QVIsoChest* chest) {
    m_chest = chest;
}

void QVChestManager::shakeOnclick() {
    if (isChestPresent()) m_chest->onShake();
}

std::optional<QVChestManager::Contents> QVChestManager::parseReward(std::string_view text) {
    std::vector<ItemAmount> entries = ItemAmount::parseList(text);
    // "5:1,6:2,7:3,2" gives four entries; the last one's id, 2, picks 7:3.
    if (entries.size() != kCandidates + 1) return std::nullopt;
    const int wonIndex = entries.back().id;
    // won() indexes without a check and relies on this range.
    if (wonIndex < 0 || wonIndex >= kCandidates) return std::nullopt;
    entries.pop_back();
    return Contents{std::move(entries), wonIndex};
}

std::optional<QVChestManager::Contents> QVChestManager::rewardList(bool onFriendsFarm) {
    return parseReward(chestData().text(itemKey(onFriendsFarm)));
}

int QVChestManager::freeFlag(bool onFriendsFarm) {
    const char* key = onFriendsFarm ? "ffree" : "free";
    // -1 keeps a missing flag apart from a real 0, which means that opening costs cash.
    return chestData().contains(key) ? chestData().intValue(key) : -1;
}

void QVChestManager::updateBoxStatue(bool onFriendsFarm) {
    // "0" does not parse as a reward, so _addChest places no new chest for this farm.
    if (Dictionary* data = gameSession()->getChestData()) data->setText(itemKey(onFriendsFarm), "0");
}

}  // namespace Tolvane
