#pragma once

#include <memory>

#include "Scene/Sprite.h"

namespace engine {

// A picture composed from other nodes, for masks and cut-outs. It is shown, centred on this node's position, by a
// child sprite.
class RenderTexture : public Node {
public:
    static RenderTexture* create(Size size);

    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    // Starts again from a picture of one colour. A new render texture is transparent.
    void clear(Color4 color);
    // Draws the node as it looks now, at its own position, over what is there.
    void paint(Node& node);

    Sprite* getSprite() const { return m_sprite.get(); }

private:
    void showPicture();

    Size m_size;
    std::unique_ptr<Renderer> m_renderer;
    RefPtr<Sprite> m_sprite;
};

}  // namespace engine
