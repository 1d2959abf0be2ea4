#pragma once

#include "Prelude.h"

namespace Tolvane {

// One of the farm's two storages: its names, and its part of the player and the session.
struct StorageKind {
    static constexpr int kMaxCapacity = 750;
    static constexpr int kUpgradeStep = 25;

    static const StorageKind& seeds();
    static const StorageKind& materials();
    // By "crop" or "machine"; none for any other.
    static const StorageKind* ofItemType(std::string_view type);

    // "seed" or "material" and the ending.
    std::string textKey(std::string_view ending) const { return std::string(name).append(ending); }
    std::string picture() const { return textKey("Storage.png"); }

    const Dictionary* contents() const;  // item id: count
    int fill() const;
    int& capacity() const;
    // What the next upgrade takes, as "item:count,..."; empty when there is none.
    std::string& upgradeNeed() const;
    // Adds room, and raises the need.
    void upgrade() const;

    int buildingId;
    const char* name;
    const char* titleKey;
    const char* itemType;
    const int (&upgradeMaterials)[3];
};

}  // namespace Tolvane
