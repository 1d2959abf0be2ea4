/*
 * Keeps a layer's registrations with the touch, keypad and accelerometer dispatchers in step with
 * its flags and with whether it is running. The setters store the wish and act at once only on a
 * running layer; otherwise onEnter registers what is enabled, and onExit takes it back.
 */
#include "Scene/Layer.h"

#include "Input/Broadcaster.h"
#include "Input/TouchDispatcher.h"
#include "Scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    ignoreAnchorPointForPosition(true);
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(Director::shared()->getWinSize());
}

void Layer::setTouchEnabled(bool enabled) {
    // The exchange stores the new flag and yields the old one, so repeating a value does not
    // register the layer twice.
    if (std::exchange(m_touchEnabled, enabled) != enabled && isRunning()) listenToTouches(enabled);
}

void Layer::setTouchMode(TouchMode mode) {
    if (std::exchange(m_touchMode, mode) != mode) renewTouchRegistration();
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority) renewTouchRegistration();
}

void Layer::registerWithTouchDispatcher() {
    if (m_touchMode == TouchMode::OneByOne) {
        // The last argument asks for the touches that the layer takes to be swallowed.
        TouchDispatcher::shared()->addSingleTouchHandler(this, m_touchPriority, true);
    } else {
        TouchDispatcher::shared()->addMultiTouchHandler(this, m_touchPriority);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (std::exchange(m_keypadEnabled, enabled) != enabled && isRunning()) listenToKeypad(enabled);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (std::exchange(m_accelerometerEnabled, enabled) != enabled && isRunning()) listenToAccelerometer(enabled);
}

void Layer::onEnter() {
    // Before the children, so that of equal priorities they are the newer, and are asked first.
    if (m_touchEnabled) listenToTouches(true);
    if (m_keypadEnabled) listenToKeypad(true);
    if (m_accelerometerEnabled) listenToAccelerometer(true);
    Node::onEnter();
}

void Layer::onExit() {
    // The setters keep the registrations equal to the flags while the layer runs, so the flags
    // tell what there is to remove.
    if (m_touchEnabled) listenToTouches(false);
    if (m_keypadEnabled) listenToKeypad(false);
    if (m_accelerometerEnabled) listenToAccelerometer(false);
    Node::onExit();
}

void Layer::listenToTouches(bool listen) {
    // The registration is virtual, so an override is used here and on renewal too; the removal is
    // the same for both modes.
    listen ? registerWithTouchDispatcher() : TouchDispatcher::shared()->removeHandler(this);
}

void Layer::listenToKeypad(bool listen) {
    listen ? KeypadDispatcher::shared()->addHandler(this) : KeypadDispatcher::shared()->removeHandler(this);
}

void Layer::listenToAccelerometer(bool listen) {
    listen ? AccelerometerDispatcher::shared()->addHandler(this)
           : AccelerometerDispatcher::shared()->removeHandler(this);
}

void Layer::renewTouchRegistration() {
    // A layer that is not listening has nothing to renew: the new mode or priority is read when it
    // next registers.
    if (!m_touchEnabled || !isRunning()) return;
    listenToTouches(false);
    listenToTouches(true);
}

}  // namespace engine
