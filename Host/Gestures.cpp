/*
 * Feeds made-up accelerometer readings and touches into the engine's input.
 */
#include "Gestures.h"

#include <cmath>

#include "Input/Input.h"

namespace host {
namespace {

namespace native = Tolvane::native;

constexpr int kShakeReadings = 8;

constexpr std::int64_t kFirstWheelFinger = -3;  // no real finger is negative
constexpr float kStartReach = 20;
constexpr float kZoomPerNotch = 1.12f;
constexpr int kFramesPerTurn = 5;

}  // namespace

void shakeDevice() {
    // The readings swing between 2 and -2 along x, and one at rest follows.
    for (int i = 0; i < kShakeReadings; ++i) engine::input::accelerated({i % 2 == 0 ? 2.0f : -2.0f, 0, -1});
    engine::input::accelerated({0, 0, -1});
}

void WheelPinch::turn(float notches, float x, float y) {
    // The centre is fixed by the first turn; later ones change only the reach.
    if (!m_active) {
        m_active = true;
        m_x = x;
        m_y = y;
        m_reach = m_targetReach = kStartReach;
        native::touchesBegan(fingers());
    }
    // Notches multiply: two make 20 about 25.1, and the opposite two lead back to 20.
    m_targetReach *= std::pow(kZoomPerNotch, notches);
    m_framesLeft = kFramesPerTurn;
}

void WheelPinch::step() {
    if (!m_active) return;
    if (m_framesLeft == 0) return stop();
    // Dividing by the frames that are left gives even steps and lands on the target: a gap of 10
    // closes by 2 in each of 5 frames. The sixth step cancels the touch.
    m_reach += (m_targetReach - m_reach) / static_cast<float>(m_framesLeft--);
    native::touchesMoved(fingers());
}

// The fingers are cancelled, not lifted, so that they click nothing that lies under them.
void WheelPinch::stop() {
    if (std::exchange(m_active, false)) engine::input::touchesCancelled();
}

std::vector<native::Pointer> WheelPinch::fingers() const {
    return {{kFirstWheelFinger, m_x - m_reach, m_y}, {kFirstWheelFinger + 1, m_x + m_reach, m_y}};
}

}  // namespace host
