/*
 * Stores the file, tag, container and modality on the popup first and calls showPopup() last, so
 * that the showing finds them already set.
 */
#include "View/Dlg/GameUIFactory.h"

#include "Util/CommUtil.h"

namespace Tolvane {

void GameUIFactory::readCcbiFile(std::string_view file, Node* container, int tag, WindowType type) {
    m_windowType = type;
    setModal(type == WindowType::Modal);
    setCCBFileName(file);
    setPopupTag(tag);
    setParentContainer(container);
    showPopup();
}

bool GameUIFactory::isTouchInsideRecursive(Node* node, Touch* touch) {
    return CommUtil::isTouchInsideRecursive(node, touch);
}

}  // namespace Tolvane
