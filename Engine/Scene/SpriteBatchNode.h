#pragma once

#include <string>

#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {

// A parent for many plain sprites of one sheet, which therefore take one draw call. Its children are pictures and
// nothing more: in a frame that nobody sees they are not even visited.
class SpriteBatchNode : public Node {
public:
    // A missing sheet is logged and gives a batch without a texture, which still holds and draws its children.
    static SpriteBatchNode* create(const std::string& textureFile);

    Texture* getTexture() const { return m_texture.get(); }

    void visit(Renderer& renderer, const Affine& parentToScreen) override;

private:
    RefPtr<Texture> m_texture;
};

}  // namespace engine
