/*
 * Builds the fragment shaders from one template and registers them by name with the engine's
 * ShaderCache, where getShader finds them again. init creates them before it starts to listen for
 * a restored context, because a reload sends the already registered objects through loadShader a
 * second time.
 */
#include "Ext/QVShaderCache.h"

#include "Core/NotificationCenter.h"
#include "Render/ShaderCache.h"
#include "Scene/Director.h"

namespace Tolvane {

namespace {

using Kind = QVShaderCache::Kind;

struct Recipe {
    Kind kind;
    const char* name;
    const char* color;  // of the premultiplied sample `texel`
};

// Each Kind needs a row here, since recipeOf counts on finding one. The texel is premultiplied, so
// the highlight scales with alpha: it adds 0.1 at half opacity and nothing where the picture is
// transparent.
constexpr Recipe kRecipes[] = {
    {Kind::Enabled, "QVShaderEnableNodeRGBA", "texel"},
    {Kind::Disabled, "QVShaderDisableNodeRGBA", "vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a)"},
    {Kind::Highlighted, "QVShaderHighlightedNodeRGBA", "vec4(texel.rgb + 0.2 * texel.a, texel.a)"},
};

// A fmt template: doubled braces come out single, and the lone pair takes the recipe's colour
// expression.
constexpr char kFragmentSource[] = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;

void main() {{
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = {};
}}
)";

const Recipe& recipeOf(Kind kind) {
    return *std::ranges::find(kRecipes, kind, &Recipe::kind);
}

}  // namespace

bool QVShaderCache::init() {
    loadAllShader();
    NotificationCenter::shared()->addObserver(this, &QVShaderCache::listenBackToForeground, Director::kContextRestored);
    return true;
}

Shader* QVShaderCache::getShader(Kind kind) const {
    return ShaderCache::shared()->shaderForKey(recipeOf(kind).name);
}

void QVShaderCache::loadAllShader() {
    for (const Recipe& recipe : kRecipes) loadShader(makeRef<Shader>(), recipe.kind);
}

void QVShaderCache::reloadAllShader() {
    for (const Recipe& recipe : kRecipes) loadShader(getShader(recipe.kind), recipe.kind);
}

void QVShaderCache::loadShader(Shader* shader, Kind kind) {
    const Recipe& recipe = recipeOf(kind);
    shader->setSources(Shader::kStandardVertexSource, fmt::format(kFragmentSource, recipe.color));
    // Dialogs open with buttons greyed out.
    ShaderCache::shared()->addShader(shader, recipe.name, kind == Kind::Disabled);
}

}  // namespace Tolvane
