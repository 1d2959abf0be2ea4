#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Core/Color.h"
#include "Core/Geometry.h"
#include "Core/RefPtr.h"
#include "Render/Material.h"
#include "Render/Shader.h"
#include "Render/Texture.h"

namespace engine {

struct Vertex {
    Point position;  // screen points
    Color4 color;    // premultiplied
    Point texCoord;  // (0, 0) is the texture's upper-left corner, (1, 1) its lower-right

    bool operator==(const Vertex&) const = default;
};

// Lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

// One recorded picture, ready for the GPU. It keeps its textures alive, so it can be drawn later, and again.
struct DrawList {
    // A run of quads that takes one draw call.
    struct Batch {
        RefPtr<Texture> texture;
        RefPtr<Shader> shader;
        Blend blend;
        std::optional<Rect> clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    // As many as 16-bit indices can reach.
    static constexpr std::size_t kMaxQuadsPerBatch = 16384;

    Size size;
    Color4 background{0, 0, 0, 255};
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

}  // namespace engine
