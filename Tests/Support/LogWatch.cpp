/*
 * Collects the game's log through a sink that is set for as long as the object lives. The sink
 * stores each line and passes problems to onProblem, which fails the test unless an expected text
 * is in them. The destructor then fails it for expectations that were not met.
 */
#include "Support/LogWatch.h"

#include <gtest/gtest.h>

#include "Core/Log.h"

namespace support {

LogWatch::LogWatch() {
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
        if (level == engine::LogLevel::Problem) onProblem(m_lines.back());
    });
}

LogWatch::~LogWatch() {
    // The sink holds this, so it has to go before the members do.
    engine::setLogSink({});
    for (const auto& [part, seen] : m_expected) {
        if (!seen) ADD_FAILURE() << "The game logged no problem with \"" << part << '"';
    }
}

std::vector<std::string> LogWatch::lines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

void LogWatch::clear() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}

void LogWatch::expect(const std::string& part) {
    const std::lock_guard lock(m_mutex);
    m_expected.emplace(part, false);
}

// Runs under the sink's lock, so it must not call lines, clear or expect, which take the same
// mutex.
void LogWatch::onProblem(const std::string& line) {
    bool expected = false;
    for (auto& [part, seen] : m_expected) {
        if (line.find(part) != std::string::npos) seen = expected = true;
    }
    // The insert succeeds once for each text, so a repeated problem fails the test a single time.
    if (!expected && m_reported.insert(line).second) ADD_FAILURE() << "The game logged a problem: " << line;
}

}  // namespace support
