#pragma once

#include <utility>

#include "Core/RefPtr.h"

namespace engine {

// Releases every Shared object and resets every AppStatic, the youngest first. Afterwards the application can
// start again in the same process as if for the first time.
void purgeAllShared();

namespace detail {

using Purge = void (*)(void* subject);
void purgeAtShutdown(Purge purge, void* subject);

}  // namespace detail

// Makes T a singleton: `class Shop : public Shared<Shop>`, or `Shared<Shop, Node>` over another base. T needs a
// public default constructor. The instance is already known while its init() runs, so init() may call code that
// asks for it; the constructor may not.
template <class T, class Base = Ref>
class Shared : public Base {
public:
    using Base::Base;

    // Creates the instance on first use. Main thread only.
    static T* shared() {
        if (!s_instance) createInstance();
        return s_instance;
    }
    // The instance if there is one; for destructors and other threads.
    static T* existing() { return s_instance; }
    // Lets go of the instance; the next shared() makes a new one.
    static void purge() {
        if (T* instance = std::exchange(s_instance, nullptr)) instance->release();
    }

private:
    static void createInstance() {
        s_instance = new T();
        s_instance->retain();
        static_cast<Ref*>(s_instance)->init();
        detail::purgeAtShutdown([](void*) { Shared::purge(); }, nullptr);
    }

    static inline T* s_instance = nullptr;
};

// A static variable that belongs to one run of the application: purgeAllShared() puts it back to its first value.
template <class T>
class AppStatic {
public:
    AppStatic() = default;
    explicit AppStatic(T initial) : m_initial(std::move(initial)) {}

    T& operator*() {
        if (!m_value) {
            m_value = new T(m_initial);
            detail::purgeAtShutdown(&AppStatic::reset, this);
        }
        return *m_value;
    }
    T* operator->() { return &**this; }

private:
    static void reset(void* self) { delete std::exchange(static_cast<AppStatic*>(self)->m_value, nullptr); }

    const T m_initial{};
    T* m_value = nullptr;  // never freed at exit, when what it refers to may be gone
};

}  // namespace engine
