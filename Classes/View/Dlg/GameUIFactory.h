#pragma once

#include "View/Dlg/QVPopup.h"

namespace Tolvane {

// The usual base of dialogs, and of the pages that dialogs read into their own nodes.
class GameUIFactory : public QVPopup {
public:
    enum class WindowType { Page = 0, Modal = 1 };

    using QVPopup::QVPopup;

    void initialize() override {}
    void purgePopup() override {}

    // Shows the layout in `container` at once, past the popup manager.
    void readCcbiFile(std::string_view file, Node* container, int tag, WindowType type = WindowType::Page);
    WindowType getWindowType() const { return m_windowType; }
    void setWindowType(WindowType type) { m_windowType = type; }

    // The handler of a plain close button.
    void onCloseButtonClick() { close(); }

    static bool isTouchInsideRecursive(Node* node, Touch* touch);
    static bool isTouchOutside(Node* node, Touch* touch) { return !isTouchInsideRecursive(node, touch); }

private:
    WindowType m_windowType = WindowType::Modal;
};

}  // namespace Tolvane
