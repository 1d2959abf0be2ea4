#include "Input/TouchDispatcher.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array kMultiTouchCalls{&TouchDelegate::onTouchesBegan, &TouchDelegate::onTouchesMoved,
                                      &TouchDelegate::onTouchesEnded, &TouchDelegate::onTouchesCancelled};

constexpr auto kPriorityOf = [](const auto& handler) { return handler->priority; };

auto standsFor(const TouchDelegate* delegate) {
    return [delegate](const auto& handler) { return delegate && handler->listener.get() == delegate; };
}

}  // namespace

struct TouchDispatcher::Handler {
    Listener<TouchDelegate> listener;  // emptied on removal, which silences it in an event under way
    int priority = 0;
    bool swallows = false;
    Touches taken;
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addSingleTouchHandler(Listener<TouchDelegate> listener, int priority, bool swallows) {
    add(m_singleTouch, {std::move(listener), priority, swallows, {}});
}

void TouchDispatcher::addMultiTouchHandler(Listener<TouchDelegate> listener, int priority) {
    add(m_multiTouch, {std::move(listener), priority, false, {}});
}

void TouchDispatcher::add(Handlers& handlers, Handler handler) {
    std::erase_if(handlers, [](const auto& known) { return !known->listener.get(); });
    if (std::ranges::any_of(handlers, standsFor(handler.listener.get()))) return;
    const auto place = std::ranges::lower_bound(handlers, handler.priority, {}, kPriorityOf);
    handlers.insert(place, std::make_shared<Handler>(std::move(handler)));
}

void TouchDispatcher::removeHandler(const TouchDelegate* delegate) {
    for (Handlers* handlers : {&m_singleTouch, &m_multiTouch}) {
        const auto found = std::ranges::find_if(*handlers, standsFor(delegate));
        if (found == handlers->end()) continue;
        (*found)->listener = {};
        handlers->erase(found);
    }
}

bool TouchDispatcher::hasHandler(const TouchDelegate* delegate) const {
    return std::ranges::any_of(m_singleTouch, standsFor(delegate)) ||
           std::ranges::any_of(m_multiTouch, standsFor(delegate));
}

void TouchDispatcher::setPriority(const TouchDelegate* delegate, int priority) {
    for (Handlers* handlers : {&m_singleTouch, &m_multiTouch}) {
        const auto found = std::ranges::find_if(*handlers, standsFor(delegate));
        if (found == handlers->end()) continue;
        (*found)->priority = priority;
        std::ranges::stable_sort(*handlers, {}, kPriorityOf);
    }
}

void TouchDispatcher::begin(const std::vector<input::Finger>& fingers) {
    Touches begun;
    for (const auto& [id, location] : fingers) {
        if (m_down.contains(id)) continue;
        begun.push_back(makeRef<Touch>(lowestFreeId(), location));
        m_down.emplace(id, begun.back());
    }
    dispatch(std::move(begun), Phase::Began);
}

void TouchDispatcher::move(const std::vector<input::Finger>& fingers) {
    bool anyIsDown = false;
    for (const auto& [id, touch] : m_down) {
        const auto finger = std::ranges::find(fingers, id, &input::Finger::id);
        const bool moved = finger != fingers.end();
        touch->moveTo(moved ? finger->location : touch->getLocation());
        anyIsDown |= moved;
    }
    if (anyIsDown) dispatch(touchesDown(), Phase::Moved);
}

void TouchDispatcher::end(const std::vector<input::Finger>& fingers) {
    Touches ended;
    for (const auto& [id, location] : fingers) {
        const auto lifted = m_down.extract(id);
        if (!lifted) continue;
        lifted.mapped()->moveTo(location);
        ended.push_back(lifted.mapped());
    }
    dispatch(std::move(ended), Phase::Ended);
}

void TouchDispatcher::cancel() {
    Touches cancelled = touchesDown();
    m_down.clear();
    dispatch(std::move(cancelled), Phase::Cancelled);
}

void TouchDispatcher::dispatch(Touches touches, Phase phase) {
    std::ranges::sort(touches, {}, [](const Touch* touch) { return touch->getId(); });
    const Handlers multiTouch = m_multiTouch;
    TouchSet unswallowed;
    for (Touch* touch : touches) {
        if (!isSwallowed(touch, phase)) unswallowed.push_back(touch);
    }
    for (const auto& handler : multiTouch) {
        std::erase_if(unswallowed, [this, phase](const Touch* touch) { return wasCancelled(touch, phase); });
        if (unswallowed.empty()) return;
        handler->listener.call(kMultiTouchCalls[static_cast<std::size_t>(phase)], unswallowed);
    }
}

bool TouchDispatcher::isSwallowed(Touch* touch, Phase phase) const {
    return std::ranges::any_of(Handlers(m_singleTouch), [this, touch, phase](const auto& handler) {
        return wasCancelled(touch, phase) || (offer(*handler, touch, phase) && handler->swallows);
    });
}

// A handler may cancel the touches while it hears of one, as by bringing up a dialog over them: the rest of the event
// then passes that touch by, since its cancel has already been told.
bool TouchDispatcher::wasCancelled(const Touch* touch, Phase phase) const {
    if (phase == Phase::Ended || phase == Phase::Cancelled) return false;
    return std::ranges::none_of(m_down, [touch](const auto& down) { return down.second.get() == touch; });
}

// True when the touch is this handler's.
bool TouchDispatcher::offer(Handler& handler, Touch* touch, Phase phase) const {
    if (phase == Phase::Began) {
        const bool takes = handler.listener.call(&TouchDelegate::onTouchBegan, touch);
        if (!takes) return false;
        // Its own begin cancelled it: the taker hears so at once, and is free for the next touch.
        if (wasCancelled(touch, phase)) {
            handler.listener.call(&TouchDelegate::onTouchCancelled, touch);
        } else {
            handler.taken.emplace_back(touch);
        }
        return true;
    }
    const auto taken = std::find(handler.taken.begin(), handler.taken.end(), touch);
    if (taken == handler.taken.end() || !handler.listener.get()) return false;
    if (phase == Phase::Moved) {
        handler.listener.call(&TouchDelegate::onTouchMoved, touch);
    } else {
        handler.taken.erase(taken);
        handler.listener.call(phase == Phase::Ended ? &TouchDelegate::onTouchEnded : &TouchDelegate::onTouchCancelled,
                              touch);
    }
    return true;
}

TouchDispatcher::Touches TouchDispatcher::touchesDown() const {
    Touches touches;
    for (const auto& [id, touch] : m_down) touches.push_back(touch);
    return touches;
}

int TouchDispatcher::lowestFreeId() const {
    int id = 0;
    while (std::ranges::any_of(m_down, [id](const auto& down) { return down.second->getId() == id; })) ++id;
    return id;
}

}  // namespace engine
