#pragma once

#include <cstdlib>

#include "Core/Parse.h"

namespace support {

// How scripts/soak turns a short test with a fixed seed into a long run.
inline int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? engine::toInt(text) : fallback;
}

}  // namespace support
