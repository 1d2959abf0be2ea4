#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// A benchmark hands its result over as the repeated measurements of one of the figures in Figures.cpp.
namespace bench {

// Each figure is the median of at least this many measurements, so that one run of the benchmarks repeats.
constexpr int kRepeats = 5;

// The figure is the median of the measurements, shown with the least and the greatest of them, and with the load
// that the machine had while they were taken. Fewer than kRepeats fail the benchmark.
void setFigure(benchmark::State& state, const std::string& key, const std::vector<double>& measurements);

// The load average over the last minute, as the kernel reports it.
double machineLoad();

// Shows each benchmark as it ends, then the figures beside their limits.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    void printTable() const;
    // With the spread, the limit and the load of each figure, and what the machine is.
    bool writeJson(const std::string& path) const;
    // A benchmark could not measure what it should.
    bool hasFailed() const { return m_failed; }

private:
    double m_loadAtStart;
    double m_loadBefore;  // when the benchmark that ends now began
    bool m_failed = false;
};

}  // namespace bench
