#pragma once

#include <memory>
#include <string>

#include "Render/Image.h"

namespace engine {
class Gpu;
class Node;
class Renderer;
}  // namespace engine

namespace support {

// Really draws, without a display. It opens its OpenGL context at the first drawing, so an unused one costs nothing.
class Canvas {
public:
    Canvas();
    ~Canvas();

    // Draws the node and its children, at their own places, on a picture of that size.
    Canvas& draw(engine::Node& node, engine::Size size = {1024, 768}, engine::Color4 background = {0, 0, 0, 255});
    // Draws what the director shows now, without advancing the game.
    Canvas& drawScreen();

    // Of the last drawing. A point has y up, as in the scene.
    engine::Color4 colorAt(engine::Point point) const;
    int drawCalls() const;
    const engine::Image& image() const { return *m_image; }
    // Writes screenshots/NAME.png in the build folder and gives its path.
    std::string save(const std::string& name) const;

    // Throws the OpenGL context away, as a phone does with a program in the background.
    void loseContext();

private:
    class Context;

    Canvas& capture(const engine::Renderer& renderer);

    std::unique_ptr<Context> m_context;
    std::unique_ptr<engine::Gpu> m_gpu;
    engine::RefPtr<engine::Image> m_image;
};

}  // namespace support
