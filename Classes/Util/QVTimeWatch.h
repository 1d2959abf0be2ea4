#pragma once

#include <cstdint>

#include "Prelude.h"

namespace Tolvane {

// A stopwatch for finding out where the time goes.
class QVTimeWatch {
public:
    QVTimeWatch(std::string_view label, int level);
    template <class... Args>
    QVTimeWatch(int level, fmt::format_string<Args...> format, Args&&... args)
        : QVTimeWatch(fmt::format(format, std::forward<Args>(args)...), level) {}

    int getLevel() const { return m_level; }
    // "<label> used time: 12 ms"
    std::string describe() const { return timeUsedBy(m_label); }

    // Notes how long it has run so far.
    void markTime(std::string_view name) { m_marks.push_back(timeUsedBy(name)); }
    const std::vector<std::string>& getMarks() const { return m_marks; }

private:
    std::string timeUsedBy(std::string_view name) const;

    int m_level;
    std::string m_label;
    std::uint32_t m_startMillis;
    std::vector<std::string> m_marks;
};

}  // namespace Tolvane
