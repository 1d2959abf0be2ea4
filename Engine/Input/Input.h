#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Input/Delegates.h"

// Where the platform feeds the engine with input. Main thread only; locations are window points, y up.
namespace engine::input {

// The platform's own name for a finger: any number that is unique while the finger is down.
using FingerId = std::int64_t;

struct Finger {
    FingerId id = 0;
    Point location;
};

// One event of several fingers. Fingers that are not down (or, for a begin, already down) are ignored.
void touchesBegan(const std::vector<Finger>& fingers);
void touchesMoved(const std::vector<Finger>& fingers);
void touchesEnded(const std::vector<Finger>& fingers);
// Cancels every finger that is down, as when the window loses the focus.
void touchesCancelled();

// One event of one finger.
void touchBegan(FingerId finger, Point location);
void touchMoved(FingerId finger, Point location);
void touchEnded(FingerId finger, Point location);

// While text is being typed the back key only ends the typing, as it closes a phone's keyboard.
void backKeyPressed();

void accelerated(const Acceleration& reading);

// True while something takes typed text: the platform should show its keyboard.
bool wantsText();
void textEntered(std::string_view utf8);
void textComposed(std::string_view utf8);
void backspacePressed();
void returnPressed();

}  // namespace engine::input
