#pragma once

#include "platform/render/Quad.h"
#include "platform/render/TextureCache.h"

namespace tavrenn {

/// Hands quads to SDL, as few batches as their order allows, leaving out those that a large
/// opaque one hides.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Uploads what is new or has changed and turns the quads into batches of vertices.
    void prepare(const Quads& quads);
    /// Draws what was prepared, and does nothing else.
    void submit();
    /// Forgets every texture, after the graphics device has lost them.
    void dropTextures();

    std::size_t batchCount() const;

private:
    struct Frame;
    struct Shown;

    void listShown(const Quads& quads);
    Quad composeOnProcessor(const Quads& quads);
    void append(const Shown& shown);

    SDL_Renderer* _renderer;
    bool _takesPremultiplied;
    TextureCache _textures;
    std::unique_ptr<Frame> _frame;
};

} // namespace tavrenn
