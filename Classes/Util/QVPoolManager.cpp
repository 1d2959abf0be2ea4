/*
 * Has the scheduler call freeObjects(), which passes each registered pool the same count of 100; a
 * pool added later joins at the next call.
 */
#include "Util/QVPoolManager.h"

#include "Scene/Scheduler.h"

namespace Tolvane {

namespace {

constexpr float kTrimSeconds = 1;
constexpr int kTrimCount = 100;

}  // namespace

bool QVPoolManager::init() {
    Scheduler::shared()->schedule(this, &QVPoolManager::freeObjects, kTrimSeconds);
    return true;
}

void QVPoolManager::freeObjects() {
    for (QVObjectPoolProtocol* pool : m_pools) pool->freeObjects(kTrimCount);
}

}  // namespace Tolvane
