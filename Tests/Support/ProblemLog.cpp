/*
 * Copies the engine's Problem lines into the object, and clears the sink before those lines are
 * destroyed.
 */
#include "Support/ProblemLog.h"

#include "Core/Log.h"

namespace support {

ProblemLog::ProblemLog() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Problem) m_lines.emplace_back(line);
    });
}

ProblemLog::~ProblemLog() {
    engine::setLogSink({});
}

}  // namespace support
