/*
 * Keeps the board's states by name, cutting each written text at its first comma:
 * "ShopUI,220007,0" stores "220007,0" under "ShopUI", and a name never written reads as kUnset.
 */
#include "Tutorial/QVTAConfig.h"

#include <algorithm>

namespace Tolvane {

std::string QVTAConfig::getActionState(std::string_view name) const {
    const auto found = m_states.find(name);
    return found == m_states.end() ? kUnset : found->second;
}

void QVTAConfig::setAction(std::string_view action) {
    const auto commas = std::ranges::count(action, ',');
    if (commas != 1 && commas != 2) return;
    const std::size_t nameEnd = action.find(',');
    m_states[std::string(action.substr(0, nameEnd))] = action.substr(nameEnd + 1);
}

}  // namespace Tolvane
