/*
 * Reads clocks and memory figures from the system, picks percentiles, and lets a benchmark hand a
 * measurement to a fresh copy of the program. Constructing a Probe files its body under its name
 * in a shared map. Its run starts the copy and reads the pipe, while serve, in the copy, looks the
 * body up and prints the value on a line that run recognises.
 */
#include "Measure.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "Window.h"

namespace bench {
namespace {

double millisOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

bool hasTheGameFailed() {
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
}

// The map is a local static, so it exists as soon as the first Probe registers, whatever order the
// files' static objects are constructed in.
std::map<std::string, Probe::Body>& probes() {
    static std::map<std::string, Probe::Body> all;
    return all;
}

}  // namespace

double wallMillis() {
    return millisOf(CLOCK_MONOTONIC);
}

double threadMillis() {
    return millisOf(CLOCK_THREAD_CPUTIME_ID);
}

double residentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Takes the sample of rank ceil(share * size), without averaging: the median of 4 samples has
    // rank 2, so index 1. With no samples the index wraps round and at() throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

void openWindow(host::Window& window) {
    if (window.open({1024, 768})) return;
    fmt::print(stderr, "Cannot open an OpenGL ES 2 window: {}\n", window.error());
    std::exit(EXIT_FAILURE);
}

void skipRasterising() {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
}

bool failIfTheGameDid(benchmark::State& state) {
    if (hasTheGameFailed()) state.SkipWithError("the game did not play as expected");
    return hasTheGameFailed();
}

Probe::Probe(std::string name, Body body) : m_name(std::move(name)) {
    probes()[m_name] = std::move(body);
}

std::optional<double> Probe::run(const std::string& argument) const {
    FILE* output = popen(fmt::format("exec /proc/{}/exe {} {} '{}'", getpid(), kOption, m_name, argument).c_str(), "r");
    if (!output) return {};
    std::optional<double> result;
    for (char line[1024]; std::fgets(line, sizeof line, output);) {
        double value = 0;
        if (std::sscanf(line, "measured %lf", &value) == 1) {
            result = value;
        } else {
            std::fputs(line, stderr);
        }
    }
    // A value counts only if the process also exits with 0, since serve prints the value before it
    // reports a failed game.
    return pclose(output) == 0 ? result : std::nullopt;
}

int Probe::serve(const std::string& name, const std::string& argument) {
    if (!probes().contains(name)) return EXIT_FAILURE;
    fmt::print("measured {}\n", probes()[name](argument));
    return hasTheGameFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace bench
