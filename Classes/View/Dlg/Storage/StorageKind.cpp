/*
 * Defines the two storages as constants and maps each to the live data behind it: contents and
 * upgrade need in the session, capacity in the player. Capacity and need are handed out as
 * references, so upgrade() and outside callers write straight into that shared state.
 */
#include "View/Dlg/Storage/StorageKind.h"

#include "Model/ItemId.h"
#include "Model/NumberList.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"

namespace Tolvane {
namespace {

constexpr StorageKind kSeeds{ItemId::kSeedStorage, "seed", "SeedStorage", ItemType::kCrop,
                             ItemId::kSeedStorageMaterials};
constexpr StorageKind kMaterials{ItemId::kMaterialStorage, "material", "MaterialStorage", ItemType::kMachine,
                                 ItemId::kMaterialStorageMaterials};

}  // namespace

const StorageKind& StorageKind::seeds() {
    return kSeeds;
}

const StorageKind& StorageKind::materials() {
    return kMaterials;
}

const StorageKind* StorageKind::ofItemType(std::string_view type) {
    if (type == kSeeds.itemType) return &kSeeds;
    return type == kMaterials.itemType ? &kMaterials : nullptr;
}

// Kinds are told apart by address, so a copy of the seed kind would be taken for the materials.
const Dictionary* StorageKind::contents() const {
    return this == &kSeeds ? gameSession()->cropPackage : gameSession()->materialPackage;
}

int StorageKind::fill() const {
    return QVGameSession::_getItemNum(contents());
}

int& StorageKind::capacity() const {
    return this == &kSeeds ? activePlayer()->seed_max : activePlayer()->material_max;
}

std::string& StorageKind::upgradeNeed() const {
    return this == &kSeeds ? gameSession()->seedMaterial : gameSession()->freightMaterial;
}

// The pieces are worked out before the raise: a capacity of 100 becomes 125, and the next need is
// 100 / 25 = 4 of each material. Once the capacity reaches 750 the need stays empty, which
// StorageLayer::checkCanUpgrade() reads as no further upgrade.
void StorageKind::upgrade() const {
    const int pieces = capacity() / kUpgradeStep;
    capacity() += kUpgradeStep;
    upgradeNeed().clear();
    if (capacity() >= kMaxCapacity) return;
    for (const int itemId : upgradeMaterials) {
        NumberList::append(upgradeNeed(), std::to_string(itemId) + ":" + std::to_string(pieces));
    }
}

}  // namespace Tolvane
