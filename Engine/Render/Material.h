#pragma once

#include <cstdint>

namespace engine {

class Shader;
class Texture;

// How what is drawn (the source) mixes with what is already there. Colours are premultiplied by their alpha.
struct Blend {
    enum class Factor : std::uint8_t { Zero, One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    static constexpr Blend normal() { return {}; }
    static constexpr Blend additive() { return {Factor::One, Factor::One}; }
    // Replaces the pixels: the fastest way to draw a picture that has no transparency.
    static constexpr Blend opaque() { return {Factor::One, Factor::Zero}; }
    // Punches the picture's shape out of a render texture.
    static constexpr Blend erase() { return {Factor::Zero, Factor::OneMinusSourceAlpha}; }
    // Shows the picture only where a render texture is already covered.
    static constexpr Blend masked() { return {Factor::DestinationAlpha, Factor::Zero}; }

    bool operator==(const Blend&) const = default;
};

// What a quad is drawn with. Consecutive quads of one material go out as one draw call.
struct Material {
    Texture* texture = nullptr;  // none: plain colour
    Shader* shader = nullptr;    // none: the standard shader
    Blend blend = {};
};

}  // namespace engine
