#pragma once

#include <GLES2/gl2.h>
#include <SDL.h>

#include <map>
#include <vector>

#include "Render/DrawList.h"
#include "Render/Image.h"

// Two yardsticks for the engine's renderer. Each draws one recorded frame, from buffers that it has made beforehand.
namespace bench {

using TexturePixels = std::map<const engine::Texture*, engine::RefPtr<engine::Image>>;

// Bare OpenGL calls, in the context that is current. The vertices stay on the GPU.
class GlReplay {
public:
    GlReplay(const engine::DrawList& frame, const TexturePixels& pixels);

    void draw() const;

private:
    const engine::DrawList& m_frame;
    std::vector<GLuint> m_textures;  // one a batch
    GLuint m_program = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
};

// The fill rate's bound: as many full-screen quads as the frame's pictures cover screens, the last one cut short,
// blended, with a texture of the frame shown a texel a pixel.
class FillReplay {
public:
    FillReplay(engine::Size screen, double screens, const TexturePixels& pixels);

    void draw() const;

private:
    engine::Size m_screen;
    std::size_t m_quads = 0;
    GLuint m_texture = 0;
    GLuint m_program = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
};

// The share of the screen that the quads cover, counted once for each quad that covers it.
double screensCovered(const engine::DrawList& frame);

// SDL's own renderer for OpenGL ES 2, with batching on, in a window of its own.
class SdlReplay {
public:
    SdlReplay(const engine::DrawList& frame, const TexturePixels& pixels);
    SdlReplay(const SdlReplay&) = delete;
    ~SdlReplay();

    // Leaves SDL's context current.
    void draw() const;

private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void add(const engine::Quad& quad, Batch& batch) const;
    void addTiles(const engine::Quad& quad, Batch& batch) const;

    engine::Size m_size;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::vector<Batch> m_batches;
};

}  // namespace bench
