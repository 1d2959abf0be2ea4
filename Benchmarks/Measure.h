#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {
class Window;
}

// Clocks, statistics, and measuring in a fresh process.
namespace bench {

// The same clock in every process.
double wallMillis();
// The processor time of the calling thread, which other programs and waits for the server do not add to.
double threadMillis();
double residentMegabytes();
// What the program has taken from the heap and not given back, in all arenas and in mapped blocks, whether the pages
// are resident yet or not.
double heapMegabytes();

// The least value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);
inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

// Opens a window of 1024 x 768 and makes its context current, or ends the program.
void openWindow(host::Window& window);
// From now on the context takes everything as usual, textures and vertices too, but fills no pixel.
void skipRasterising();

// The driver reports as it would in a test. This marks the benchmark as failed if it has, and answers whether.
bool failIfTheGameDid(benchmark::State& state);

// A measurement that needs a process to itself: cold caches, or memory that nothing else has touched.
class Probe {
public:
    using Body = std::function<double(const std::string& argument)>;

    static constexpr std::string_view kOption = "--probe";

    Probe(std::string name, Body body);

    // Starts this program again and has it run the body; none when it fails.
    std::optional<double> run(const std::string& argument = "-") const;
    // What that other process does. Gives its exit code.
    static int serve(const std::string& name, const std::string& argument);

private:
    std::string m_name;
};

}  // namespace bench
