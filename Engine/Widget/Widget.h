#pragma once

#include "Scene/Layer.h"

namespace engine {

// A layer that follows one finger at a time. It takes no touch while it is disabled or hidden, also by an ancestor,
// or where a scroll view cuts it off; its opacity plays no part.
class Widget : public Layer {
public:
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool init() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    enum class Touches { Swallowed, Shared };

    Widget(int touchPriority, Touches touches);

    // Whether a window point lies on the widget; by default, within its content size.
    virtual bool contains(Point location) const;

    // A press ends in either a release or, when the touch is cancelled or the widget stops listening, a cancel.
    virtual void onPress(const Touch&) {}
    virtual void onDrag(const Touch&) {}
    virtual void onRelease(const Touch&) {}
    virtual void onPressCancelled() {}

private:
    bool isClippedAt(Point location) const;
    void cancelPress();

    Touches m_touches;
    bool m_enabled = true;
    bool m_pressed = false;
};

}  // namespace engine
