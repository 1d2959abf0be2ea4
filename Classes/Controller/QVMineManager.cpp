/*
 * Creates and places the locked mine, and keeps flags about mines and wells for others to read.
 */
#include "Controller/QVMineManager.h"

#include "Controller/LockedWorkshop.h"
#include "Model/ItemId.h"
#include "Util/NotifyUtil.h"
#include "View/Iso/QVIsoMine.h"

namespace Tolvane {

bool QVMineManager::init() {
    // A replaced session clears only the own farm's two flags; the rest stay.
    NotifyUtil::shared()->addObserver(this, &QVMineManager::forgetAccount, Notification::kSessionReplaced);
    return Node::init();
}

void QVMineManager::addLockedMine() {
    constexpr GridPoint kCell{-40, 52};
    m_isAdded = m_isLocked = true;
    // Held weakly, so this manager does not keep the mine alive.
    m_mine = QVIsoMine::create();
    placeLockedWorkshop(*m_mine.get(), ItemId::kMine, kCell);
}

void QVMineManager::setMine(QVIsoMine* mine) {
    m_mine = mine;
}

}  // namespace Tolvane
