#pragma once

#include "Prelude.h"

namespace engine {
class Shader;
}

namespace Tolvane {

// Puts the game's three shaders into the engine's cache, and renews them when the OpenGL context is replaced. They
// all ignore the node's colour and opacity. CommUtil applies them.
class QVShaderCache : public Shared<QVShaderCache> {
public:
    enum class Kind { Enabled, Disabled, Highlighted };

    bool init() override;

    Shader* getShader(Kind kind) const;

    void loadAllShader();
    // Nodes keep their shader objects.
    void reloadAllShader();

private:
    static void loadShader(Shader* shader, Kind kind);
    void listenBackToForeground() { reloadAllShader(); }
};

}  // namespace Tolvane
