#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace support {

// Keeps the log while it lives, and fails the test for the problems in it.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    std::vector<std::string> lines() const;
    void clear();
    // Problems that contain the text are no failure from now on, and it is one if none is logged.
    void expect(const std::string& part);

private:
    void onProblem(const std::string& line);

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::map<std::string, bool> m_expected;  // whether each was seen
    std::set<std::string> m_reported;
};

}  // namespace support
