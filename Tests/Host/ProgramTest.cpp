#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Support/Folders.h"

namespace {

using namespace support;

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const TempFolder data;
    // The window opens first, where SDL's offscreen driver gives it a context; its dummy driver gives none.
    const struct {
        std::string options;
        const char* reason;
        const char* videoDriver = "offscreen";
    } cases[] = {
        {"--size 10x", "--size"},           {"--channel nowhere", "--channel"}, {"--gateway file:///etc", "--gateway"},
        {"--content /nowhere", "/nowhere"}, {"--farm nobody", "nobody"},        {"", "OpenGL", "dummy"},
    };
    for (const auto& [options, reason, videoDriver] : cases) {
        const std::string command = std::string("SDL_VIDEODRIVER=") + videoDriver + " '" + buildFolder() +
                                    "velmoria' --data-dir '" + data.path() + "' " + options;
        FILE* program = popen((command + " 2>&1").c_str(), "r");
        std::string output(1000, '\0');
        output.resize(std::fread(output.data(), 1, output.size(), program));
        EXPECT_EQ(WEXITSTATUS(pclose(program)), 1) << options;
        EXPECT_THAT(output, testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
        // Else the next start, with a window, would take this device for one that has lost its farm.
        EXPECT_FALSE(std::filesystem::exists(data.path() + "/device-id")) << options;
    }
}

std::string outputOf(const std::string& options) {
    FILE* program = popen(("SDL_VIDEODRIVER=dummy '" + buildFolder() + "velmoria' " + options + " 2>&1").c_str(), "r");
    std::string output(10000, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), program));
    pclose(program);
    return output;
}

// The controls of the README's table, each by the first of its names ("mouse wheel, or two fingers").
std::vector<std::string> controlsInTheReadme() {
    std::ifstream readme(sourceFolder() + "README.md");
    std::vector<std::string> controls;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("| control |")) inTable = true;
        if (!inTable) continue;
        if (!line.starts_with("|")) break;
        if (line.starts_with("|-")) continue;
        const std::string name = line.substr(2, line.find(" |", 2) - 2);
        if (name != "control") controls.push_back(name.substr(0, name.find(", or ")));
    }
    return controls;
}

TEST(Program, ItsHelpNamesEveryControlThatTheReadmeNames) {
    const std::string help = outputOf("--help");
    const std::vector<std::string> controls = controlsInTheReadme();
    ASSERT_GE(controls.size(), 5u);
    for (const std::string& control : controls) EXPECT_THAT(help, testing::HasSubstr(control + "  "));
}

}  // namespace
