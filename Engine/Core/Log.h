#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace engine {

enum class LogLevel {
    Debug,    // a trace of normal work
    Problem,  // something is missing or wrong; the program goes on
};

// Receives every line, from any thread, one at a time. Without a sink, problems go to standard error.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logProblem(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Problem, format, fmt::make_format_args(args...));
}

// The assertion: logs a problem naming the file, function and line when the condition fails, and hands the
// condition back, so that the caller can go on safely: `if (!verify(node, "no node")) return;`
bool verify(bool condition, std::string_view message = {},
            std::source_location where = std::source_location::current());

}  // namespace engine
