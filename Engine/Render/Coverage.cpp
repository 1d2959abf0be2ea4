/*
 * Finds how opaque a recorded picture is at a point by working out on the CPU what its quads would
 * draw there. `coverageAt` goes through the batches, `coverageOf` finds the triangle of a quad
 * that holds the point, and `weightsIn` supplies the shares by which the corners' alpha and
 * texture coordinates are mixed.
 */
#include "Render/Coverage.h"

#include <algorithm>
#include <optional>

#include "Render/DrawList.h"

namespace engine {
namespace {

struct Weights {
    float first;
    float second;
    float third;
};

// Where the point lies in the triangle, or nothing when it lies outside or the triangle is flat.
std::optional<Weights> weightsIn(const Vertex& a, const Vertex& b, const Vertex& c, Point point) {
    const Point ab = b.position - a.position;
    const Point ac = c.position - a.position;
    const Point ap = point - a.position;
    // Twice the area, signed. Dividing by it makes the weights positive inside for either winding.
    // With corners (0, 0), (4, 0), (0, 4) and the point (1, 1) it is 16, and the weights are 0.5,
    // 0.25, 0.25.
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (area == 0) return std::nullopt;
    const float second = (ap.x * ac.y - ap.y * ac.x) / area;
    const float third = (ab.x * ap.y - ab.y * ap.x) / area;
    const float first = 1 - second - third;
    // A weight of 0 passes, so points on an edge count as inside.
    if (first < 0 || second < 0 || third < 0) return std::nullopt;
    return Weights{first, second, third};
}

std::uint8_t coverageOf(const Quad& quad, const Texture* texture, Point point) {
    // The two triangles that the GPU draws of a quad; a skeleton's mesh may bend one.
    for (const auto& [a, b, c] : {std::array{&quad[0], &quad[1], &quad[2]}, std::array{&quad[1], &quad[3], &quad[2]}}) {
        const std::optional<Weights> weights = weightsIn(*a, *b, *c, point);
        if (!weights) continue;
        const float alpha = weights->first * a->color.a + weights->second * b->color.a + weights->third * c->color.a;
        if (!texture) return static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 255.0f));
        const Point texCoord =
            a->texCoord * weights->first + b->texCoord * weights->second + c->texCoord * weights->third;
        // Both alphas run to 255, so one is divided out: 200 over a texel of 128 gives 100.
        return static_cast<std::uint8_t>(std::clamp(alpha * texture->alphaAt(texCoord) / 255, 0.0f, 255.0f));
    }
    return 0;
}

bool covers(const Blend& blend) {
    return blend != Blend::erase() && blend != Blend::masked();
}

}  // namespace

std::uint8_t coverageAt(const DrawList& list, Point point) {
    std::uint8_t most = 0;
    for (const DrawList::Batch& batch : list.batches) {
        if (!covers(batch.blend) || (batch.clip && !batch.clip->contains(point))) continue;
        for (std::size_t index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index) {
            // The greatest alpha counts, not the sum: two quads of 128 on top of each other still
            // give 128.
            most = std::max(most, coverageOf(list.quads[index], batch.texture.get(), point));
        }
    }
    return most;
}

}  // namespace engine
