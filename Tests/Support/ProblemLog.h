#pragma once

#include <string>
#include <vector>

namespace support {

// Collects the problems that are logged while it lives.
class ProblemLog {
public:
    ProblemLog();
    ProblemLog(const ProblemLog&) = delete;
    ~ProblemLog();

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

}  // namespace support
