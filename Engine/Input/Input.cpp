#include "Input/Input.h"

#include "Input/Broadcaster.h"
#include "Input/TextInputDispatcher.h"
#include "Input/TouchDispatcher.h"

namespace engine::input {

namespace {

Listener<TextInputDelegate> focus() {
    return TextInputDispatcher::shared()->getFocus();
}

}  // namespace

void touchesBegan(const std::vector<Finger>& fingers) {
    TouchDispatcher::shared()->begin(fingers);
}

void touchesMoved(const std::vector<Finger>& fingers) {
    TouchDispatcher::shared()->move(fingers);
}

void touchesEnded(const std::vector<Finger>& fingers) {
    TouchDispatcher::shared()->end(fingers);
}

void touchesCancelled() {
    TouchDispatcher::shared()->cancel();
}

void touchBegan(FingerId finger, Point location) {
    touchesBegan({{finger, location}});
}

void touchMoved(FingerId finger, Point location) {
    touchesMoved({{finger, location}});
}

void touchEnded(FingerId finger, Point location) {
    touchesEnded({{finger, location}});
}

void backKeyPressed() {
    if (wantsText()) {
        TextInputDispatcher::shared()->clearFocus();
    } else {
        KeypadDispatcher::shared()->send(&KeypadDelegate::onBackKey);
    }
}

void accelerated(const Acceleration& reading) {
    AccelerometerDispatcher::shared()->send(&AccelerometerDelegate::onAcceleration, reading);
}

bool wantsText() {
    return focus().get() != nullptr;
}

void textEntered(std::string_view utf8) {
    focus().call(&TextInputDelegate::onTextEntered, utf8);
}

void textComposed(std::string_view utf8) {
    focus().call(&TextInputDelegate::onTextComposed, utf8);
}

void backspacePressed() {
    focus().call(&TextInputDelegate::onBackspaceKey);
}

void returnPressed() {
    focus().call(&TextInputDelegate::onReturnKey);
}

}  // namespace engine::input
