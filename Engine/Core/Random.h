#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The one source of chance, so that a run repeats from its seed. Main thread only.
class Random {
public:
    static constexpr int kMax = 0x7fffffff;

    static void seed(std::uint32_t seed);
    // Replaces the generator with one that gives 0 to kMax; an empty one brings it back.
    static void setSource(std::function<int()> source);

    // 0 to kMax.
    static int next();
    // 0 to count - 1; 0 when count is not positive.
    static int below(int count) { return count > 0 ? next() % count : 0; }
    // Both ends included.
    static int between(int low, int high) { return low + below(high - low + 1); }
    // From 0 up to, but never, 1.
    static float unit();
};

}  // namespace engine
