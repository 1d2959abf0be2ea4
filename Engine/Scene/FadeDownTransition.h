#pragma once

#include "Render/Texture.h"

namespace engine {

class Node;
class Renderer;

// The last picture of a scene, fading away from the top of the screen to the bottom.
class FadeDownTransition {
public:
    FadeDownTransition(Node& outgoing, Size screen, float seconds);

    void advance(float seconds) { m_elapsed += seconds; }
    bool isDone() const;
    void draw(Renderer& renderer) const;

private:
    RefPtr<Texture> m_picture;
    float m_duration;
    float m_elapsed = 0;
};

}  // namespace engine
