#pragma once

#include "Prelude.h"

namespace Tolvane {

// Starts the feature guide for a developer once in every language, one after the other, and once in the app's life.
class QVTestTutorialAniDlg : public Shared<QVTestTutorialAniDlg> {
public:
    void start();
    // The timer runs on; it has nothing to do after the last language.
    void stop() {}

private:
    void showAniDlg();

    static AppStatic<int> m_sLanguageIndex;
};

}  // namespace Tolvane
