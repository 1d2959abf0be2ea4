#include "Render/Gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "Core/Files.h"
#include "Core/Log.h"
#include "Core/Memory.h"
#include "Render/PngReader.h"
#include "Render/ShaderCache.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kColor, kTexCoord };

constexpr int kIndicesPerQuad = 6;
constexpr int kStreamedRows = 16;
constexpr int kWarmUpsAFrame = 2;

void deleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}
void deleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}
void deleteProgram(GLuint name) {
    glDeleteProgram(name);
}

GLuint newBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return name;
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(DrawList::kMaxQuadsPerBatch * kIndicesPerQuad);
    for (std::size_t quad = 0; quad < DrawList::kMaxQuadsPerBatch; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

void attachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = {};
        glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
        logProblem("A shader does not compile: {}", reason);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

bool link(GLuint program) {
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logProblem("A shader does not link; the standard one takes its place");
    return linked;
}

void setSampling(Texture::Filter filter, Texture::Wrap wrap) {
    const GLint glFilter = filter == Texture::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint glWrap = wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap);
}

GLenum toGl(Blend::Factor factor) {
    switch (factor) {
        case Blend::Factor::Zero: return GL_ZERO;
        case Blend::Factor::One: return GL_ONE;
        case Blend::Factor::SourceAlpha: return GL_SRC_ALPHA;
        case Blend::Factor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case Blend::Factor::DestinationAlpha: return GL_DST_ALPHA;
    }
    return GL_ONE;
}

void setBlend(Blend blend) {
    if (blend == Blend::opaque()) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(toGl(blend.source), toGl(blend.destination));
}

GLint toPixel(float value) {
    return static_cast<GLint>(std::lround(value));
}

void setClip(const std::optional<Rect>& clip, Size picture, const Rect& viewport, bool upsideDown) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const auto x = [&](float points) {
        return toPixel(viewport.minX() + points * viewport.size.width / picture.width);
    };
    const auto y = [&](float points) {
        return toPixel(viewport.minY() + points * viewport.size.height / picture.height);
    };
    const float bottom = upsideDown ? picture.height - clip->maxY() : clip->minY();
    glEnable(GL_SCISSOR_TEST);
    glScissor(x(clip->minX()), y(bottom), x(clip->maxX()) - x(clip->minX()), y(bottom + clip->size.height) - y(bottom));
}

// OpenGL ES 2 has no base vertex, so each batch points the attributes at its own first quad.
void pointAttributesAt(std::size_t firstQuad) {
    const auto at = [&](std::size_t member) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer
        return reinterpret_cast<const void*>(firstQuad * sizeof(Quad) + member);
    };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, texCoord)));
}

void clear(Color4 color) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

bool Gpu::hasExtension(const char* name) {
    const auto* names = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return names && fmt::format(" {} ", names).find(fmt::format(" {} ", name)) != std::string::npos;
}

Gpu::Gpu() : m_standardShader(makeRef<Shader>()) {
    m_vertexBuffer.assign(m_context, newBuffer(), deleteBuffer);
    m_indexBuffer.assign(m_context, newBuffer(), deleteBuffer);
    const std::vector<GLushort> indices = quadIndices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    constexpr Color4 kWhite;
    createTexture(m_whiteTexture, {1, 1}, &kWhite);
    prepare(*m_standardShader);
}

void Gpu::draw(const DrawList& list, const Rect& viewport, bool warmsUp) {
    prepare(list);
    submit(list, viewport, RowOrder::BottomFirst);
    if (warmsUp) warmUp();
}

// A software renderer compiles the machine code of a program for each kind of texture that it meets, which makes the
// first frame of a dialog long. So in the first frames on a context, the standard program is drawn once with the white
// texture, which the map does not use, and each program that is wanted ahead of use with a texture that is smoothed as
// the sheets are: into the screen, by a quad that covers no pixel, a few a frame. Each costs memory for its machine
// code, so only those that the first frames of dialogs draw with are wanted.
void Gpu::warmUp() {
    const std::vector<Shader*>& shaders = ShaderCache::shared()->getShadersAheadOfUse();
    for (int step = 0; step < kWarmUpsAFrame && m_warmUps <= std::ssize(shaders); ++step) {
        const bool isStandard = m_warmUps == 0;
        Shader* shader = isStandard ? m_standardShader.get() : shaders[m_warmUps - 1];
        ++m_warmUps;
        if (!m_warmUpVertices.belongsTo(m_context)) {
            m_warmUpVertices.assign(m_context, newBuffer(), deleteBuffer);
            glBindBuffer(GL_ARRAY_BUFFER, m_warmUpVertices.name());
            const Quad nowhere{};
            glBufferData(GL_ARRAY_BUFFER, sizeof nowhere, &nowhere, GL_STATIC_DRAW);
            const std::vector<Color4> pixels(3, Color4{});
            createTexture(m_sheetLikeTexture, {3, 1}, pixels.data());
            setSampling(Texture::Filter::Linear, Texture::Wrap::Clamp);
        }
        prepare(*shader);
        useShader(shader, {1, 1}, RowOrder::BottomFirst);
        setBlend(Blend::normal());
        glDisable(GL_SCISSOR_TEST);
        glBindTexture(GL_TEXTURE_2D, (isStandard ? m_whiteTexture : m_sheetLikeTexture).name());
        glBindBuffer(GL_ARRAY_BUFFER, m_warmUpVertices.name());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.name());
        pointAttributesAt(0);
        glDrawElements(GL_TRIANGLES, kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
    }
    if (!m_hasReleasedCompiler && m_warmUps > std::ssize(shaders)) releaseCompiler();
}

// The driver keeps what compiling needs (the built-in functions of the shading language, several megabytes) until it
// is told that no more programs are coming. Once the programs of the first frames are made, the others that are known
// are linked too, which is quick while the compiler is at hand, and the compiler is let go; a program made after that
// brings it back for itself and lets it go again.
void Gpu::releaseCompiler() {
    for (Shader* shader : ShaderCache::shared()->getShaders()) prepare(*shader);
    m_hasReleasedCompiler = true;
    glReleaseShaderCompiler();
    giveBackFreedPages();
}

RefPtr<Image> Gpu::capture(const DrawList& list) {
    RefPtr<Image> image = Image::createBlank(toPixel(list.size.width), toPixel(list.size.height));
    prepare(list);
    GpuObject target;
    createTexture(target, list.size, nullptr);
    drawInto(target, list, image.get());
    return image;
}

void Gpu::prepare(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture) prepare(*batch.texture);
        if (batch.shader) prepare(*batch.shader);
    }
}

void Gpu::prepare(Texture& texture) {
    if (!texture.m_gpuTexture.belongsTo(m_context)) {
        if (texture.m_drawing) {
            prepare(*texture.m_drawing);
            createTexture(texture.m_gpuTexture, texture.m_size, nullptr);
            drawInto(texture.m_gpuTexture, *texture.m_drawing, nullptr);
        } else if (texture.m_early.valid() || !streamFromFile(texture)) {
            RefPtr<Image> image = texture.m_early.valid() ? texture.m_early.get() : texture.m_paint();
            if (!image || image->getPixels().empty()) image = Image::createBlank(1, 1);
            createTexture(texture.m_gpuTexture, image->getSize(), image->getPixels().data());
        }
        texture.m_samplingChanged = true;
    }
    if (texture.m_samplingChanged) {
        glBindTexture(GL_TEXTURE_2D, texture.m_gpuTexture.name());
        setSampling(texture.m_filter, texture.m_wrap);
        texture.m_samplingChanged = false;
    }
}

void Gpu::prepare(Shader& shader) {
    if (shader.m_program.belongsTo(m_context)) return;
    const GLuint program = glCreateProgram();
    shader.m_program.assign(m_context, program, deleteProgram);
    attachStage(program, GL_VERTEX_SHADER, shader.m_vertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, shader.m_fragmentSource);
    shader.m_projectionLocation = link(program) ? glGetUniformLocation(program, "u_projection") : -1;
    if (m_hasReleasedCompiler) glReleaseShaderCompiler();
}

// A few rows at a time, so that a large sheet is never in memory a second time beside its texture.
bool Gpu::streamFromFile(Texture& texture) {
    if (texture.m_streamedFile.empty()) return false;
    const std::string encoded = files::read(texture.m_streamedFile).value_or("");
    PngReader png(encoded);
    if (!png.isOpen() || Image::measure(encoded) != texture.m_size) return false;

    createTexture(texture.m_gpuTexture, texture.m_size, nullptr);
    const GLint width = toPixel(texture.m_size.width);
    const GLint height = toPixel(texture.m_size.height);
    // The rows pass through here anyway: a tap's first question about the picture's alpha then reads nothing again.
    std::optional<Texture::AlphaMap> alpha;
    if (!texture.m_alpha) alpha = Texture::emptyAlphaMap(width, height);
    std::vector<std::uint8_t> band;
    for (GLint top = 0; top < height; top += kStreamedRows) {
        const GLint rows = std::min(kStreamedRows, height - top);
        band.resize(rows * png.getRowBytes());
        if (!png.read(band)) return false;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        if (alpha) Texture::addAlphaRows(*alpha, band, width, top);
    }
    if (alpha) texture.m_alpha = std::make_unique<const Texture::AlphaMap>(std::move(*alpha));
    return true;
}

void Gpu::createTexture(GpuObject& object, Size size, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    object.assign(m_context, name, deleteTexture);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, toPixel(size.width), toPixel(size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    setSampling(Texture::Filter::Nearest, Texture::Wrap::Clamp);
}

void Gpu::drawInto(const GpuObject& texture, const DrawList& list, Image* readBack) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);

    submit(list, {0, 0, list.size.width, list.size.height}, RowOrder::TopFirst);
    if (readBack) {
        glReadPixels(0, 0, readBack->getWidth(), readBack->getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                     readBack->getPixels().data());
    }

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
}

void Gpu::submit(const DrawList& list, const Rect& viewport, RowOrder rows) {
    glViewport(toPixel(viewport.minX()), toPixel(viewport.minY()), toPixel(viewport.size.width),
               toPixel(viewport.size.height));
    clear(list.background);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer.name());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer.name());
    // The buffer keeps its storage from picture to picture and grows by doubling. Given new storage for each, as
    // GL_STREAM_DRAW invites, a software driver takes it from the heap; while a scene comes into view each picture
    // needs a little more than the last, and the storage of those before stays behind, written and resident.
    const auto bytes = static_cast<GLsizeiptr>(list.quads.size() * sizeof(Quad));
    if (bytes > m_vertexBytes) {
        m_vertexBytes = std::max<std::ptrdiff_t>(bytes, 2 * m_vertexBytes);
        glBufferData(GL_ARRAY_BUFFER, m_vertexBytes, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, list.quads.data());
    for (const GLuint attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);

    m_drawCalls = 0;
    const DrawList::Batch* previous = nullptr;
    for (const DrawList::Batch& batch : list.batches) {
        if (!previous || previous->shader != batch.shader) useShader(batch.shader.get(), list.size, rows);
        if (!previous || previous->blend != batch.blend) setBlend(batch.blend);
        if (!previous || previous->clip != batch.clip)
            setClip(batch.clip, list.size, viewport, rows == RowOrder::TopFirst);
        glBindTexture(GL_TEXTURE_2D, (batch.texture ? batch.texture->m_gpuTexture : m_whiteTexture).name());
        pointAttributesAt(batch.firstQuad);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                       nullptr);
        ++m_drawCalls;
        previous = &batch;
    }
}

void Gpu::useShader(const Shader* shader, Size size, RowOrder rows) {
    if (!shader || shader->m_projectionLocation < 0) shader = m_standardShader.get();
    const float up = rows == RowOrder::BottomFirst ? 1 : -1;
    glUseProgram(shader->m_program.name());
    glUniform4f(shader->m_projectionLocation, 2 / size.width, up * 2 / size.height, -1, -up);
}

}  // namespace engine
