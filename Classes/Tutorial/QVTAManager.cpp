/*
 * Binds the feature guides' three own verbs to their actions by name; removeAni() reaches its
 * action through the same name.
 */
#include "Tutorial/QVTAManager.h"

#include "Tutorial/Actions/QVTAMoveNpc.h"
#include "Tutorial/Actions/QVTAShowAni.h"
#include "Tutorial/Actions/QVTATipDlg.h"

namespace Tolvane {

QVTAManager::QVTAManager() {
    add<QVTATipDlg>("showNpcTip");
    add<QVTAMoveNpc>("moveNpc");
    add<QVTAShowAni>("ShowAni");
}

void QVTAManager::removeAni() {
    actionOf<QVTAShowAni>("ShowAni").removeAni();
}

}  // namespace Tolvane
