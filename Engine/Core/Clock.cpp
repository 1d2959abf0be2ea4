#include "Core/Clock.h"

#include <chrono>

namespace engine {

namespace {

Clock::Source& currentSource() {
    static Clock::Source source;
    return source;
}

}  // namespace

void Clock::setSource(Source source) {
    currentSource() = std::move(source);
}

std::int64_t Clock::nowMillis() {
    using namespace std::chrono;
    if (currentSource()) return currentSource()();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
