#pragma once

#include <SDL_events.h>

#include <functional>

#include "Gestures.h"

namespace host {

class Desktop;
class PlatformScreen;

// Hands the desktop's mouse, touch screen and keys to the app as a phone's fingers and keys. The window's loop feeds
// it SDL's events; a test may feed it events of its own making, which the app cannot tell from a person's.
class PhoneInput {
public:
    struct Extent {
        int width = 0;
        int height = 0;
    };

    // The clipboard comes from the desktop; the window's size, in pixels, turns a touch screen's shares into pixels.
    // `buttonIsHeld` asks the desktop whether the left mouse button is held now, whatever SDL's events have said.
    PhoneInput(Desktop& desktop, std::function<Extent()> windowSize, std::function<bool()> buttonIsHeld = {});

    // Ignores every kind of event that is not input.
    void handle(const SDL_Event& event);
    // Once after every frame: the wheel's fingers glide on.
    void frameEnded() { m_pinch.step(); }
    // The app has gone, or gone to the background: no finger is down any longer.
    void forget();
    // The back key, as Esc gives it: a sheet of the platform takes it as Cancel, or else the app gets it.
    void pressBack();
    void setPlatformScreen(PlatformScreen* screen) { m_screen = screen; }

private:
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleMouseMotion(const SDL_MouseMotionEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);

    Desktop& m_desktop;
    std::function<Extent()> m_windowSize;
    std::function<bool()> m_buttonIsHeld;
    WheelPinch m_pinch;
    PlatformScreen* m_screen = nullptr;
    bool m_mouseIsDown = false;
    // The button was held as the app left it. A window hidden meanwhile does not hear its release, so SDL takes it as
    // still held and drops the next press: only its release comes.
    bool m_pressGoesUnheard = false;
};

}  // namespace host
