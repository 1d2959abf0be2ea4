#pragma once

#include <cstdint>
#include <optional>

#include "Input/Delegates.h"
#include "Prelude.h"

namespace Tolvane {

class QVPopup;

// Keeps the second click of a double click on a dialog from reaching what lay beneath it. A person who double clicks
// a dialog's close button, or a button that opens another dialog, closes it with the first click; the second comes
// down where the dialog was a moment before, on the map, a HUD button or the next dialog, none of which the person
// saw. Such a touch is cancelled as it begins. It watches every touch first and swallows nothing else.
class SecondClickGuard : public Ref, public TouchDelegate {
public:
    // The highest of all touch priorities, ahead of every button, list and dialog.
    static constexpr int kTouchPriority = -1000;
    // Shorter than a person's own double click, and shorter than anyone takes to see a new screen and aim at it.
    static constexpr std::uint32_t kSecondClickMillis = 300;
    static constexpr float kSecondClickRadius = 30;  // points

    // Listens from now on, for as long as it lives.
    void listen();

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    struct Click {
        WeakPtr<QVPopup> dialog;  // the modal one that was showing when it began
        Point location;
        std::uint32_t liftedAt = 0;
    };

    bool isTheSecondOfAClickThatClosedADialog(const Touch& touch) const;

    int m_touchesDown = 0;
    WeakPtr<QVPopup> m_dialogAtBegin;  // of the touch that is down
    bool m_beganOnDialog = false;
    std::optional<Click> m_lastClick;  // on a dialog, lifted
};

}  // namespace Tolvane
