#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/Shared.h"
#include "Render/Shader.h"

namespace engine {

// Custom shaders by name. A node goes back to the standard shader with setShader(nullptr).
class ShaderCache : public Shared<ShaderCache> {
public:
    // One that `aheadOfUse` is compiled in the first frames on each context, before anything draws with it.
    void addShader(Shader* shader, const std::string& name, bool aheadOfUse = false);
    Shader* shaderForKey(const std::string& name) const;
    const std::vector<Shader*>& getShadersAheadOfUse() const { return m_aheadOfUse; }
    std::vector<Shader*> getShaders() const;

private:
    std::map<std::string, RefPtr<Shader>> m_shaders;
    std::vector<Shader*> m_aheadOfUse;  // among them
};

}  // namespace engine
