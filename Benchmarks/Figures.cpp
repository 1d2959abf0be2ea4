#include "Figures.h"

#include <fmt/format.h>

#include "Core/Files.h"

namespace bench {
namespace {

struct Figure {
    const char* key;
    double limit;
};

// docs/performance.md says what each one measures.
// clang-format off
constexpr Figure kFigures[] = {
    {"draw_vs_raw_gl", 1.15},
    {"draw_vs_sdl", 1.0},
    {"draw_vs_fill_limit", 1.5},
    {"draw_calls", 60},
    {"logic_ms", 2},
    {"offscreen_growth", 1.3},
    {"depth_sort_ms", 5},
    {"start_ms", 1000},
    {"dialog_open_ms", 33},
    {"memory_mb", 120},
    {"memory_growth_mb", 2},
};
// clang-format on

}  // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        m_failed |= run.error_occurred;
        if (!run.error_occurred) m_counters.insert(run.counters.begin(), run.counters.end());
    }
}

void FigureReporter::printTable() const {
    fmt::print("\n{:<18}{:>10}{:>10}\n", "figure", "measured", "at most");
    for (const auto& [key, limit] : kFigures) {
        if (!m_counters.contains(key)) continue;
        const double value = m_counters.at(key);
        fmt::print("{:<18}{:>10.2f}{:>10.2f}{}\n", key, value, limit, value > limit ? "  missed" : "");
    }
}

bool FigureReporter::writeJson(const std::string& path) const {
    std::vector<std::string> members;
    for (const auto& [key, limit] : kFigures) {
        if (m_counters.contains(key)) members.push_back(fmt::format("  \"{}\": {:.5g}", key, m_counters.at(key).value));
    }
    return engine::files::write(path, fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n")));
}

}  // namespace bench
