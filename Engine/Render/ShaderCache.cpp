#include "Render/ShaderCache.h"

namespace engine {

void ShaderCache::addShader(Shader* shader, const std::string& name, bool aheadOfUse) {
    if (const Shader* replaced = shaderForKey(name)) std::erase(m_aheadOfUse, replaced);
    m_shaders[name] = shader;
    if (aheadOfUse) m_aheadOfUse.push_back(shader);
}

Shader* ShaderCache::shaderForKey(const std::string& name) const {
    const auto found = m_shaders.find(name);
    return found == m_shaders.end() ? nullptr : found->second.get();
}

}  // namespace engine
