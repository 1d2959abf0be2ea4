#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Core/Shared.h"
#include "Input/Input.h"
#include "Input/Listener.h"

namespace engine {

// The widgets' default touch priorities.
namespace touchPriority {

inline constexpr int kMenu = -128;
inline constexpr int kList = 0;
inline constexpr int kButton = 1;

}  // namespace touchPriority

// Hands each touch event to the single-touch handlers, then what they did not swallow to the multi-touch handlers.
// Within each kind the lowest priority comes first, and of equals the newest; draw order plays no part. Handlers may
// come and go during an event: a removed one hears no more of it, and a new one starts with the next.
class TouchDispatcher : public Shared<TouchDispatcher> {
public:
    TouchDispatcher();
    ~TouchDispatcher() override;

    // Handlers. One object may be of both kinds; a second registration of one kind is ignored.
    void addSingleTouchHandler(Listener<TouchDelegate> listener, int priority, bool swallows);
    void addMultiTouchHandler(Listener<TouchDelegate> listener, int priority);
    // Each of these covers both kinds.
    void removeHandler(const TouchDelegate* delegate);
    bool hasHandler(const TouchDelegate* delegate) const;
    // The handler keeps the touches that it has taken.
    void setPriority(const TouchDelegate* delegate, int priority);

    // Events; see Input.h.
    void begin(const std::vector<input::Finger>& fingers);
    void move(const std::vector<input::Finger>& fingers);
    void end(const std::vector<input::Finger>& fingers);
    // Ends every touch that is down as cancelled; the fingers are heard of no more until they go down again. A handler
    // may call it while it hears of a touch.
    void cancel();

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;
    using Touches = std::vector<RefPtr<Touch>>;
    enum class Phase { Began, Moved, Ended, Cancelled };

    static void add(Handlers& handlers, Handler handler);
    bool offer(Handler& handler, Touch* touch, Phase phase) const;
    void dispatch(Touches touches, Phase phase);
    bool isSwallowed(Touch* touch, Phase phase) const;
    bool wasCancelled(const Touch* touch, Phase phase) const;
    Touches touchesDown() const;
    int lowestFreeId() const;

    Handlers m_singleTouch;
    Handlers m_multiTouch;
    std::map<input::FingerId, RefPtr<Touch>> m_down;
};

}  // namespace engine
