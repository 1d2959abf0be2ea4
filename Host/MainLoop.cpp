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

}  // namespace

MainLoop::MainLoop(Phone& phone, Window& window)
    : m_phone(phone), m_window(window), m_input(window, [&window] {
          const Window::Extent size = window.size();
          return PhoneInput::Extent{size.width, size.height};
      }) {
    m_input.setPlatformScreen(phone.java().screen.get());
}

void MainLoop::run() {
    const Window::Extent size = m_window.size();
    native::surfaceCreated(size.width, size.height);
    m_phone.appLaunched();

    // The first frame is due at once: it is the first picture that the player sees, and it would otherwise wait a whole
    // interval after the long launch.
    const auto interval = static_cast<Uint64>(engine::Director::shared()->getAnimationInterval() *
                                              static_cast<double>(SDL_GetPerformanceFrequency()));
    m_lastCount = SDL_GetPerformanceCounter() - interval;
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
    m_input.frameEnded();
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
        default: m_input.handle(event); break;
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

void MainLoop::setInBackground(bool inBackground) {
    if (inBackground == m_inBackground) return;
    m_inBackground = inBackground;
    m_lastCount = SDL_GetPerformanceCounter();
    if (inBackground) m_input.forget();  // the app cancels its touches
    (inBackground ? native::pause : native::resume)();
}

}  // namespace host
