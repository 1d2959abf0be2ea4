#pragma once

#include "Prelude.h"

namespace Tolvane {

// A pool of spare objects that can give some of them up.
class QVObjectPoolProtocol : public Ref {
public:
    virtual void freeObjects(int count) = 0;
};

// Trims its pools once a second.
class QVPoolManager : public Shared<QVPoolManager> {
public:
    bool init() override;

    void addPool(QVObjectPoolProtocol* pool) { m_pools.emplace_back(pool); }
    void freeObjects();

private:
    std::vector<RefPtr<QVObjectPoolProtocol>> m_pools;
};

}  // namespace Tolvane
