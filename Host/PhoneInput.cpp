#include "PhoneInput.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <utility>

#include "Desktop.h"
#include "Input/Input.h"
#include "PlatformScreen.h"

namespace host {
namespace {

namespace input = engine::input;
namespace native = Tolvane::native;

constexpr std::int64_t kMouseFinger = -1;

std::vector<native::Pointer> mouseAt(int x, int y) {
    return {{kMouseFinger, static_cast<float>(x), static_cast<float>(y)}};
}

bool leftButtonIsHeld() {
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

}  // namespace

PhoneInput::PhoneInput(Desktop& desktop, std::function<Extent()> windowSize, std::function<bool()> buttonIsHeld)
    : m_desktop(desktop),
      m_windowSize(std::move(windowSize)),
      m_buttonIsHeld(buttonIsHeld ? std::move(buttonIsHeld) : leftButtonIsHeld) {}

void PhoneInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_MOUSEMOTION: handleMouseMotion(event.motion); break;
        case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: input::textEntered(event.text.text); break;
        case SDL_TEXTEDITING: input::textComposed(event.edit.text); break;
        default: break;
    }
}

void PhoneInput::forget() {
    m_pinch = {};
    m_pressGoesUnheard = std::exchange(m_mouseIsDown, false) || m_pressGoesUnheard;
}

void PhoneInput::pressBack() {
    if (m_screen && m_screen->hasSheet()) return m_screen->answerSheet(false);
    input::backKeyPressed();
}

void PhoneInput::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    m_pinch.stop();
    const bool pressed = event.state == SDL_PRESSED;
    // The release of a press that SDL kept to itself: a click.
    if (!pressed && !m_mouseIsDown && std::exchange(m_pressGoesUnheard, false)) {
        native::touchesBegan(mouseAt(event.x, event.y));
    }
    if (pressed) m_pressGoesUnheard = false;
    m_mouseIsDown = pressed;
    (m_mouseIsDown ? native::touchesBegan : native::touchesEnded)(mouseAt(event.x, event.y));
}

void PhoneInput::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    // Until SDL hears a release it reports the button held; the press it keeps to itself begins a drag.
    if (m_pressGoesUnheard && !m_mouseIsDown && (event.state & SDL_BUTTON_LMASK) != 0 && m_buttonIsHeld()) {
        m_pressGoesUnheard = false;
        m_mouseIsDown = true;
        return native::touchesBegan(mouseAt(event.x, event.y));
    }
    if (m_mouseIsDown) native::touchesMoved(mouseAt(event.x, event.y));
}

void PhoneInput::handleWheel(const SDL_MouseWheelEvent& event) {
    if (m_mouseIsDown || event.preciseY == 0) return;
    m_pinch.turn(event.preciseY, static_cast<float>(event.mouseX), static_cast<float>(event.mouseY));
}

void PhoneInput::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    const Extent size = m_windowSize();
    const std::vector<native::Pointer> finger = {
        {event.fingerId, event.x * static_cast<float>(size.width), event.y * static_cast<float>(size.height)}};
    switch (event.type) {
        case SDL_FINGERDOWN: native::touchesBegan(finger); break;
        case SDL_FINGERMOTION: native::touchesMoved(finger); break;
        default: native::touchesEnded(finger); break;
    }
}

void PhoneInput::handleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
            if (!event.repeat) pressBack();
            break;
        case SDLK_s:
            if (!event.repeat && !input::wantsText()) shakeDevice();
            break;
        case SDLK_v:
            if (event.keysym.mod & KMOD_CTRL) input::textEntered(m_desktop.clipboard());
            break;
        case SDLK_BACKSPACE: input::backspacePressed(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input::returnPressed(); break;
        default: break;
    }
}

}  // namespace host
