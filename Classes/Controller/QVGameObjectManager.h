#pragma once

#include "Prelude.h"

namespace Tolvane {

class QVGameSession;
class QVPlayer;

// Owns the model of the logged-in player. activePlayer() and gameSession() are short for its two getters.
class QVGameObjectManager : public Shared<QVGameObjectManager> {
public:
    QVGameObjectManager();

    // Never none.
    QVPlayer* getActivePlayer() const { return m_player; }
    QVGameSession* getSession() const { return m_session; }
    void setActivePlayer(QVPlayer* player);
    void setSession(QVGameSession* session);

    // Replaces both with empty ones, then posts Notification::kSessionReplaced through NotifyUtil: whatever
    // remembers something of an account observes that and forgets it.
    void reset();

private:
    RefPtr<QVPlayer> m_player;
    RefPtr<QVGameSession> m_session;
};

}  // namespace Tolvane
