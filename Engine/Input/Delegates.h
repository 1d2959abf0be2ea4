#pragma once

#include <string_view>

#include "Input/Touch.h"

namespace engine {

// Receives touches once it is registered with the TouchDispatcher, as a single-touch handler, a multi-touch handler
// or both.
class TouchDelegate {
public:
    // Single touches. Answering true takes the touch: only then do its moves and its end follow.
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}

    // Multi-touch: every touch of the event that no single-touch handler swallows.
    virtual void onTouchesBegan(const TouchSet&) {}
    virtual void onTouchesMoved(const TouchSet&) {}
    virtual void onTouchesEnded(const TouchSet&) {}
    virtual void onTouchesCancelled(const TouchSet&) {}

protected:
    ~TouchDelegate() = default;
};

// Receives the device's back key through the KeypadDispatcher.
class KeypadDelegate {
public:
    virtual void onBackKey() {}

protected:
    ~KeypadDelegate() = default;
};

// One accelerometer reading, in units of g.
struct Acceleration {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Receives readings through the AccelerometerDispatcher.
class AccelerometerDelegate {
public:
    virtual void onAcceleration(const Acceleration&) {}

protected:
    ~AccelerometerDelegate() = default;
};

// Receives typed text (UTF-8) while it has the TextInputDispatcher's focus.
class TextInputDelegate {
public:
    virtual void onTextEntered(std::string_view) {}
    // What an input method is still composing; empty once it is entered or dropped.
    virtual void onTextComposed(std::string_view) {}
    virtual void onBackspaceKey() {}
    virtual void onReturnKey() {}
    virtual void onFocusLost() {}

protected:
    ~TextInputDelegate() = default;
};

}  // namespace engine
