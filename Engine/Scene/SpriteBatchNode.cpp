/*
 * Holds a sheet's texture, and lets a visit reach the node and its children only while the
 * renderer is recording.
 */
#include "Scene/SpriteBatchNode.h"

#include "Render/Renderer.h"
#include "Render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& textureFile) {
    SpriteBatchNode* batch = make<SpriteBatchNode>();
    batch->m_texture = TextureCache::shared()->addImage(textureFile);
    return batch;
}

void SpriteBatchNode::visit(Renderer& renderer, const Affine& parentToScreen) {
    if (renderer.isRecording()) Node::visit(renderer, parentToScreen);
}

}  // namespace engine
