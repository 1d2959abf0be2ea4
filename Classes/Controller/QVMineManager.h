#pragma once

#include "Prelude.h"
#include "Scene/Node.h"

namespace Tolvane {

class QVIsoMine;

// Places the locked mine, and knows which farm has a mine or a wishing well.
class QVMineManager : public Shared<QVMineManager, Node> {
public:
    bool init() override;

    void addLockedMine();
    // The locked mine that was placed last.
    QVIsoMine* getMine() const { return m_mine; }
    void setMine(QVIsoMine* mine);
    bool getIsLockedMine() const { return m_isLocked; }
    void setIsLockedMine(bool locked) { m_isLocked = locked; }
    bool getIsAdded() const { return m_isAdded; }
    void setIsAdded(bool added) { m_isAdded = added; }

    // Of the own farm, whichever is on screen
    bool getHasMine() const { return m_hasMine; }
    void setHasMine(bool has) { m_hasMine = has; }
    bool getHasWishWill() const { return m_hasWishWell; }
    void setHasWishWill(bool has) { m_hasWishWell = has; }

    bool getNeiborHasWishWill() const { return m_neighborHasWishWell; }
    void setNeiborHasWishWill(bool has) { m_neighborHasWishWell = has; }

private:
    void forgetAccount() { m_hasMine = m_hasWishWell = false; }

    WeakPtr<QVIsoMine> m_mine;
    bool m_isLocked = false;
    bool m_isAdded = false;
    bool m_hasMine = false;
    bool m_hasWishWell = false;
    bool m_neighborHasWishWell = false;
};

}  // namespace Tolvane
