#pragma once

#include <cstddef>
#include <memory>

#include "Render/DrawList.h"
#include "Render/Image.h"

namespace engine {

// Draws recorded pictures with OpenGL ES 2; the only class that calls it. One lives as long as one context, which
// must be current. It uploads textures and compiles shaders as it meets them, so a new Gpu restores everything.
class Gpu {
public:
    Gpu();

    // Whether the current context offers the extension; false without one.
    static bool hasExtension(const char* name);

    // Forgets every OpenGL object without deleting it, for when the context has been taken away.
    void abandon() { m_context.reset(); }

    // Clears the bound framebuffer and draws the picture into `viewport` (pixels, from the lower left). With `warmsUp`
    // the first pictures on a context are followed by programs compiled ahead of use (see warmUp).
    void draw(const DrawList& list, const Rect& viewport, bool warmsUp = true);
    // Draws the picture off screen, one pixel a point, and reads it back.
    RefPtr<Image> capture(const DrawList& list);

    // The draw calls of the last picture.
    int getDrawCalls() const { return m_drawCalls; }

private:
    // The screen has its bottom row first, a texture its top row.
    enum class RowOrder { BottomFirst, TopFirst };

    void prepare(const DrawList& list);
    void prepare(Texture& texture);
    void prepare(Shader& shader);
    bool streamFromFile(Texture& texture);
    void createTexture(GpuObject& object, Size size, const void* pixels);
    void drawInto(const GpuObject& texture, const DrawList& list, Image* readBack);
    void submit(const DrawList& list, const Rect& viewport, RowOrder rows);
    void useShader(const Shader* shader, Size size, RowOrder rows);
    void warmUp();
    void releaseCompiler();

    std::shared_ptr<GpuObject::Context> m_context = std::make_shared<GpuObject::Context>();
    GpuObject m_vertexBuffer;
    std::ptrdiff_t m_vertexBytes = 0;  // the storage of m_vertexBuffer
    GpuObject m_indexBuffer;
    GpuObject m_whiteTexture;
    RefPtr<Shader> m_standardShader;
    int m_drawCalls = 0;
    // After each picture on the screen, programs with a kind of texture are drawn with nothing to show.
    int m_warmUps = 0;
    GpuObject m_warmUpVertices;
    GpuObject m_sheetLikeTexture;  // of a size that is no power of two
    bool m_hasReleasedCompiler = false;
};

}  // namespace engine
