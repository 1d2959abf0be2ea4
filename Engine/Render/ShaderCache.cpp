#include "Render/ShaderCache.h"

namespace engine {

void ShaderCache::addShader(Shader* shader, const std::string& name) {
    m_shaders[name] = shader;
}

Shader* ShaderCache::shaderForKey(const std::string& name) const {
    const auto found = m_shaders.find(name);
    return found == m_shaders.end() ? nullptr : found->second.get();
}

std::vector<Shader*> ShaderCache::getShaders() const {
    std::vector<Shader*> shaders;
    shaders.reserve(m_shaders.size());
    for (const auto& [name, shader] : m_shaders) shaders.push_back(shader.get());
    return shaders;
}

}  // namespace engine
