/*
 * Keeps the figures that the benchmarks hand over in one map shared by the whole process, and
 * reports them against their limits. setFigure stores a figure while its benchmark runs;
 * ReportRuns, called when that benchmark ends, drops it after a failure or stamps it with the
 * machine's load. printTable and writeJson then walk kFigures, so they follow its order and pass
 * over figures that were not measured in this run.
 */
#include "Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <thread>

#include "Core/Files.h"
#include "Measure.h"

namespace bench {
namespace {

// The limit is the greatest median that still passes: with a limit of 60, a median of 60 is fine
// and 61 is marked as missed.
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
    {"offscreen_growth_p50", 1.3},
    {"depth_sort_ms", 5},
    {"depth_sort_7000_ms", 5},
    {"start_ms", 1000},
    {"dialog_open_ms", 33},
    {"memory_mb", 120},
    {"memory_growth_mb", 2},
};
// clang-format on

struct Measured {
    // Has at least kRepeats entries, as setFigure turns shorter lists away; least() and greatest()
    // need it not to be empty.
    std::vector<double> values;
    double loadFrom = 0;  // as the benchmark that measured it began and ended
    double loadTo = 0;
    // False from setFigure until the next ReportRuns, which is how the reporter tells the figures
    // of the benchmark just ended from earlier ones.
    bool hasLoad = false;

    double least() const { return std::ranges::min(values); }
    double greatest() const { return std::ranges::max(values); }
};

std::map<std::string, Measured>& measuredFigures() {
    static std::map<std::string, Measured> all;
    return all;
}

std::string processorModel() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        // The value starts two characters after the colon, past the space that follows it.
        if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
    }
    return "unknown";
}

// The text of a JSON string: the model name is the only one from outside.
std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        // Control characters are dropped. Without the cast, bytes above 0x7F would be negative
        // where char is signed, and would be dropped too.
        if (static_cast<unsigned char>(c) >= 0x20) result += c;
    }
    return result + '"';
}

}  // namespace

void setFigure(benchmark::State& state, const std::string& key, const std::vector<double>& measurements) {
    if (static_cast<int>(measurements.size()) < kRepeats) {
        return state.SkipWithError(fmt::format("{} has {} measurements", key, measurements.size()).c_str());
    }
    // Replaces the whole entry, so hasLoad is false again and a figure set a second time gets a
    // new load.
    measuredFigures()[key] = {.values = measurements};
    state.counters[key] = median(measurements);
}

double machineLoad() {
    double load = 0;
    // If the file cannot be read, the load stays 0.
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

FigureReporter::FigureReporter()
    : ConsoleReporter(OO_None), m_loadAtStart(machineLoad()), m_loadBefore(m_loadAtStart) {}

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    const double load = machineLoad();
    const bool hasFailed = std::ranges::any_of(runs, &Run::error_occurred);
    m_failed |= hasFailed;
    // What a failed benchmark measured does not count.
    std::erase_if(measuredFigures(), [&](const auto& figure) { return hasFailed && !figure.second.hasLoad; });
    for (auto& [key, figure] : measuredFigures()) {
        // Marks the figure and skips it if it was marked before, so the load is stamped once. The
        // failed figures must be erased before this loop, since afterwards they would look like
        // earlier ones.
        if (std::exchange(figure.hasLoad, true)) continue;
        figure.loadFrom = m_loadBefore;
        figure.loadTo = load;
    }
    // The end of this benchmark counts as the beginning of the next.
    m_loadBefore = load;
}

void FigureReporter::printTable() const {
    fmt::print("\n{:<22}{:>10}{:>10}{:>10}{:>10}   {}\n", "figure", "median", "least", "greatest", "at most", "load");
    for (const auto& [key, limit] : kFigures) {
        if (!measuredFigures().contains(key)) continue;
        const Measured& figure = measuredFigures().at(key);
        const double value = median(figure.values);
        fmt::print("{:<22}{:>10.4g}{:>10.4g}{:>10.4g}{:>10.4g}   {:.1f} to {:.1f}{}\n", key, value, figure.least(),
                   figure.greatest(), limit, figure.loadFrom, figure.loadTo, value > limit ? "  missed" : "");
    }
}

bool FigureReporter::writeJson(const std::string& path) const {
    std::vector<std::string> values;
    std::vector<std::string> details;
    for (const auto& [key, limit] : kFigures) {
        if (!measuredFigures().contains(key)) continue;
        const Measured& figure = measuredFigures().at(key);
        values.push_back(fmt::format("  \"{}\": {:.5g}", key, median(figure.values)));
        details.push_back(fmt::format(
            "    \"{}\": {{\"least\": {:.5g}, \"greatest\": {:.5g}, \"repeats\": {}, \"limit\": {}, \"load\": [{}, "
            "{}]}}",
            key, figure.least(), figure.greatest(), figure.values.size(), limit, figure.loadFrom, figure.loadTo));
    }
    // The second load is read here, as the report is written.
    const std::string machine =
        fmt::format("  \"machine\": {{\"processor\": {}, \"threads\": {}, \"load\": [{}, {}]}}",
                    quoted(processorModel()), std::thread::hardware_concurrency(), m_loadAtStart, machineLoad());
    values.push_back(fmt::format("  \"figures\": {{\n{}\n  }}", fmt::join(details, ",\n")));
    values.push_back(machine);
    return engine::files::write(path, fmt::format("{{\n{}\n}}\n", fmt::join(values, ",\n")));
}

}  // namespace bench
