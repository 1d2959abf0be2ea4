#pragma once

#include "View/Dlg/SharedDialog.h"

namespace Tolvane {

// The settings: sound, language, help and accounts.
class QVSettingLayer : public SharedDialog<QVSettingLayer> {
public:
    void open() { NOT_BUILT(); }
    void onFbBtn() { NOT_BUILT(); }

    // The friend bar's Facebook card keeps this up to date too.
    bool isFacebookBound() const { return m_bFacebookBound; }
    void setFacebookBound(bool bound) { m_bFacebookBound = bound; }

private:
    bool m_bFacebookBound = false;
};

}  // namespace Tolvane
