#include "Core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct Logger {
    std::recursive_mutex mutex;
    LogSink sink;
};

Logger& logger() {
    // Never destroyed: other statics may need it while they are.
    static auto* instance = new Logger;
    return *instance;
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logger().mutex);
    logger().sink = std::move(sink);
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::lock_guard lock(logger().mutex);
    if (logger().sink) {
        logger().sink(level, fmt::vformat(format, args));
    } else if (level == LogLevel::Problem) {
        fmt::print(stderr, "{}\n", fmt::vformat(format, args));
    }
}

bool verify(bool condition, std::string_view message, std::source_location where) {
    if (!condition) {
        logProblem("Assert failed: {} ({}:{}, {})", message, where.file_name(), where.line(), where.function_name());
    }
    return condition;
}

}  // namespace engine
