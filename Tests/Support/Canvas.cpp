/*
 * Draws a node or the director's current scene without a window and keeps the picture for tests to
 * look at. Both drawing calls record into a fresh Renderer and pass it to capture, which makes the
 * context and then the Gpu if there is none. Reading a colour or saving needs one drawing first,
 * and the last picture stays readable after the context is lost.
 */
#include "Support/Canvas.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstdlib>

#include "Render/Gpu.h"
#include "Render/Renderer.h"
#include "Scene/Director.h"
#include "Support/Folders.h"

namespace support {

using namespace engine;

// An OpenGL ES 2 context without a window, current for as long as it lives.
class Canvas::Context {
public:
    Context() {
        // Tests run side by side, so the software renderer should not start a thread a core in each.
        setenv("LP_NUM_THREADS", "0", 0);
        m_display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        eglInitialize(m_display, nullptr, nullptr);
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        if (!m_context || !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
            std::fprintf(stderr, "No OpenGL ES 2 without a display (EGL error %#x)\n", eglGetError());
            std::abort();
        }
    }
    Context(const Context&) = delete;
    ~Context() {
        // EGL puts off destroying a context that is still current, so it is released first.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, m_context);
    }

private:
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
};

Canvas::Canvas() = default;

// Members are destroyed in reverse order, so m_gpu goes while its context still exists.
Canvas::~Canvas() = default;

Canvas& Canvas::draw(Node& node, Size size, Color4 background) {
    Renderer renderer;
    renderer.begin(size, background);
    node.visit(renderer, {});
    return capture(renderer);
}

Canvas& Canvas::drawScreen() {
    Renderer renderer;
    Director::shared()->record(renderer);
    return capture(renderer);
}

Color4 Canvas::colorAt(Point point) const {
    // Picture rows count down from the top: at a height of 768, y 0 reads row 767.
    return m_image->getPixel(static_cast<int>(point.x), m_image->getHeight() - 1 - static_cast<int>(point.y));
}

int Canvas::drawCalls() const {
    return m_gpu ? m_gpu->getDrawCalls() : 0;
}

std::string Canvas::save(const std::string& name) const {
    const std::string path = screenshotFolder() + name + ".png";
    m_image->saveToFile(path);
    return path;
}

void Canvas::loseContext() {
    if (m_gpu) m_gpu->abandon();
    m_gpu.reset();
    // The context goes last; the next capture finds no m_gpu and builds both again.
    m_context.reset();
}

Canvas& Canvas::capture(const Renderer& renderer) {
    if (!m_gpu) {
        m_context = std::make_unique<Context>();
        m_gpu = std::make_unique<Gpu>();
    }
    m_image = m_gpu->capture(renderer.getDrawList());
    return *this;
}

}  // namespace support
