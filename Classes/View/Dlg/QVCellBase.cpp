/*
 * Loads a cell's layout with the cell as both its parent and its owner, so that its members and
 * handlers are the cell's own.
 */
#include "View/Dlg/QVCellBase.h"

#include "Ext/LayoutLoading.h"

namespace Tolvane {

bool QVCellBase::init() {
    return m_layoutFile.empty() || readCcbiFile(m_layoutFile);
}

bool QVCellBase::readCcbiFile(std::string_view file) {
    loadLayoutFile(file, this, this, kLayoutTag);
    return true;
}

}  // namespace Tolvane
