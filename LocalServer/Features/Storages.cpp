// Upgrading the two storages.

#include <algorithm>

#include "Feature.h"

namespace server {
namespace {

constexpr int kStep = 25;
constexpr int kMaxCapacity = 750;

struct Storage {
    const char* capacity;  // the player's value
    const char* need;      // the login's
    int firstMaterial;     // of three with consecutive ids
};
constexpr Storage kSeeds{"seed_max", "seedMaterial", 100004};
constexpr Storage kMaterials{"material_max", "freightMaterial", 100007};

// Of each material, one piece for every step of the capacity but the last.
std::string nextNeed(const Account& account, const Storage& storage) {
    const int capacity = account.player()[storage.capacity].toInt();
    if (capacity >= kMaxCapacity) return "";
    std::vector<std::string> entries;
    for (int item = storage.firstMaterial; item < storage.firstMaterial + 3; ++item) {
        entries.push_back(std::to_string(item) + ":" + std::to_string(std::max(capacity / kStep - 1, 1)));
    }
    return join(entries, ',');
}

void upgrade(Call& call) {
    const Storage& storage = call.text("type") == "crop" ? kSeeds : kMaterials;
    const std::string need = nextNeed(call.account, storage);
    if (need.empty()) return call.refuse("the storage cannot grow");
    call.payMaterials(need);
    call.account.player()[storage.capacity] += kStep;
    call.reply = nextNeed(call.account, storage);
}

void addNeeds(Call& call, Json& login) {
    for (const Storage& storage : {kSeeds, kMaterials}) login[storage.need] = nextNeed(call.account, storage);
}

const Feature kFeature({.commands = {{"building/StorageUpgrade", upgrade}}, .onLogin = addNeeds});

}  // namespace
}  // namespace server
