/*
 * Builds a new dictionary for one reward; an item reward wraps an amount, so two of an item become
 * {packageReward: {item id: 2}} by default.
 */
#include "Util/Reward.h"

namespace Tolvane {

Dictionary* Reward::amount(std::string_view key, int value) {
    Dictionary* reward = Dictionary::create();
    reward->setInt(key, value);
    return reward;
}

Dictionary* Reward::item(const Dictionary::Key& itemId, int count, std::string_view key) {
    Dictionary* reward = Dictionary::create();
    reward->set(key, amount(itemId.text(), count));
    return reward;
}

}  // namespace Tolvane
