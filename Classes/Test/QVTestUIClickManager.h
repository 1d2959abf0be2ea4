#pragma once

#include "Prelude.h"

namespace Tolvane {

// Opens dialogs by name for the developers' walk. An entry is fields joined by commas; an unknown one shows nothing.
class QVTestUIClickManager : public Shared<QVTestUIClickManager> {
public:
    // "name" for a bar along the screen's edge, "name,kind" for a dialog, and "newspaperPopup,kind,pages".
    void showUIPop(std::string_view entry);
    // "name,kind,tab count"; only the shop has tabs.
    void showTabUIPop(std::string_view entry, int tab);
    static int tabCountOf(std::string_view entry);
    // Dialogs that open from one another, as "settingBtn,lanBtn,renameBtn,helpBtn", are not walked.
    void showRelyUIPop(std::string_view /*entry*/, int /*index*/) {}
};

}  // namespace Tolvane
