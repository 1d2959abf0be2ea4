#pragma once

#include <bitset>

#include "Prelude.h"

namespace Tolvane {

// Shows a developer the listed dialogs in every language, doing at most one visible thing a tick.
class QVTestUIClick : public Shared<QVTestUIClick> {
public:
    enum Walk { kPopupsManual, kLanguagesManual, kPopupsAuto, kLanguagesAuto, kTabsAuto, kWalks };

    // Runs the first of the walks below from its beginning, a tick a second.
    void start();
    void stop();
    void startShowPop();
    bool isDone(Walk walk) const { return m_done[walk]; }

    // One tick of each walk. A name lists the loops from the outside in; in a manual walk the developer closes the
    // dialogs.
    void allpop_alllan_multishow_manual();
    void alllan_allpop_multishow_manual();
    void allpop_alllan_multishow_auto();
    void alllan_allpop_multishow_auto();
    void allpop_alllan_multishow_tab_auto();

    void initVars();
    static void removeAllPop();

private:
    // A loop that goes on from tick to tick.
    struct Loop {
        int index = 0;
        bool isAtNewRound = true;

        // Calls `begin` at the start of a round and `body` at every tick; true, without either, after the last round.
        bool tick(int rounds, const auto& begin, const auto& body);
    };
    // One tick of the innermost loops; true once the popup has had all its shows.
    using Shows = bool (QVTestUIClick::*)();

    void walkPopupsOuter(Walk walk, int popups, Shows shows);
    void walkLanguagesOuter(Walk walk, Shows shows);
    void finish(Walk walk);
    void beginShows();
    bool multishow_manual();
    bool multishow_auto();
    bool multishow_tab_auto();
    bool tab_auto();
    bool showNext();
    bool clearScreen();

    Loop m_popups;
    Loop m_languages;
    Loop m_shows;
    int m_tabIndex = 0;
    int m_waitTicks = 0;
    bool m_isCleared = true;
    std::bitset<kWalks> m_done;
};

}  // namespace Tolvane
