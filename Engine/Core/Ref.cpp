#include "Core/Ref.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

// A destructor may hand its object to code that holds it for a moment; that must not delete it a second time.
constexpr int kDyingCount = 1 << 30;

std::vector<const Ref*>& pooledObjects() {
    // Never destroyed: other statics may need it while they are.
    static auto* objects = new std::vector<const Ref*>;
    return *objects;
}

}  // namespace

Ref::~Ref() {
    if (m_alive) *m_alive = false;
}

void Ref::release() const {
    if (m_count.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    m_count.store(kDyingCount, std::memory_order_relaxed);
    if (m_alive) *m_alive = false;
    delete this;
}

const std::shared_ptr<bool>& Ref::lifeSign() const {
    if (!m_alive) m_alive = std::make_shared<bool>(getReferenceCount() < kDyingCount);
    return m_alive;
}

void pool::add(const Ref* object) {
    object->retain();
    pooledObjects().push_back(object);
}

void pool::drain() {
    // Destructors may create more objects.
    while (!pooledObjects().empty()) {
        for (const Ref* object : std::exchange(pooledObjects(), {})) object->release();
    }
}

}  // namespace engine
