#pragma once

#include <optional>
#include <string>

#include "Core/Color.h"
#include "Render/Material.h"
#include "Render/SpriteFrame.h"

namespace engine {

// What a particle file says; docs/particles.md describes the format. Times are seconds, lengths points and angles
// degrees.
struct ParticleRecipe {
    // Each particle draws its own value from a range.
    struct Range {
        float low = 0;
        float high = 0;
    };

    // None, and a log line, for a missing or malformed file.
    static std::optional<ParticleRecipe> load(const std::string& file);

    RefPtr<SpriteFrame> picture;
    Blend blend;

    float duration = -1;  // how long it emits; negative for ever
    float rate = 0;       // particles a second
    int burst = 0;        // particles at the start
    int maxParticles = 200;

    Range life{1, 1};
    Range x;
    Range y;
    Range angle{90, 90};  // counter-clockwise from the right
    Range speed;
    Range gravityX;
    Range gravityY;
    Range startSize{32, 32};  // the picture's width
    Range endSize{32, 32};
    Range rotation;
    Range spin;  // clockwise, a second
    Color4 startColor{255, 255, 255, 255};
    Color4 endColor{255, 255, 255, 0};
};

}  // namespace engine
