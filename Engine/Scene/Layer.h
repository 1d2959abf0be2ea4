#pragma once

#include "Input/Delegates.h"
#include "Scene/Node.h"

namespace engine {

// A node as large as the window, placed by its lower-left corner, that can listen to touches, the back key and the
// accelerometer. It listens only while it is running.
class Layer : public Node, public TouchDelegate, public KeypadDelegate, public AccelerometerDelegate {
public:
    enum class TouchMode {
        AllAtOnce,  // onTouchesBegan and its kin
        OneByOne,   // onTouchBegan and its kin; the touches it takes are swallowed
    };

    static Layer* create();
    Layer();

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    // Lower priorities are asked first.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    // Registers by the mode and the priority. A layer that needs something else overrides it.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }

    void onEnter() override;
    void onExit() override;

private:
    void listenToTouches(bool listen);
    void listenToKeypad(bool listen);
    void listenToAccelerometer(bool listen);
    void renewTouchRegistration();

    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
};

}  // namespace engine
