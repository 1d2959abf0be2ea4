#pragma once

#include "Core/RefPtr.h"

namespace engine {

// A counted object seen as one of its delegate interfaces. It is only watched, so a registration ends with it.
template <class Delegate>
class Listener {
public:
    Listener() = default;
    template <class T>
    Listener(T* object) : m_owner(object), m_delegate(object) {}

    // None once the object is gone.
    Delegate* get() const { return m_owner ? m_delegate : nullptr; }

    // Holds the object while the member runs, so that it may remove itself. Does nothing once the object is gone.
    template <class Result, class... Parameters, class... Arguments>
    Result call(Result (Delegate::*member)(Parameters...), Arguments&&... arguments) const {
        const RefPtr<Ref> held = m_owner.lock();
        return held ? (m_delegate->*member)(arguments...) : Result();
    }

private:
    WeakPtr<Ref> m_owner;
    Delegate* m_delegate = nullptr;
};

}  // namespace engine
