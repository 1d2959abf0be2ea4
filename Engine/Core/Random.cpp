/*
 * Draws from one generator made on first use, or from a replacement function while one is set;
 * unit() builds on next(), so both share one sequence.
 */
#include "Core/Random.h"

#include <random>

namespace engine {

namespace {

struct Chance {
    std::mt19937 generator{std::random_device()()};
    std::function<int()> source;
};

Chance& chance() {
    static Chance instance;
    return instance;
}

}  // namespace

void Random::seed(std::uint32_t seed) {
    chance().generator.seed(seed);
}

void Random::setSource(std::function<int()> source) {
    chance().source = std::move(source);
}

int Random::next() {
    return chance().source ? chance().source() : static_cast<int>(chance().generator() & kMax);
}

float Random::unit() {
    // The largest input gives 0x7fffffff >> 7 = 16777215, and 16777215 / 16777216 is still below
    // 1.
    return static_cast<float>(next() >> 7) / (1 << 24);  // the 24 bits that a float holds exactly
}

}  // namespace engine
