#include "Window.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "Core/Log.h"
#include "Core/Parse.h"

namespace host {
namespace {

constexpr char kTitle[] = "Velmoria";
constexpr std::uint64_t kNoticeMillis = 6000;
constexpr int kHeaps = 8;  // the game's own among them

// SDL hands an address to xdg-open in a process of its own, and answers success whether or not there is one to
// start.
bool canOpenPages() {
#ifdef __linux__
    const char* path = std::getenv("PATH");
    return std::ranges::any_of(engine::splitText(path ? path : "", ':'), [](const std::string& folder) {
        return !folder.empty() && access((folder + "/xdg-open").c_str(), X_OK) == 0;
    });
#else
    return true;
#endif
}

}  // namespace

Window::~Window() {
    m_banner.clear();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

bool Window::open(Extent size) {
    // A few heaps for all threads. Left to itself the allocator gives each thread that allocates a heap of its own,
    // the GL driver's and the server's alike, and keeps what is freed at the top of each for that thread, as resident
    // as when it was in use: about 6 MB on the full farm. Only the main heap's free pages go back to the system after
    // a fade. One heap for every thread held no less than a few do, and it put the other threads' blocks in among the
    // game's nodes and records while a farm was made: the views of the ten-fold farm came to lie on half as many pages
    // again and their records on twice as many, which every sort and walk of the scene reads. With a few, the game's
    // thread keeps its heap nearly to itself. This has to be set before the driver starts its threads.
    mallopt(M_ARENA_MAX, kHeaps);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    m_window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    return m_context != nullptr;
}

void Window::show() {
    SDL_ShowWindow(m_window);
}

std::string Window::error() {
    return SDL_GetError();
}

Window::Extent Window::size() const {
    Extent size;
    SDL_GetWindowSize(m_window, &size.width, &size.height);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
    m_banner.update(SDL_GetTicks64());
    if (m_noticeEnd != 0 && SDL_GetTicks64() >= m_noticeEnd) {
        m_noticeEnd = 0;
        SDL_SetWindowTitle(m_window, kTitle);
    }
}

bool Window::openInBrowser(const std::string& url) {
    if (!canOpenPages()) return false;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::logDebug("cannot open {}: {}", url, SDL_GetError());
    return false;
}

std::string Window::clipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::warn(const std::string& text) {
    m_banner.show(text, SDL_GetTicks64());
    showNotice(text);
}

void Window::showNotice(const std::string& text) {
    fmt::print("{}\n", text);
    SDL_SetWindowTitle(m_window, fmt::format("{} - {}", kTitle, text).c_str());
    m_noticeEnd = SDL_GetTicks64() + kNoticeMillis;
}

}  // namespace host
