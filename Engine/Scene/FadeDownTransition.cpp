#include "Scene/FadeDownTransition.h"

#include <algorithm>

#include "Action/Action.h"
#include "Render/Renderer.h"
#include "Scene/Node.h"

namespace engine {
namespace {

constexpr int kStrips = 48;
// The height of the band in which the picture is half gone, as a fraction of the screen.
constexpr float kSoftEdge = 0.4f;

}  // namespace

FadeDownTransition::FadeDownTransition(Node& outgoing, Size screen, float seconds) : m_duration(seconds) {
    Renderer renderer;
    renderer.begin(screen);
    outgoing.visit(renderer, {});
    m_picture = Texture::createWithDrawing(renderer.getDrawList());
}

bool FadeDownTransition::isDone() const {
    return m_elapsed + kTimeTolerance >= m_duration;
}

void FadeDownTransition::draw(Renderer& renderer) const {
    const Size screen = m_picture->getContentSize();
    const float clearDownTo = m_elapsed / m_duration * (1 + kSoftEdge) - kSoftEdge;
    // `depth` runs from 0 at the top of the screen to 1 at the bottom.
    const auto vertex = [&](float across, float depth) {
        const auto level = static_cast<std::uint8_t>(255 * std::clamp((depth - clearDownTo) / kSoftEdge, 0.f, 1.f));
        return Vertex{
            {across * screen.width, (1 - depth) * screen.height}, {level, level, level, level}, {across, depth}};
    };
    for (int strip = 0; strip < kStrips; ++strip) {
        const float top = static_cast<float>(strip) / kStrips;
        const float bottom = static_cast<float>(strip + 1) / kStrips;
        renderer.drawQuad({m_picture}, {vertex(0, bottom), vertex(1, bottom), vertex(0, top), vertex(1, top)});
    }
}

}  // namespace engine
