// The fuzzer. FUZZ_TARGET in the environment names the target; the arguments are libFuzzer's.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Core/Files.h"
#include "Core/Parse.h"
#include "Fuzz/FuzzTarget.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

namespace {

using namespace fuzz;

// A script takes long to set up, so it had better try much at once.
constexpr int kMostNewLines = 100;

Target* target = nullptr;  // never freed, for libFuzzer may end the process from any of its threads

std::string withoutALine(const std::string& text, Dice& dice) {
    const Texts lines = engine::splitText(text, '\n');
    const int dropped = dice.below(std::ssize(lines) + 1);
    std::string rest;
    for (int i = 0; i < std::ssize(lines); ++i) {
        if (i != dropped) rest += (rest.empty() ? "" : "\n") + lines[i];
    }
    return rest;
}

std::string withNewLines(std::string script, std::size_t room, Dice& dice) {
    for (int count = dice.between(1, kMostNewLines); count > 0; --count) {
        const std::string line = '\n' + target->inventLine(dice);
        if (script.size() + line.size() <= room) script += line;
    }
    return script;
}

// Changes that keep the input well-formed, as a change of bytes seldom does. Empty leaves it to libFuzzer.
std::string mutated(const std::string& input, std::size_t room, Dice& dice) {
    const bool isScript = !target->inventLine(dice).empty();
    if (isScript && dice.chance(85)) {
        return withNewLines(dice.chance(30) ? input : input.substr(0, input.find('\n')), room, dice);
    }
    if (dice.chance(15)) return withoutALine(input, dice);
    return dice.chance(50) ? withOddNumber(input, dice) : "";
}

}  // namespace

// Chosen for pace. Replay with ASAN_OPTIONS=malloc_context_size=30 to see where memory was taken and freed.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:malloc_context_size=2:quarantine_size_mb=48:allocator_release_to_os_interval_ms=-1:"
           "detect_stack_use_after_return=0";
}

namespace {

// The leak check is off above, so libFuzzer's second run of an input that took more memory than it gave back, to look
// for a leak, would only double the time. Unless the command line asks for it, it is left out.
void skipLeakRuns(int& argc, char**& argv) {
    static std::vector<char*> arguments;
    static char flag[] = "-detect_leaks=0";
    arguments.assign(argv, argv + argc);
    if (std::ranges::any_of(arguments, [](const char* argument) { return std::strstr(argument, "-detect_leaks="); })) {
        return;
    }
    arguments.insert(arguments.begin() + 1, flag);
    arguments.push_back(nullptr);
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
}

}  // namespace

// Without a target it lists them. FUZZ_SEEDS names a folder to write the target's seeds to.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    skipLeakRuns(*argc, *argv);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // An input may name any host. This way all that the game fetches stays on the loopback address.
    for (const char* proxy : {"http_proxy", "https_proxy"}) setenv(proxy, "http://127.0.0.1:9", 1);
    const Targets targets = allTargets();
    const char* wanted = std::getenv("FUZZ_TARGET");
    if (!wanted || !targets.contains(wanted)) {
        for (const auto& entry : targets) fmt::print("{}\n", entry.first);
        std::exit(wanted ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    target = targets.at(wanted)().release();
    if (const char* folder = std::getenv("FUZZ_SEEDS")) {
        int index = 0;
        for (const std::string& seed : target->seeds()) {
            engine::files::write(fmt::format("{}/seed-{}", folder, index++), seed);
        }
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed) {
    Dice dice(seed);
    const std::string input = mutated({bytes, bytes + size}, room, dice);
    if (input.empty() || input.size() > room) return LLVMFuzzerMutate(bytes, size, room);
    std::memcpy(bytes, input.data(), input.size());
    return input.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    target->run({bytes, bytes + size});
    return 0;
}
