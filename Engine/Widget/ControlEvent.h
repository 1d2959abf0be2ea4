#pragma once

#include <functional>
#include <type_traits>

#include "Core/RefPtr.h"

namespace engine {

class ControlButton;

// What a finger does to a button. Several make a mask: ControlEvent::TouchDown | ControlEvent::DragEnter.
enum class ControlEvent : unsigned {
    TouchDown = 1,
    DragInside = 2,
    DragOutside = 4,
    DragEnter = 8,
    DragExit = 16,
    TouchUpInside = 32,
    TouchUpOutside = 64,
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool includes(ControlEvent mask, ControlEvent event) {
    return (static_cast<unsigned>(mask) & static_cast<unsigned>(event)) != 0;
}

using ControlHandler = std::function<void(ControlButton* sender, ControlEvent event)>;

// Makes a handler of a member function that takes (sender, event), (sender) or nothing; the sender may be taken as
// any base of ControlButton. The target is only watched, and held while it is called.
template <class T, class Member>
ControlHandler controlHandlerOf(T* target, Member member) {
    return [watched = WeakPtr<T>(target), member]([[maybe_unused]] auto* sender, [[maybe_unused]] ControlEvent event) {
        const RefPtr<T> held = watched.lock();
        if (!held) return;
        if constexpr (std::is_invocable_v<Member, T*>) {
            (held.get()->*member)();
        } else if constexpr (std::is_invocable_v<Member, T*, decltype(sender)>) {
            (held.get()->*member)(sender);
        } else {
            (held.get()->*member)(sender, event);
        }
    };
}

}  // namespace engine
