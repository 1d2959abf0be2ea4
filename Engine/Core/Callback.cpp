/*
 * Creates callbacks and runs their handlers, holding what a call needs until it returns.
 */
#include "Core/Callback.h"

namespace engine {

Callback* Callback::createWithHandler(Ref* target, Handler handler, Ref* argument) {
    return make<Callback>(target, std::move(handler), argument);
}

Callback::Callback(Ref* target, Handler handler, Ref* argument)
    : m_target(target), m_argument(argument), m_handler(std::move(handler)) {}

Callback::~Callback() = default;

void Callback::execute(Ref* argument) {
    // The handler may drop the last reference to this callback or to the argument; these two keep
    // both alive until it returns.
    const RefPtr<Callback> self(this);
    const RefPtr<Ref> heldArgument(argument);
    if (m_handler) m_handler(argument);
}

}  // namespace engine
