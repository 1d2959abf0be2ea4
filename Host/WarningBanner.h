#pragma once

#include <cstdint>
#include <string>

#include "Core/RefPtr.h"

namespace engine {
class Node;
}

namespace host {

// A warning from outside the game, over whatever scene runs: the text on a dark band at the top of the window, for
// half a minute. The game goes on under it, and a change of scene does not hide it.
class WarningBanner {
public:
    WarningBanner() = default;
    WarningBanner(const WarningBanner&) = delete;
    ~WarningBanner();

    // Another warning while one shows is added below it.
    void show(const std::string& text, std::uint64_t nowMillis);
    // After each frame: keeps the band on the running scene, and takes it away when its time is up.
    void update(std::uint64_t nowMillis);
    // Before the OpenGL context goes.
    void clear();

private:
    void build();

    std::string m_text;
    std::uint64_t m_endMillis = 0;
    engine::RefPtr<engine::Node> m_band;
};

}  // namespace host
