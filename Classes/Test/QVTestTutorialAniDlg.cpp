/*
 * Changes the language and starts the guide at each tick, 24 times a second, until the languages
 * run out.
 */
#include "Test/QVTestTutorialAniDlg.h"

#include "Scene/Scheduler.h"
#include "Test/QVTestComDataFunc.h"
#include "Tutorial/QVTutorialManager.h"

namespace Tolvane {
namespace {

constexpr float kTickSeconds = 1.f / 24;

}  // namespace

AppStatic<int> QVTestTutorialAniDlg::m_sLanguageIndex;

void QVTestTutorialAniDlg::start() {
    Scheduler::shared()->schedule(this, &QVTestTutorialAniDlg::showAniDlg, kTickSeconds);
}

void QVTestTutorialAniDlg::showAniDlg() {
    if (*m_sLanguageIndex == QVTestComDataFunc::m_lanNum) return stop();
    // Moves on before the guide starts, and start() does not rewind it.
    QVTestComDataFunc::setLanguage((*m_sLanguageIndex)++);
    QVTutorialManager::shared()->start();
}

}  // namespace Tolvane
