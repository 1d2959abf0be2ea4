/*
 * Keeps shaders by name, and a second list of plain pointers that are valid only while the map
 * holds those shaders.
 */
#include "Render/ShaderCache.h"

namespace engine {

void ShaderCache::addShader(Shader* shader, const std::string& name, bool aheadOfUse) {
    // Before the assignment below, which may free the replaced shader.
    if (const Shader* replaced = shaderForKey(name)) std::erase(m_aheadOfUse, replaced);
    m_shaders[name] = shader;
    if (aheadOfUse) m_aheadOfUse.push_back(shader);
}

Shader* ShaderCache::shaderForKey(const std::string& name) const {
    const auto found = m_shaders.find(name);
    return found == m_shaders.end() ? nullptr : found->second.get();
}

std::vector<Shader*> ShaderCache::getShaders() const {
    std::vector<Shader*> shaders;
    for (const auto& [name, shader] : m_shaders) shaders.push_back(shader.get());
    return shaders;
}

}  // namespace engine
