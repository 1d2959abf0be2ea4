#include "Render/ShaderCache.h"

namespace engine {

void ShaderCache::addShader(Shader* shader, const std::string& name) {
    m_shaders[name] = shader;
}

Shader* ShaderCache::shaderForKey(const std::string& name) const {
    const auto found = m_shaders.find(name);
    return found == m_shaders.end() ? nullptr : found->second.get();
}

}  // namespace engine
