#include "Render/Shader.h"

namespace engine {

// Positions arrive in screen points; u_projection holds the scale (xy) and the offset (zw) to clip space.
const char* const Shader::kStandardVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// A texture that repeats across the whole map needs more than medium precision in its coordinates.
const char* const Shader::kStandardFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
}
)";

void Shader::setSources(std::string vertexSource, std::string fragmentSource) {
    m_vertexSource = std::move(vertexSource);
    m_fragmentSource = std::move(fragmentSource);
    m_program.reset();
}

}  // namespace engine
