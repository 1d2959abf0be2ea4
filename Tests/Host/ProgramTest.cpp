#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>

#include "Support/Folders.h"

namespace {

using namespace support;

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const TempFolder data;
    const std::pair<std::string, const char*> cases[] = {
        {"--size 10x", "--size"},           {"--channel nowhere", "--channel"}, {"--gateway file:///etc", "--gateway"},
        {"--content /nowhere", "/nowhere"}, {"--farm nobody", "nobody"},        {"", "OpenGL"},
    };
    for (const auto& [options, reason] : cases) {
        const std::string command =
            "SDL_VIDEODRIVER=dummy '" + buildFolder() + "velmoria' --data-dir '" + data.path() + "' " + options;
        FILE* program = popen((command + " 2>&1").c_str(), "r");
        std::string output(1000, '\0');
        output.resize(std::fread(output.data(), 1, output.size(), program));
        EXPECT_EQ(WEXITSTATUS(pclose(program)), 1) << options;
        EXPECT_THAT(output, testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
