/*
 * Turns a property list into a ParticleRecipe. It starts from the struct's defaults, so a setting
 * that the file leaves out keeps its default. Each key goes to readSetting, which finds its field
 * and parses the text; one unknown key or malformed value refuses the whole file. The blend and
 * the picture are read last, from the same dictionary.
 */
#include "Scene/ParticleRecipe.h"

#include <algorithm>

#include "Core/Log.h"
#include "Core/Parse.h"
#include "Core/PropertyList.h"
#include "Render/SpriteFrameCache.h"

namespace engine {
namespace {

using Range = ParticleRecipe::Range;

constexpr std::pair<std::string_view, Range ParticleRecipe::*> kRanges[] = {
    {"life", &ParticleRecipe::life},
    {"x", &ParticleRecipe::x},
    {"y", &ParticleRecipe::y},
    {"angle", &ParticleRecipe::angle},
    {"speed", &ParticleRecipe::speed},
    {"gravityX", &ParticleRecipe::gravityX},
    {"gravityY", &ParticleRecipe::gravityY},
    {"startSize", &ParticleRecipe::startSize},
    {"endSize", &ParticleRecipe::endSize},
    {"rotation", &ParticleRecipe::rotation},
    {"spin", &ParticleRecipe::spin},
};

template <class T>
bool assign(T& field, const std::optional<T>& value) {
    // A failed parse leaves the field as it was and is reported through the result alone.
    if (value) field = *value;
    return value.has_value();
}

// "3" or "2..4".
std::optional<Range> parseRange(std::string_view text) {
    const std::size_t dots = text.find("..");
    // Without dots the whole text is the low end and serves as the high end too: "3" gives {3, 3},
    // "2..4" gives {2, 4}.
    const std::optional<float> low = parseFloat(text.substr(0, dots));
    const std::optional<float> high = dots == text.npos ? low : parseFloat(text.substr(dots + 2));
    return low && high ? std::optional(Range{*low, *high}) : std::nullopt;
}

// "red,green,blue,alpha", each 0 to 255.
std::optional<Color4> parseColor(std::string_view text) {
    const std::vector<std::string> channels = splitText(text, ',');
    if (channels.size() != 4) return std::nullopt;
    // Clamped before narrowing, as a cast alone would wrap: 300 becomes 255 and not 44.
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::clamp(toInt(channels[i]), 0, 255)); };
    return Color4{channel(0), channel(1), channel(2), channel(3)};
}

bool readSetting(ParticleRecipe& recipe, std::string_view key, const std::string& text) {
    for (const auto& [name, range] : kRanges) {
        if (key == name) return assign(recipe.*range, parseRange(text));
    }
    if (key == "duration") return assign(recipe.duration, parseFloat(text));
    if (key == "rate") return assign(recipe.rate, parseFloat(text));
    if (key == "burst") return assign(recipe.burst, parseInt(text));
    if (key == "maxParticles") return assign(recipe.maxParticles, parseInt(text));
    if (key == "startColor") return assign(recipe.startColor, parseColor(text));
    if (key == "endColor") return assign(recipe.endColor, parseColor(text));
    // These two are read by load() itself; they are accepted here so that it does not refuse them
    // as unknown.
    return key == "picture" || key == "additive";
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(const std::string& file) {
    const RefPtr<Dictionary> settings = readPropertyList(file);
    if (!settings) return std::nullopt;

    ParticleRecipe recipe;
    for (const std::string& key : settings->keys()) {
        if (readSetting(recipe, key, settings->text(key))) continue;
        logProblem("Particle file {} has an unknown or malformed setting {}", file, key);
        return std::nullopt;
    }
    if (settings->boolValue("additive")) recipe.blend = Blend::additive();
    recipe.picture = SpriteFrameCache::shared()->frameOrFile(settings->text("picture"));
    // A recipe that was loaded always has a picture.
    if (!recipe.picture) return std::nullopt;
    return recipe;
}

}  // namespace engine
