#pragma once

#include <vector>

#include "Ext/NativeEntry.h"

// What a desktop has no device for.
namespace host {

// Gives the accelerometer readings of one good shake.
void shakeDevice();

// Turns the mouse wheel into two fingers that spread or close around the pointer, smoothly over a few frames.
class WheelPinch {
public:
    // At a pixel of the window; positive notches zoom in.
    void turn(float notches, float x, float y);
    // Once a frame.
    void step();
    void stop();

private:
    std::vector<Tolvane::native::Pointer> fingers() const;

    bool m_active = false;
    float m_x = 0;
    float m_y = 0;
    float m_reach = 0;  // of each finger from the pointer, in pixels
    float m_targetReach = 0;
    int m_framesLeft = 0;
};

}  // namespace host
