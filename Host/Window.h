#pragma once

#include <cstdint>

#include "Desktop.h"
#include "WarningBanner.h"

struct SDL_Window;

namespace host {

// The desktop window, with an OpenGL ES 2 context.
class Window : public Desktop {
public:
    struct Extent {
        int width = 0;
        int height = 0;
    };

    Window() = default;
    Window(const Window&) = delete;
    ~Window() override;

    // Hidden until show(); when it fails, error() says why.
    bool open(Extent size);
    void show();
    static std::string error();

    Extent size() const;
    // Shows the frame that was drawn.
    void present();

    bool openInBrowser(const std::string& url) override;
    std::string clipboard() override;
    void setClipboard(const std::string& text) override;
    // In the title bar, for a few seconds, and on the terminal.
    void showNotice(const std::string& text) override;
    // On a band over the game, for half a minute, and in the title bar.
    void warn(const std::string& text) override;

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::uint64_t m_noticeEnd = 0;  // in SDL's milliseconds; 0 without a notice
    WarningBanner m_banner;
};

}  // namespace host
