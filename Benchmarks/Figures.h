#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// A benchmark hands its result over as a counter named after one of the figures in Figures.cpp.
namespace bench {

// Shows each benchmark as it ends, then the figures beside their limits.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    void printTable() const;
    bool writeJson(const std::string& path) const;
    // A benchmark could not measure what it should.
    bool hasFailed() const { return m_failed; }

private:
    benchmark::UserCounters m_counters;
    bool m_failed = false;
};

}  // namespace bench
