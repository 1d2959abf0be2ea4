#pragma once

#include "Scene/Node.h"
#include "Util/NotifyUtil.h"

namespace Tolvane {

// Places the locked mine, and knows which farm has a mine or a wishing well.
class QVMineManager : public Shared<QVMineManager, Node> {
public:
    bool init() override {
        NotifyUtil::shared()->addObserver(this, &QVMineManager::forgetAccount, Notification::kSessionReplaced);
        return Node::init();
    }

    void addLockedMine() { NOT_BUILT(); }

    bool getHasMine() const { return m_hasMine; }
    void setHasMine(bool has) { m_hasMine = has; }
    bool getHasWishWill() const { return m_hasWishWell; }
    void setHasWishWill(bool has) { m_hasWishWell = has; }
    bool getNeiborHasWishWill() const { return m_neighborHasWishWell; }
    void setNeiborHasWishWill(bool has) { m_neighborHasWishWell = has; }

private:
    void forgetAccount() { m_hasMine = m_hasWishWell = false; }

    bool m_hasMine = false;
    bool m_hasWishWell = false;
    bool m_neighborHasWishWell = false;
};

}  // namespace Tolvane
