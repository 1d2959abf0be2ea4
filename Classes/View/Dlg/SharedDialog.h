#pragma once

#include "Controller/QVPopupManager.h"
#include "View/Dlg/GameUIFactory.h"

namespace Tolvane {

// A dialog of which there is one: it brings shared(), purgePopup() and open(). See "Writing a dialog" in
// docs/layouts.md.
template <class T, class Base = GameUIFactory>
class SharedDialog : public Shared<T, Base> {
public:
    using Shared<T, Base>::Shared;

    // Shows the dialog through the popup manager, behind those that wait.
    void open() { QVPopupManager::shared()->showPopup(this); }

    void purgePopup() override {
        // A dialog that is closed again after its purge must not take its successor with it.
        if (this->existing() == this) this->purge();
    }
};

}  // namespace Tolvane
