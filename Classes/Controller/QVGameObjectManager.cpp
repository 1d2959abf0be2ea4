/*
 * Holds one player and one session from construction on, and the free getters below hand out
 * whichever pair is current. A pointer kept from them can go out of date after reset().
 */
#include "Controller/QVGameObjectManager.h"

#include "Ext/Notifications.h"
#include "Model/QVGameSession.h"
#include "Model/QVPlayer.h"
#include "Util/NotifyUtil.h"

namespace Tolvane {

QVGameObjectManager::QVGameObjectManager() : m_player(makeRef<QVPlayer>()), m_session(makeRef<QVGameSession>()) {}

void QVGameObjectManager::setActivePlayer(QVPlayer* player) {
    if (player) m_player = player;
}

void QVGameObjectManager::setSession(QVGameSession* session) {
    if (session) m_session = session;
}

void QVGameObjectManager::reset() {
    // Callers up the stack may still be using the old ones.
    autoreleased(std::exchange(m_player, makeRef<QVPlayer>()));
    autoreleased(std::exchange(m_session, makeRef<QVGameSession>()));
    // Posted last, so an observer that calls activePlayer() or gameSession() already gets the new,
    // empty objects.
    NotifyUtil::shared()->postNotification(Notification::kSessionReplaced);
}

QVPlayer* activePlayer() {
    return QVGameObjectManager::shared()->getActivePlayer();
}

QVGameSession* gameSession() {
    return QVGameObjectManager::shared()->getSession();
}

}  // namespace Tolvane
