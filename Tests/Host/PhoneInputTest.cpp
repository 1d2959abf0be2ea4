#include <SDL_events.h>
#include <gmock/gmock.h>

#include "Input/Input.h"
#include "Input/TouchDispatcher.h"
#include "PhoneInput.h"
#include "Support/DriverState.h"

namespace {

using engine::Touch;
using engine::TouchSet;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each touch that the app hears: "+x,y" a begin, "~x,y" a move, ".x,y" an end, "x" a cancel; in the
// window's pixels.
struct Finger : engine::Ref, engine::TouchDelegate {
    void onTouchesBegan(const TouchSet& touches) override { note("+", touches); }
    void onTouchesMoved(const TouchSet& touches) override { note("~", touches); }
    void onTouchesEnded(const TouchSet& touches) override { note(".", touches); }
    void onTouchesCancelled(const TouchSet&) override { notes.push_back("x"); }

    void note(const std::string& event, const TouchSet& touches) {
        for (const Touch* touch : touches) {
            const engine::Point at = touch->getLocation();
            notes.push_back(event + std::to_string(std::lround(at.x)) + "," + std::to_string(768 - std::lround(at.y)));
        }
    }

    std::vector<std::string> notes;
};

// The mouse as SDL reports it over the window, which has its first size of 1024 x 768.
class AHiddenWindow : public testing::Test {
protected:
    AHiddenWindow() { engine::TouchDispatcher::shared()->addMultiTouchHandler(finger.get(), 0); }
    ~AHiddenWindow() override { engine::TouchDispatcher::shared()->removeHandler(finger.get()); }

    void button(bool down, int x, int y) {
        SDL_Event event = {};
        event.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                        .button = SDL_BUTTON_LEFT,
                        .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                        .x = x,
                        .y = y};
        input.handle(event);
    }
    // SDL's motions carry the buttons that it takes as held.
    void motion(int x, int y, bool sdlTakesItHeld) {
        SDL_Event event = {};
        event.motion = {.type = SDL_MOUSEMOTION,
                        .state = sdlTakesItHeld ? static_cast<Uint32>(SDL_BUTTON_LMASK) : 0,
                        .x = x,
                        .y = y};
        input.handle(event);
    }
    // Held, then the window minimised (the app goes to the background) and its button let go while it is hidden:
    // SDL hears no release.
    void hideMidHold() {
        button(true, 100, 100);
        input.forget();
        engine::input::touchesCancelled();
        finger->notes.clear();
    }

    engine::RefPtr<Finger> finger = engine::makeRef<Finger>();
    support::NotedDesktop desktop;
    bool isHeld = false;  // the button as the desktop has it now
    host::PhoneInput input{desktop, [] { return host::PhoneInput::Extent{1024, 768}; }, [this] { return isHeld; }};
};

TEST_F(AHiddenWindow, HearsTheFirstClickAfterItComesBackThoughSDLReportsOnlyItsRelease) {
    hideMidHold();
    motion(300, 300, true);  // pointing, with no button held
    EXPECT_THAT(finger->notes, IsEmpty());
    button(false, 300, 300);  // SDL drops the press, which it takes for a second one
    EXPECT_THAT(finger->notes, ElementsAre("+300,300", ".300,300"));

    finger->notes.clear();
    motion(320, 300, false);
    button(true, 320, 300);
    button(false, 320, 300);
    EXPECT_THAT(finger->notes, ElementsAre("+320,300", ".320,300"));
}

TEST_F(AHiddenWindow, HearsTheFirstDragAfterItComesBackFromWhereTheButtonIsFoundHeld) {
    hideMidHold();
    motion(300, 300, true);
    isHeld = true;
    motion(310, 300, true);
    motion(330, 300, true);
    button(false, 340, 300);
    EXPECT_THAT(finger->notes, ElementsAre("+310,300", "~330,300", ".340,300"));
}

}  // namespace
