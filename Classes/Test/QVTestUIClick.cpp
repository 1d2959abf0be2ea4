/*
 * Walks through dialogs, languages and repeated shows as nested loops that are spread over timer
 * ticks. The positions are kept in members, because each tick must return to the scheduler; the
 * walks share them, so one must finish before another begins. A tick enters at the outer loop and
 * passes down to one of the multishow methods, whose result tells the loops above to move on.
 * finish() marks the walk as done and rewinds everything.
 */
#include "Test/QVTestUIClick.h"

#include "Controller/QVPopupManager.h"
#include "Scene/Scheduler.h"
#include "Test/QVTestComDataFunc.h"

namespace Tolvane {
namespace {

using Data = QVTestComDataFunc;

constexpr float kTickSeconds = 1;

}  // namespace

// The end is found one tick late. With two rounds and a body that is done at once, ticks 1 and 2
// run the body, and tick 3 finds index 2 and returns true.
bool QVTestUIClick::Loop::tick(int rounds, const auto& begin, const auto& body) {
    if (isAtNewRound) {
        if (index == rounds) return true;
        begin();
    }
    isAtNewRound = body();
    if (isAtNewRound) ++index;
    return false;
}

void QVTestUIClick::start() {
    m_done.reset();
    initVars();
    Scheduler::shared()->schedule(this, &QVTestUIClick::startShowPop, kTickSeconds);
}

void QVTestUIClick::stop() {
    Scheduler::shared()->unschedule(this, &QVTestUIClick::startShowPop);
}

void QVTestUIClick::startShowPop() {
    // The walk has rewound itself by the time it is done, so without this check it would start
    // over.
    isDone(kPopupsManual) ? stop() : allpop_alllan_multishow_manual();
}

void QVTestUIClick::allpop_alllan_multishow_manual() {
    walkPopupsOuter(kPopupsManual, Data::m_popNum, &QVTestUIClick::multishow_manual);
}

void QVTestUIClick::alllan_allpop_multishow_manual() {
    walkLanguagesOuter(kLanguagesManual, &QVTestUIClick::multishow_manual);
}

void QVTestUIClick::allpop_alllan_multishow_auto() {
    walkPopupsOuter(kPopupsAuto, Data::m_popNum, &QVTestUIClick::multishow_auto);
}

void QVTestUIClick::alllan_allpop_multishow_auto() {
    walkLanguagesOuter(kLanguagesAuto, &QVTestUIClick::multishow_auto);
}

void QVTestUIClick::allpop_alllan_multishow_tab_auto() {
    walkPopupsOuter(kTabsAuto, Data::m_tabPopNum, &QVTestUIClick::multishow_tab_auto);
}

// Leaves m_done alone, as finish() calls this right after setting it.
void QVTestUIClick::initVars() {
    m_popups = m_languages = m_shows = {};
    m_tabIndex = 0;
    m_isCleared = true;
}

void QVTestUIClick::removeAllPop() {
    if (QVPopupManager::shared()->getCurrentPopup()) QVPopupManager::shared()->closeAll();
}

void QVTestUIClick::walkPopupsOuter(Walk walk, int popups, Shows shows) {
    const auto allLanguages = [&] {
        return m_languages.tick(
            Data::m_lanNum, [&] { beginShows(); }, [&] { return (this->*shows)(); });
    };
    // The inner loop stands at its end after a round; unless rewound, it would report the next
    // popup as done at once. Five popups in 15 languages with 2 shows make 150 calls of showPop().
    const auto rewindLanguages = [&] { m_languages = {}; };
    if (m_popups.tick(popups, rewindLanguages, allLanguages)) finish(walk);
}

void QVTestUIClick::walkLanguagesOuter(Walk walk, Shows shows) {
    const auto allPopups = [&] {
        return m_popups.tick(
            Data::m_popNum, [&] { beginShows(); }, [&] { return (this->*shows)(); });
    };
    const auto rewindPopups = [&] { m_popups = {}; };
    if (m_languages.tick(Data::m_lanNum, rewindPopups, allPopups)) finish(walk);
}

void QVTestUIClick::finish(Walk walk) {
    m_done.set(walk);
    initVars();
}

// The first show comes at once.
void QVTestUIClick::beginShows() {
    // Runs only when a round begins, so the language index is still below m_lanNum.
    Data::setLanguage(m_languages.index);
    m_shows = {};
    m_waitTicks = Data::m_showPopInterval;
    m_isCleared = true;
}

bool QVTestUIClick::multishow_manual() {
    // While a dialog is open, showNext() is not reached and the tick does nothing.
    return !QVPopupManager::shared()->getCurrentPopup() && !showNext();
}

// With an interval of 1, tick 1 shows the popup, tick 2 waits, tick 3 closes it and tick 4 shows
// it again. Tick 6 closes that one, and tick 7 returns true.
bool QVTestUIClick::multishow_auto() {
    if (m_waitTicks < Data::m_showPopInterval) {
        ++m_waitTicks;
        return false;
    }
    if (clearScreen()) return false;
    m_waitTicks = 0;
    return !showNext();
}

bool QVTestUIClick::multishow_tab_auto() {
    // Closing takes a tick of its own, and the next show begins on the one after.
    const bool isBetweenShows = m_shows.isAtNewRound && m_shows.index < Data::m_multiShowTime;
    if (isBetweenShows && clearScreen()) return false;
    const auto rewindTabs = [&] {
        m_isCleared = false;
        m_tabIndex = 0;
    };
    return m_shows.tick(Data::m_multiShowTime, rewindTabs, [&] { return tab_auto(); });
}

bool QVTestUIClick::tab_auto() {
    // With 6 tabs, six ticks show tabs 0 to 5 and the seventh ends the show.
    if (m_tabIndex == Data::getTabNum(m_popups.index)) return true;
    Data::showTabPop(m_popups.index, m_tabIndex++);
    return false;
}

// False when no show is left.
bool QVTestUIClick::showNext() {
    if (m_shows.index == Data::m_multiShowTime) return false;
    Data::showPop(m_popups.index);
    ++m_shows.index;
    m_isCleared = false;
    return true;
}

// False when the last show has been closed already.
bool QVTestUIClick::clearScreen() {
    if (std::exchange(m_isCleared, true)) return false;
    removeAllPop();
    return true;
}

}  // namespace Tolvane
