#pragma once

#include <algorithm>
#include <vector>

#include "Core/Shared.h"
#include "Input/Delegates.h"
#include "Input/Listener.h"

namespace engine {

// Tells all its listeners of an event, in the order of their registration. They may come and go meanwhile.
template <class Delegate>
class Broadcaster : public Shared<Broadcaster<Delegate>> {
public:
    // A second registration is ignored.
    void addHandler(Listener<Delegate> listener) {
        removeHandler(nullptr);  // those that are gone
        if (!hasHandler(listener.get())) m_listeners.push_back(std::move(listener));
    }
    void removeHandler(const Delegate* delegate) {
        std::erase_if(m_listeners, [delegate](const auto& listener) { return listener.get() == delegate; });
    }
    bool hasHandler(const Delegate* delegate) const {
        return std::ranges::find(m_listeners, delegate, &Listener<Delegate>::get) != m_listeners.end();
    }

    template <class Member, class... Arguments>
    void send(Member member, const Arguments&... arguments) {
        for (const auto& listener : std::vector(m_listeners)) {
            if (hasHandler(listener.get())) listener.call(member, arguments...);
        }
    }

private:
    std::vector<Listener<Delegate>> m_listeners;
};

using KeypadDispatcher = Broadcaster<KeypadDelegate>;
using AccelerometerDispatcher = Broadcaster<AccelerometerDelegate>;

}  // namespace engine
