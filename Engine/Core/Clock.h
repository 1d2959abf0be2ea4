#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The device's wall clock. Nothing else reads the time, so a test can own it.
class Clock {
public:
    // Gives Unix milliseconds. An empty source is the system's clock.
    using Source = std::function<std::int64_t()>;
    static void setSource(Source source);

    static std::int64_t nowMillis();
    // Unix seconds.
    static std::int64_t now() { return nowMillis() / 1000; }
};

}  // namespace engine
