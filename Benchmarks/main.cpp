// Measures the game's speed and memory; see docs/performance.md.

#include "Figures.h"
#include "Measure.h"
#include "Support/Folders.h"

int main(int argc, char** argv) {
    // The final 0 keeps a value that the environment already holds, so another driver can still be
    // picked from outside.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc == 4 && argv[1] == bench::Probe::kOption) return bench::Probe::serve(argv[2], argv[3]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable();
    const bool isWritten = reporter.writeJson(support::sourceFolder() + "build/bench.json");
    // The table and the JSON come out even after a failed benchmark; only the exit status tells.
    return isWritten && !reporter.hasFailed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
