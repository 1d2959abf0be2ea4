#pragma once

#include <cstdint>
#include <optional>

#include "Input/Delegates.h"
#include "Prelude.h"

namespace engine {
class Layer;
}

namespace Tolvane {

// The input that belongs to no one layer: the back key, shaking the device (posted as "MUserShake"), and the list of
// the layers that take touches, so that all can be switched off and on together. It holds the listed layers.
class QVInputController : public Shared<QVInputController>, public KeypadDelegate, public AccelerometerDelegate {
public:
    bool init() override;

    // Multi-touch layers listen at their own priority, while they are running.
    void addStandardTouchEnabledLayer(Layer* layer);
    void removeStandardTouchEnabledLayer(Layer* layer);
    // Single-touch layers
    void addTargetedTouchEnabledLayer(Layer* layer, int priority, bool swallows);
    void removeTargetedTouchEnabledLayer(Layer* layer);
    // Both kinds
    void removeDelegate(Layer* layer);
    void enableTouchForAllLayer();
    void disableTouchForAllLayer();
    // Forgets the layers; they go on listening.
    void removeAll();

    // Closes the popup, or goes home, or on the second press quits.
    void keyBackClicked();
    // With `ask`, the player is asked first while commands wait to be sent.
    void exitGame(bool ask);
    void quitGameCB() { exitGame(false); }

private:
    struct TargetedLayer {
        RefPtr<Layer> layer;
        int priority = 0;
        bool swallows = false;
    };

    void onBackKey() override { keyBackClicked(); }
    void onAcceleration(const Acceleration& reading) override;
    void quitOnSecondPress();
    static bool isToolCarried();  // from the tool menu, under a finger

    std::vector<RefPtr<Layer>> m_standardLayers;
    std::vector<TargetedLayer> m_targetedLayers;
    std::optional<std::uint32_t> m_lastBackMillis;
    int m_shakeCount = 0;  // strong readings since the last calm one
};

}  // namespace Tolvane
