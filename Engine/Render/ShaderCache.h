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
    void addShader(Shader* shader, const std::string& name);
    Shader* shaderForKey(const std::string& name) const;
    // All of them, by name.
    std::vector<Shader*> getShaders() const;

private:
    std::map<std::string, RefPtr<Shader>> m_shaders;
};

}  // namespace engine
