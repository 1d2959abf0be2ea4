#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tolvane {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// The seconds from `now` to the end of a span that began at `start`, worked out in 64 bits: a span of the content or a
// time from the server may lie near the end of an int's range.
inline int secondsUntilEnd(std::int64_t start, std::int64_t span, std::int64_t now) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(start + span - now, Limits::min(), Limits::max()));
}

// The seconds from `now` to `time`, and from `time` to `now`, in the same way.
inline int secondsUntil(std::int64_t time, std::int64_t now) {
    return secondsUntilEnd(time, 0, now);
}
inline int secondsSince(std::int64_t time, std::int64_t now) {
    return secondsUntilEnd(now, 0, time);
}

// A time `span` seconds before `now`, kept within an int.
inline int secondsBefore(std::int64_t now, std::int64_t span) {
    return secondsUntilEnd(now, -span, 0);
}

}  // namespace Tolvane
