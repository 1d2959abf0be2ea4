/*
 * Prepares a recorded frame once and then draws it repeatedly, through plain OpenGL ES or through
 * SDL, and also draws a synthetic load of stacked full-screen quads. The constructors do the
 * costly work of compiling shaders, uploading textures and building vertices and indices, so that
 * the draw methods mostly bind and submit. The OpenGL constructors need a current context, and
 * their draws need that context again, because the object names belong to it. The area that
 * screensCovered adds up can serve as the number of screens for the synthetic load.
 */
#include "Replay.h"

#include <cmath>
#include <cstddef>

namespace bench {
namespace {

using namespace engine;

// Two triangles that share the edge from corner 1 to corner 2. Corners are stored row by row, not
// around the outline, so quad 3 uses the vertices 12, 13, 14 and 14, 13, 15.
constexpr int kQuadCorners[] = {0, 1, 2, 2, 1, 3};

GLuint compileStandardShader() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : {std::pair{GL_VERTEX_SHADER, Shader::kStandardVertexSource},
                                        std::pair{GL_FRAGMENT_SHADER, Shader::kStandardFragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations take effect at linking, so they are bound before it. startQuads relies on the
    // numbers 0, 1 and 2.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    return program;
}

template <class T>
GLuint upload(GLenum target, const std::vector<T>& data) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
    return buffer;
}

bool isSmooth(const Texture* texture) {
    return texture && texture->getFilter() == Texture::Filter::Linear;
}

bool repeats(const Texture* texture) {
    return texture && texture->getWrap() == Texture::Wrap::Repeat;
}

GLuint upload(const Texture* texture, const Image& image) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
    // The default minifying filter expects mipmaps, and there are none here, so without this the
    // texture would be incomplete and could not be sampled.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, isSmooth(texture) ? GL_LINEAR : GL_NEAREST);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, repeats(texture) ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return name;
}

SDL_Texture* upload(SDL_Renderer* renderer, const Texture* texture, const Image& image) {
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.getWidth(),
                                          image.getHeight());
    SDL_UpdateTexture(copy, nullptr, image.getPixels().data(), image.getWidth() * 4);
    SDL_SetTextureScaleMode(copy, isSmooth(texture) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return copy;
}

// The farm's frame has the normal blend, the opaque one and the additive one, which differ in this alone.
template <class Factor>
Factor destinationOf(Blend blend, Factor one, Factor oneMinusSourceAlpha) {
    return blend == Blend::additive() ? one : oneMinusSourceAlpha;
}

SDL_BlendMode toSdl(Blend blend) {
    if (blend == Blend::opaque()) return SDL_BLENDMODE_NONE;
    // The source factor is one, as in GlReplay::draw, so the source colour is not multiplied by
    // its alpha here. SDL's ready-made blend mode would multiply it, hence the composed one.
    const SDL_BlendFactor kept = destinationOf(blend, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Clears the screen and makes ready to draw quads of the engine's vertices from the two buffers.
void startQuads(Size screen, GLuint program, GLuint vertices, GLuint indices) {
    glViewport(0, 0, static_cast<GLsizei>(screen.width), static_cast<GLsizei>(screen.height));
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // Each pointer call remembers the buffer bound to GL_ARRAY_BUFFER at that moment, so the
    // vertices must be bound first. The colour's bytes are normalised, so that 255 reaches the
    // shader as 1.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, texCoord)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

}  // namespace

// The frame is kept by reference and draw reads its batches, so it must outlive this object. The
// indices have 16 bits, which is enough for 65536 vertices or 16384 quads.
GlReplay::GlReplay(const DrawList& frame, const TexturePixels& pixels)
    : m_frame(frame), m_program(compileStandardShader()), m_vertices(upload(GL_ARRAY_BUFFER, frame.quads)) {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < frame.quads.size(); ++quad) {
        for (const int corner : kQuadCorners) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    m_indices = upload(GL_ELEMENT_ARRAY_BUFFER, indices);

    std::map<const Texture*, GLuint> names;
    for (const auto& [texture, image] : pixels) names[texture] = upload(texture, *image);
    // Batches that share a texture share its one upload. A texture absent from the pixels gets the
    // name 0 from the map.
    for (const DrawList::Batch& batch : frame.batches) m_textures.push_back(names[batch.texture]);

    glUseProgram(m_program);
    // Scales and offsets from points to clip space: at a width of 1024, x = 0 becomes -1 and x =
    // 1024 becomes 1. The program keeps the uniform, so draw need not set it again, but it must be
    // in use when it is set.
    glUniform4f(glGetUniformLocation(m_program, "u_projection"), 2 / frame.size.width, 2 / frame.size.height, -1, -1);
}

void GlReplay::draw() const {
    startQuads(m_frame.size, m_program, m_vertices, m_indices);

    for (std::size_t i = 0; i < m_frame.batches.size(); ++i) {
        const DrawList::Batch& batch = m_frame.batches[i];
        // The blend state is touched only where it changes from the batch before. The first batch
        // sets it regardless, since the previous draw may have ended with another one.
        if (i == 0 || batch.blend != m_frame.batches[i - 1].blend) {
            (batch.blend == Blend::opaque() ? glDisable : glEnable)(GL_BLEND);
            glBlendFunc(GL_ONE, destinationOf(batch.blend, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
        }
        glBindTexture(GL_TEXTURE_2D, m_textures[i]);
        // The offset is in bytes: a batch that starts at quad 10 skips 60 indices, which is 120
        // bytes.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * std::size(kQuadCorners)), GL_UNSIGNED_SHORT,
                       bufferOffset(batch.firstQuad * std::size(kQuadCorners) * sizeof(GLushort)));
    }
}

namespace {

// Sutherland and Hodgman's clipping, one side of the screen after the other.
double visibleArea(const Quad& quad, Size screen) {
    // Corners 3 and 2 change places so that the polygon follows the outline. In stored order its
    // edges would cross and the area would come out wrong.
    std::vector<Point> polygon{quad[0].position, quad[1].position, quad[3].position, quad[2].position};
    // Keeps the points inside one side and adds the crossing wherever an edge passes through it. A
    // quad wholly off the screen ends as an empty polygon, which later passes and the sum leave at
    // zero.
    const auto clip = [&](auto inside, auto cross) {
        std::vector<Point> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point a = polygon[i];
            const Point b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) kept.push_back(a);
            if (inside(a) != inside(b)) kept.push_back(cross(a, b));
        }
        polygon = std::move(kept);
    };
    // A crossing is computed only for an edge with one end on each side, so the divisor here and
    // in atY is not zero.
    const auto atX = [](float x) {
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    const auto atY = [](float y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    clip([](Point p) { return p.x >= 0; }, atX(0));
    clip([&](Point p) { return p.x <= screen.width; }, atX(screen.width));
    clip([](Point p) { return p.y >= 0; }, atY(0));
    clip([&](Point p) { return p.y <= screen.height; }, atY(screen.height));
    // The shoelace sum gives twice the signed area, and the absolute value makes the winding
    // irrelevant. A quad from x = -50 to 50 and 100 high, at the left edge, is clipped to 50 by
    // 100: the sum is 10000 and the area 5000.
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

double screensCovered(const DrawList& frame) {
    double area = 0;
    for (const Quad& quad : frame.quads) area += visibleArea(quad, frame.size);
    return area / (frame.size.width * frame.size.height);
}

FillReplay::FillReplay(Size screen, double screens, const TexturePixels& pixels)
    : m_screen(screen), m_program(compileStandardShader()) {
    // Picks the picture with the most pixels. The result is dereferenced at once, so the map must
    // not be empty.
    const auto largest = std::ranges::max_element(
        pixels, std::less(), [](const auto& each) { return each.second->getWidth() * each.second->getHeight(); });
    const Image& image = *largest->second;
    m_texture = upload(largest->first, image);
    // Shows one texel a pixel where the picture is at least as large as the screen: 2048 texels on
    // 1024 points give u = 0.5. A smaller picture is stretched, because the share is capped at 1.
    const float u = std::min(1.f, screen.width / static_cast<float>(image.getWidth()));
    const float v = std::min(1.f, screen.height / static_cast<float>(image.getHeight()));
    std::vector<Quad> quads;
    // For 2.3 screens this makes two full quads and one of about 0.3 of the height, at the bottom
    // of the screen. Its v range shrinks by the same share, so the texels keep their scale.
    for (double left = screens; left > 0; left -= 1) {
        const float share = static_cast<float>(std::min(left, 1.0));
        const float top = screen.height * share;
        const Color4 white{255, 255, 255, 255};
        quads.push_back({{{{0, 0}, white, {0, v * share}},
                          {{screen.width, 0}, white, {u, v * share}},
                          {{0, top}, white, {0, 0}},
                          {{screen.width, top}, white, {u, 0}}}});
    }
    m_quads = quads.size();
    m_vertices = upload(GL_ARRAY_BUFFER, quads);
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < m_quads; ++quad) {
        for (const int corner : kQuadCorners) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    m_indices = upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    glUseProgram(m_program);
    glUniform4f(glGetUniformLocation(m_program, "u_projection"), 2 / screen.width, 2 / screen.height, -1, -1);
}

void FillReplay::draw() const {
    startQuads(m_screen, m_program, m_vertices, m_indices);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // With an index buffer bound, the null pointer means offset 0 in it. The quads are blended
    // over one another in a single call.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_quads * std::size(kQuadCorners)), GL_UNSIGNED_SHORT, nullptr);
}

SdlReplay::SdlReplay(const DrawList& frame, const TexturePixels& pixels) : m_size(frame.size) {
    // Both hints must be set before the renderer is created, which is when SDL reads them.
    // Batching is asked for explicitly because SDL turns it off by default when a driver is named.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    m_window =
        SDL_CreateWindow("", 0, 0, static_cast<int>(m_size.width), static_cast<int>(m_size.height), SDL_WINDOW_OPENGL);
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);

    std::map<const Texture*, SDL_Texture*> copies;
    for (const auto& [texture, image] : pixels) copies[texture] = upload(m_renderer, texture, *image);
    for (const DrawList::Batch& recorded : frame.batches) {
        Batch& batch = m_batches.emplace_back(copies[recorded.texture], toSdl(recorded.blend));
        // Converts the quads now, so that draw has only finished arrays to pass on. The reference
        // to the batch holds until the next one is added to the vector, which is after its last
        // use.
        for (const Quad& quad : std::span(frame.quads).subspan(recorded.firstQuad, recorded.quadCount)) {
            repeats(recorded.texture) ? addTiles(quad, batch) : add(quad, batch);
        }
    }
}

SdlReplay::~SdlReplay() {
    // Destroying the renderer also frees its textures, so they are not destroyed one by one. It
    // goes before the window that it draws to.
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

void SdlReplay::draw() const {
    SDL_RenderClear(m_renderer);
    for (const Batch& batch : m_batches) {
        // The blend mode belongs to the texture, and batches with different blends may share one,
        // so it is set again for each batch.
        SDL_SetTextureBlendMode(batch.texture, batch.blend);
        SDL_RenderGeometry(m_renderer, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
    // With batching SDL merely queues the geometry. Without the flush the work could still be
    // waiting when draw returns.
    SDL_RenderFlush(m_renderer);
}

void SdlReplay::add(const Quad& quad, Batch& batch) const {
    // The indices come first, while the vertex count still is the number of this quad's first
    // vertex: a second quad gets 4, 5, 6, 6, 5, 7.
    for (const int corner : kQuadCorners) batch.indices.push_back(static_cast<int>(batch.vertices.size()) + corner);
    for (const auto& [position, color, texCoord] : quad) {
        // SDL's y axis points down and the engine's up, so at a height of 768 a y of 700 becomes
        // 68. Texture coordinates stay as they are.
        batch.vertices.push_back(
            {{position.x, m_size.height - position.y}, {color.r, color.g, color.b, color.a}, {texCoord.x, texCoord.y}});
    }
}

// SDL cannot repeat a texture, so it gets the upright quad of the ground as a quad for each repetition.
void SdlReplay::addTiles(const Quad& quad, Batch& batch) const {
    // Corner 2 is taken as texture coordinate (0, 0), and the coordinates of corner 1, diagonally
    // opposite, as the number of repetitions. The extent keeps its sign, so the tiles run from the
    // origin towards corner 1 in either direction. The origin's colour is used for the whole quad.
    const Vertex& origin = quad[2];
    const Point extent = quad[1].position - origin.position;
    const Point repetitions = quad[1].texCoord;
    for (float row = 0; row < repetitions.y; ++row) {
        for (float column = 0; column < repetitions.x; ++column) {
            const auto vertex = [&](float u, float v) {
                const Point offset{extent.x * (column + u) / repetitions.x, extent.y * (row + v) / repetitions.y};
                return Vertex{origin.position + offset, origin.color, {u, v}};
            };
            // The last column or row may be a partial tile. With 2.5 repetitions over 250 points,
            // column 2 gets u = 0.5 and runs from 200 to 250, showing the first half of the
            // texture.
            const float u = std::min(repetitions.x - column, 1.0f);
            const float v = std::min(repetitions.y - row, 1.0f);
            // Follows the engine's corner order, with the tile's (0, 0) at corner 2, so that add
            // can index it like a recorded quad.
            add({vertex(0, v), vertex(u, v), vertex(0, 0), vertex(u, 0)}, batch);
        }
    }
}

}  // namespace bench
