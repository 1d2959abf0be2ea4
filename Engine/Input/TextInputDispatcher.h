#pragma once

#include "Core/Shared.h"
#include "Input/Delegates.h"
#include "Input/Listener.h"

namespace engine {

// Knows who gets the typed text: at most one delegate has the focus.
class TextInputDispatcher : public Shared<TextInputDispatcher> {
public:
    // Whoever had the focus is told that it has lost it.
    void setFocus(Listener<TextInputDelegate> listener) {
        if (listener.get() == m_focus.get()) return;
        std::exchange(m_focus, std::move(listener)).call(&TextInputDelegate::onFocusLost);
    }
    void clearFocus() { setFocus({}); }
    Listener<TextInputDelegate> getFocus() const { return m_focus; }

private:
    Listener<TextInputDelegate> m_focus;
};

}  // namespace engine
