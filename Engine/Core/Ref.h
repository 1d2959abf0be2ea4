#pragma once

#include <atomic>
#include <memory>

namespace engine {

// The base of every counted object. Objects are made with make() or makeRef(), held by RefPtr and watched by
// WeakPtr; only those touch the count.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // The second phase of creation, where virtual calls work. False makes the creation give none.
    virtual bool init() { return true; }

    // Counting is safe on any thread.
    void retain() const { m_count.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    int getReferenceCount() const { return m_count.load(std::memory_order_relaxed); }

    // True for as long as the object lives; weak references share it. Main thread only.
    const std::shared_ptr<bool>& lifeSign() const;

private:
    mutable std::atomic<int> m_count = 0;
    mutable std::shared_ptr<bool> m_alive;
};

// Keeps new objects alive until the end of the frame. Main thread only.
namespace pool {

void add(const Ref* object);
void drain();

}  // namespace pool

}  // namespace engine
