#pragma once

#include "platform/core/Object.h"
#include "platform/render/Quad.h"

struct SDL_Renderer;

namespace tavrenn {

/// Hands quads to SDL, as few batches as their order allows, and keeps a texture for each sheet
/// for as long as that sheet lives.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Uploads the sheets that have changed and turns the quads into batches of vertices.
    void prepare(const Quads& quads);
    /// Draws what was prepared, and does nothing else.
    void submit();
    /// Forgets every texture, after the graphics device has lost them.
    void dropTextures();

    std::size_t batchCount() const;

private:
    struct Texture;
    struct Frame;

    const Texture& textureFor(Pixels& sheet);
    void upload(Pixels& sheet, Texture& texture) const;
    void prepareOnProcessor(const Quads& quads);
    void append(const Quad& quad);

    SDL_Renderer* _renderer;
    /// SDL's software renderer, the last resort, knows only straight alpha.
    bool _takesPremultiplied;
    std::unique_ptr<Frame> _frame;
};

} // namespace tavrenn
