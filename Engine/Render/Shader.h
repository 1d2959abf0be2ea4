#pragma once

#include <string>

#include "Core/RefPtr.h"
#include "Render/GpuObject.h"

namespace engine {

// A GLSL ES program. It is compiled when first drawn with, and again after its sources changed or the OpenGL
// context was lost. The attributes a_position, a_color and a_texCoord are bound to 0, 1 and 2 before linking.
class Shader : public Ref {
public:
    // Hands v_fragmentColor (premultiplied) and v_texCoord to the fragment program.
    static const char* const kStandardVertexSource;
    // The sample of u_texture times v_fragmentColor.
    static const char* const kStandardFragmentSource;

    void setSources(std::string vertexSource, std::string fragmentSource);
    const std::string& getFragmentSource() const { return m_fragmentSource; }

private:
    friend class Gpu;

    std::string m_vertexSource = kStandardVertexSource;
    std::string m_fragmentSource = kStandardFragmentSource;
    GpuObject m_program;
    int m_projectionLocation = -1;
};

}  // namespace engine
