#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace support {

// Chance for a test. It is apart from the game's, so that throwing it changes nothing there, and it does without the
// standard distributions, which differ between libraries.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_generator(seed) {}

    int below(std::ptrdiff_t count) { return static_cast<int>(m_generator() % count); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

    // The range must not be empty.
    template <class Range>
    const auto& pick(const Range& range) {
        return *std::next(std::begin(range), below(std::ssize(range)));
    }

    // Of elements that have a `weight`.
    template <class Range>
    const auto& pickByWeight(const Range& range) {
        int total = 0;
        for (const auto& element : range) total += element.weight;
        int left = below(total);
        return *std::ranges::find_if(range, [&left](const auto& element) { return (left -= element.weight) < 0; });
    }

private:
    std::mt19937 m_generator;
};

}  // namespace support
