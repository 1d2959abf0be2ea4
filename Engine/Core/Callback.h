#pragma once

#include <functional>
#include <type_traits>

#include "Core/RefPtr.h"

namespace engine {

// What callbacks, observers and buttons call in the end.
using Handler = std::function<void(Ref* argument)>;

// Makes a Handler of a member function that takes nothing, or a pointer to any counted class (none when the
// argument is of another class). The handler only borrows the target.
template <class T, class Owner, class Result, class... Argument>
Handler handlerOf(T* target, Result (Owner::*member)(Argument*...)) {
    static_assert(sizeof...(Argument) <= 1, "a handler takes at most one object");
    return [target, member]([[maybe_unused]] Ref* argument) {
        (static_cast<Owner*>(target)->*member)(dynamic_cast<Argument*>(argument)...);
    };
}

// The same for a lambda that takes nothing or a Ref*.
template <class T, class Function>
requires std::is_class_v<Function> Handler handlerOf(T*, Function function) {
    if constexpr (std::is_invocable_v<Function, Ref*>) {
        return function;
    } else {
        return [function](Ref*) mutable { function(); };
    }
}

// A call to make later. It holds its target and its argument, so an object that keeps a callback to itself must
// drop it when it is done.
class Callback : public Ref {
public:
    // Callback::create(this, &Shop::onBought), or a lambda in place of the member; see handlerOf().
    template <class T, class Function>
    static Callback* create(T* target, Function function, Ref* argument = nullptr) {
        return createWithHandler(target, handlerOf(target, function), argument);
    }
    // A lambda that needs nothing held.
    template <class Function>
    static Callback* create(Function function) {
        return create(static_cast<Ref*>(nullptr), function);
    }
    static Callback* createWithHandler(Ref* target, Handler handler, Ref* argument = nullptr);
    Callback(Ref* target, Handler handler, Ref* argument);
    ~Callback() override;

    Ref* getTarget() const { return m_target; }
    Ref* getArgument() const { return m_argument; }
    void setArgument(Ref* argument) { m_argument = argument; }

    // Calls with the stored argument, or with another one. The callback may be released while it runs.
    void execute() { execute(m_argument); }
    void execute(Ref* argument);

private:
    RefPtr<Ref> m_target;
    RefPtr<Ref> m_argument;
    Handler m_handler;
};

}  // namespace engine
