#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Core/Ref.h"

namespace engine {

// Holds a counted object. It converts to and from a raw pointer, which borrows. T may be only declared where a
// RefPtr member is defined, so headers need not include what they hold.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->retain();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->retain();
    }
    RefPtr(RefPtr&& other) noexcept : m_object(other.m_object), m_counted(other.m_counted) {
        other.m_object = nullptr;
        other.m_counted = nullptr;
    }
    ~RefPtr() {
        if (m_counted) m_counted->release();
    }

    // The old object is released last, so its destructor already sees the new one here.
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }
    void reset() { *this = RefPtr(); }

    T* get() const { return m_object; }
    operator T*() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

private:
    T* m_object = nullptr;
    const Ref* m_counted = nullptr;
};

// Watches a counted object without keeping it: reads as none once the object is gone. Main thread only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : m_object(object) {
        if (object) m_alive = object->lifeSign();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> WeakPtr(const RefPtr<U>& held) : WeakPtr(held.get()) {}

    void reset() { *this = WeakPtr(); }

    T* get() const { return m_alive && *m_alive ? m_object : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    RefPtr<T> lock() const { return get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<bool> m_alive;
};

// Constructs a T and runs init(); none when that fails. Safe on any thread.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    if (!static_cast<Ref*>(object.get())->init()) return nullptr;
    return object;
}

// Keeps the object until the end of the frame.
template <class T>
T* autoreleased(const RefPtr<T>& object) {
    if (object) pool::add(object.get());
    return object.get();
}

// What every create() calls: like makeRef(), but the object lives until the end of the frame unless someone holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    return autoreleased(makeRef<T>(std::forward<Args>(args)...));
}

// Like make(), for a class whose own init takes the arguments.
template <class T, class... Args>
T* makeAndInit(Args&&... args) {
    RefPtr<T> object(new T());
    return object->init(std::forward<Args>(args)...) ? autoreleased(object) : nullptr;
}

}  // namespace engine
