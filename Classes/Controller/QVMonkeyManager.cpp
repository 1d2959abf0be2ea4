/*
 * Holds the monkey's data and view, and takes the view off the active player's farm.
 */
#include "Controller/QVMonkeyManager.h"

#include "Controller/QVGameController.h"
#include "Model/QVPlayer.h"
#include "View/Iso/QVIsoEntity.h"

namespace Tolvane {

void QVMonkeyManager::setMonkeyInfo(const Dictionary* info) {
    // A copy, so later changes to the caller's dictionary's entries stay out.
    if (info) m_info = info->copy();
}

void QVMonkeyManager::setMonkey(QVIsoEntity* monkey) {
    m_monkey = monkey;
}

void QVMonkeyManager::start() {
    // On a friend's farm the monkey is left as it is.
    if (!QVGameController::shared()->isVisitFriendHome()) clear();
}

void QVMonkeyManager::clear() {
    // The monkey may be the caller.
    activePlayer()->removeQVIsoEntity(autoreleased(std::exchange(m_monkey, nullptr)), true);
}

void QVMonkeyManager::stop() {
    clear();
    m_info.reset();
}

void QVMonkeyManager::onAimedBuildingClick() {
    if (m_monkey) m_monkey->onClick();
}

}  // namespace Tolvane
