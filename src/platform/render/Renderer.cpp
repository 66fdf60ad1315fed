#include "platform/render/Renderer.h"

#include "platform/render/Canvas.h"
#include "platform/render/Pixels.h"
#include "platform/value/Convert.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

namespace tavrenn {
namespace {

struct TextureRelease {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

/// What a run of quads must share to be drawn in one call.
struct Batch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    bool smooth;
    Rect clip;
    int firstQuad = 0;
    int quadCount = 0;

    bool continues(const Batch& other) const {
        return texture == other.texture && blend == other.blend && smooth == other.smooth &&
               clip == other.clip;
    }
};

SDL_BlendMode premultipliedMode(BlendMode blend) {
    const auto compose = [](SDL_BlendFactor source, SDL_BlendFactor target) {
        return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                          SDL_BLENDOPERATION_ADD);
    };
    static const std::array MODES{
        compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA),
        compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA),
        compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR),
        compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE)};
    return MODES.at(static_cast<std::size_t>(blend));
}

SDL_BlendMode straightMode(BlendMode blend) {
    constexpr std::array MODES{SDL_BLENDMODE_BLEND, SDL_BLENDMODE_MUL, SDL_BLENDMODE_ADD,
                               SDL_BLENDMODE_ADD};
    return MODES.at(static_cast<std::size_t>(blend));
}

SDL_Color vertexColor(const Tint& tint, bool premultiplied) {
    const auto channel = [](float value) { return static_cast<Uint8>(toInt(value * 255 + 0.5)); };
    const float weight = premultiplied ? tint.alpha : 1;
    return {channel(tint.red * weight), channel(tint.green * weight), channel(tint.blue * weight),
            channel(tint.alpha)};
}

SDL_Rect wholePixels(const Rect& area) {
    const int left = roundToInt(area.x);
    const int top = roundToInt(area.y);
    return {left, top, roundToInt(area.right()) - left, roundToInt(area.bottom()) - top};
}

} // namespace

struct Renderer::Texture {
    Weak<Pixels> sheet;
    std::unique_ptr<SDL_Texture, TextureRelease> handle;
    std::uint64_t version = 0;
    bool isOpaque = false;
};

struct Renderer::Frame {
    std::unordered_map<const Pixels*, Texture> textures;
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> vertices;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> indices;
    Ref<Pixels> composed;
};

Renderer::Renderer(SDL_Renderer* renderer)
    : _renderer(renderer),
      _takesPremultiplied(
          SDL_SetRenderDrawBlendMode(renderer, premultipliedMode(BlendMode::Normal)) == 0),
      _frame(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

void Renderer::dropTextures() {
    *_frame = {};
}

std::size_t Renderer::batchCount() const {
    return _frame->batches.size();
}

void Renderer::upload(Pixels& sheet, Texture& texture) const {
    if (!texture.handle) {
        texture.sheet = sheet.weak_from_this();
        texture.handle.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, sheet.width,
                                               sheet.height));
    }
    std::vector<std::uint32_t> straight;
    if (!_takesPremultiplied) {
        straight.resize(sheet.data.size());
        std::transform(sheet.data.begin(), sheet.data.end(), straight.begin(), unpremultiply);
    }
    SDL_UpdateTexture(texture.handle.get(), nullptr,
                      (_takesPremultiplied ? sheet.data : straight).data(), sheet.width * 4);
    texture.version = sheet.version;
    texture.isOpaque = std::all_of(sheet.data.begin(), sheet.data.end(),
                                   [](std::uint32_t pixel) { return pixel >= 0xFF000000; });
}

const Renderer::Texture& Renderer::textureFor(Pixels& sheet) {
    Texture& texture = _frame->textures[&sheet];
    if (texture.version != sheet.version) {
        upload(sheet, texture);
    }
    return texture;
}

void Renderer::prepare(const Quads& quads) {
    // First, because a new sheet may have the address of one that has gone.
    std::erase_if(_frame->textures, [](const auto& entry) { return entry.second.sheet.expired(); });
    _frame->batches.clear();
    _frame->vertices.clear();

    const auto isBeyondSdl = [](const Quad& quad) { return quad.blend == BlendMode::Difference; };
    if (std::any_of(quads.begin(), quads.end(), isBeyondSdl)) {
        prepareOnProcessor(quads);
        return;
    }
    for (const Quad& quad : quads) {
        append(quad);
    }
}

/// No blend factors give a difference, so a frame that has one is composed by Cairo.
void Renderer::prepareOnProcessor(const Quads& quads) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    const Ref<Pixels> previous =
        std::exchange(_frame->composed, std::make_shared<Pixels>(width, height, 0xFF000000));
    Canvas(*_frame->composed).draw(quads);
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    append({.sheet = _frame->composed.get(), .source = whole, .clip = whole});
}

void Renderer::append(const Quad& quad) {
    const Texture* texture = quad.sheet ? &textureFor(*quad.sheet) : nullptr;
    Batch batch{texture ? texture->handle.get() : nullptr,
                _takesPremultiplied ? premultipliedMode(quad.blend) : straightMode(quad.blend),
                quad.smooth, quad.clip};
    // Without a graphics card, not blending the ground saves a good part of the frame.
    if (quad.blend == BlendMode::Normal && quad.tint.alpha == 1 && texture && texture->isOpaque) {
        batch.blend = SDL_BLENDMODE_NONE;
    }
    std::vector<Batch>& batches = _frame->batches;
    if (batches.empty() || !batch.continues(batches.back())) {
        batch.firstQuad = static_cast<int>(_frame->vertices.size() / 4);
        batches.push_back(batch);
    }
    const int first = 4 * batches.back().quadCount++;
    if (static_cast<int>(_frame->indices.size()) < 6 * batches.back().quadCount) {
        _frame->indices.insert(_frame->indices.end(),
                               {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    const SDL_Color color = vertexColor(quad.tint, _takesPremultiplied);
    const Rect& source = quad.source;
    const Point sheetSize =
        quad.sheet ? Point{1.0 * quad.sheet->width, 1.0 * quad.sheet->height} : Point{1, 1};
    for (const Point corner : {Point{}, Point{source.width, 0}, Point{source.width, source.height},
                               Point{0, source.height}}) {
        const Point at = quad.matrix.apply(corner);
        _frame->vertices.push_back({{static_cast<float>(at.x), static_cast<float>(at.y)},
                                    color,
                                    {static_cast<float>((source.x + corner.x) / sheetSize.x),
                                     static_cast<float>((source.y + corner.y) / sheetSize.y)}});
    }
}

void Renderer::submit() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);
    for (const Batch& batch : _frame->batches) {
        const SDL_Rect clip = wholePixels(batch.clip);
        SDL_RenderSetClipRect(_renderer, &clip);
        if (batch.texture) {
            SDL_ScaleMode present = SDL_ScaleModeNearest;
            const SDL_ScaleMode wanted = batch.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
            SDL_GetTextureScaleMode(batch.texture, &present);
            if (present != wanted) {
                // The mode belongs to the texture and applies at once, also to what is queued.
                SDL_RenderFlush(_renderer);
                SDL_SetTextureScaleMode(batch.texture, wanted);
            }
            SDL_SetTextureBlendMode(batch.texture, batch.blend);
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, batch.blend);
        }
        const SDL_Vertex* vertices = &_frame->vertices[std::size_t{4} * batch.firstQuad];
        SDL_RenderGeometry(_renderer, batch.texture, vertices, 4 * batch.quadCount,
                           _frame->indices.data(), 6 * batch.quadCount);
    }
}

} // namespace tavrenn
