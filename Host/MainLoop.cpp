#include "MainLoop.h"

#include <SDL.h>

#include "Input/Input.h"
#include "Phone.h"
#include "Scene/Director.h"
#include "Window.h"

namespace host {
namespace {

namespace input = engine::input;
namespace native = Tolvane::native;

constexpr std::int64_t kMouseFinger = -1;

std::vector<native::Pointer> mouseAt(int x, int y) {
    return {{kMouseFinger, static_cast<float>(x), static_cast<float>(y)}};
}

}  // namespace

void MainLoop::run() {
    const Window::Extent size = m_window.size();
    native::surfaceCreated(size.width, size.height);
    m_phone.appLaunched();

    m_lastCount = SDL_GetPerformanceCounter();
    while (!m_closed && !native::hasEnded()) {
        followKeyboardRequest();
        waitForEvents();
        if (!m_inBackground) runDueFrames();
    }
    m_phone.closeApp();
}

// Until the next frame is due; in the background, for as long as it takes.
void MainLoop::waitForEvents() {
    const double seconds = engine::Director::shared()->getTimeToNextFrame() - secondsSinceLastCount();
    const int timeout = m_inBackground ? -1 : std::max(0, static_cast<int>(std::ceil(seconds * 1000)));
    SDL_Event event;
    for (bool more = SDL_WaitEventTimeout(&event, timeout); more; more = SDL_PollEvent(&event)) handle(event);
}

void MainLoop::runDueFrames() {
    const double elapsed = secondsSinceLastCount();
    m_lastCount = SDL_GetPerformanceCounter();
    if (!native::advance(elapsed)) return;
    m_window.present();
    m_pinch.step();
    m_phone.frameEnded();
}

double MainLoop::secondsSinceLastCount() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - m_lastCount) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// While text input is on, an input method takes the keys.
void MainLoop::followKeyboardRequest() {
    const bool wanted = input::wantsText();
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

void MainLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_closed = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouseButton(event.button); break;
        case SDL_MOUSEMOTION:
            if (m_mouseIsDown) native::touchesMoved(mouseAt(event.motion.x, event.motion.y));
            break;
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

void MainLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: native::surfaceResized(event.data1, event.data2); break;
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        default: break;
    }
}

void MainLoop::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    m_pinch.stop();
    m_mouseIsDown = event.state == SDL_PRESSED;
    (m_mouseIsDown ? native::touchesBegan : native::touchesEnded)(mouseAt(event.x, event.y));
}

void MainLoop::handleWheel(const SDL_MouseWheelEvent& event) {
    if (m_mouseIsDown || event.preciseY == 0) return;
    m_pinch.turn(event.preciseY, static_cast<float>(event.mouseX), static_cast<float>(event.mouseY));
}

void MainLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    const Window::Extent size = m_window.size();
    const std::vector<native::Pointer> finger = {
        {event.fingerId, event.x * static_cast<float>(size.width), event.y * static_cast<float>(size.height)}};
    switch (event.type) {
        case SDL_FINGERDOWN: native::touchesBegan(finger); break;
        case SDL_FINGERMOTION: native::touchesMoved(finger); break;
        default: native::touchesEnded(finger); break;
    }
}

void MainLoop::handleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
            if (!event.repeat) input::backKeyPressed();
            break;
        case SDLK_s:
            if (!event.repeat && !input::wantsText()) shakeDevice();
            break;
        case SDLK_v:
            if (event.keysym.mod & KMOD_CTRL) input::textEntered(m_window.clipboard());
            break;
        case SDLK_BACKSPACE: input::backspacePressed(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input::returnPressed(); break;
        default: break;
    }
}

void MainLoop::setInBackground(bool inBackground) {
    if (inBackground == m_inBackground) return;
    m_inBackground = inBackground;
    m_lastCount = SDL_GetPerformanceCounter();
    (inBackground ? native::pause : native::resume)();
}

}  // namespace host
