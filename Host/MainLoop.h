#pragma once

#include <SDL_events.h>

#include "PhoneInput.h"

namespace host {

class Phone;
class Window;

// Runs the app in the window: hands it the desktop's events as a phone's, and sleeps between its frames.
class MainLoop {
public:
    MainLoop(Phone& phone, Window& window);

    // Returns when the window is closed or the game quits.
    void run();

private:
    void waitForEvents();
    void runDueFrames();
    double secondsSinceLastCount() const;
    void followKeyboardRequest();

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);

    Phone& m_phone;
    Window& m_window;
    PhoneInput m_input;
    Uint64 m_lastCount = 0;  // of the performance counter
    bool m_inBackground = false;
    bool m_closed = false;
};

}  // namespace host
