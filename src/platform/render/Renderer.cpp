#include "platform/render/Renderer.h"

#include "platform/render/Canvas.h"
#include "platform/render/Pixels.h"
#include "platform/value/Convert.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

constexpr double PIXELS_WORTH_A_BATCH = 96 * 96;

/// What a run of quads must share to be drawn in one call.
struct Batch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    bool smooth;
    /// Only for quads that cannot be cut to their clip beforehand.
    std::optional<Rect> clip;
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

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

Rect roundedToPixels(const Rect& area) {
    return Rect::fromEdges(roundHalfUp(area.x), roundHalfUp(area.y), roundHalfUp(area.right()),
                           roundHalfUp(area.bottom()));
}

void setClip(SDL_Renderer* renderer, const std::optional<Rect>& clip) {
    const Rect area = clip.value_or(Rect{});
    const SDL_Rect pixels{toInt(area.x), toInt(area.y), toInt(area.width), toInt(area.height)};
    SDL_RenderSetClipRect(renderer, clip ? &pixels : nullptr);
}

void setSmoothing(SDL_Renderer* renderer, SDL_Texture* texture, bool smooth) {
    const SDL_ScaleMode wanted = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode present = wanted;
    SDL_GetTextureScaleMode(texture, &present);
    if (present != wanted) {
        // The mode belongs to the texture and applies at once, also to what is queued.
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, wanted);
    }
}

/// Whether every pixel of the picture falls on one of the target's.
bool isPixelForPixel(const Matrix& matrix) {
    return matrix.isAxisAligned() && std::abs(matrix.a) == 1 && std::abs(matrix.d) == 1 &&
           matrix.tx == std::floor(matrix.tx) && matrix.ty == std::floor(matrix.ty);
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// The pixels that an area covers completely.
Rect innerPixels(const Rect& area) {
    return Rect::fromEdges(std::ceil(area.x), std::ceil(area.y), std::floor(area.right()),
                           std::floor(area.bottom()));
}

double sizeOf(const Rect& area) {
    return area.isEmpty() ? 0 : area.width * area.height;
}

} // namespace

/// A quad that is to be drawn, and where its picture is.
struct Renderer::Shown {
    const Quad* quad;
    TextureCache::Slot slot;
    /// The quad's clip, and the part of its bounds within that.
    Rect clip;
    Rect area;

    bool hidesWhatIsBelow() const {
        return slot.isOpaque && quad->blend == BlendMode::Normal && quad->tint.alpha == 1;
    }
};

struct Renderer::Frame {
    /// From the top down.
    std::vector<Shown> shown;
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> vertices;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> indices;
    /// Plain colour is drawn as this, tinted, so that it does not end a batch.
    Ref<Pixels> white = std::make_shared<Pixels>(1, 1, 0xFFFFFFFF);
    Ref<Pixels> composed;

    bool isSmoothing() const { return !batches.empty() && batches.back().smooth; }

    /// Counts the next four vertices to the last batch if it is like this one, or else starts this.
    void addQuadTo(Batch batch) {
        if (batches.empty() || !batch.continues(batches.back())) {
            batch.firstQuad = static_cast<int>(vertices.size() / 4);
            batches.push_back(batch);
        }
        const int first = 4 * batches.back().quadCount++;
        if (static_cast<int>(indices.size()) < 6 * batches.back().quadCount) {
            indices.insert(indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
};

Renderer::Renderer(SDL_Renderer* renderer)
    : _renderer(renderer),
      _takesPremultiplied(
          SDL_SetRenderDrawBlendMode(renderer, premultipliedMode(BlendMode::Normal)) == 0),
      _textures(renderer, _takesPremultiplied),
      _frame(std::make_unique<Frame>()) {}

Renderer::~Renderer() = default;

void Renderer::dropTextures() {
    _frame->batches.clear();
    _textures.clear();
}

std::size_t Renderer::batchCount() const {
    return _frame->batches.size();
}

void Renderer::prepare(const Quads& quads) {
    const auto isBeyondSdl = [](const Quad& quad) { return quad.blend == BlendMode::Difference; };
    Quads composed;
    if (std::ranges::any_of(quads, isBeyondSdl)) {
        composed.push_back(composeOnProcessor(quads));
    }
    _textures.beginFrame();
    listShown(composed.empty() ? quads : composed);
    _frame->batches.clear();
    _frame->vertices.clear();
    std::for_each(_frame->shown.rbegin(), _frame->shown.rend(),
                  [this](const Shown& shown) { append(shown); });
}

/// No blend factors give a difference, so a frame that has one is composed by Cairo.
Quad Renderer::composeOnProcessor(const Quads& quads) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    _frame->composed = std::make_shared<Pixels>(width, height, 0xFF000000);
    Canvas(*_frame->composed).draw(quads);
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return {.sheet = _frame->composed.get(), .source = whole, .clip = whole};
}

void Renderer::listShown(const Quads& quads) {
    _frame->shown.clear();
    // The largest opaque area so far. Under a window that fills the screen, that is everything.
    Rect cover;
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        const Rect clip = roundedToPixels(quad->clip);
        const Rect area = quad->bounds().intersection(clip);
        Pixels& sheet = quad->sheet ? *quad->sheet : *_frame->white;
        if (area.isEmpty() || encloses(cover, area)) {
            _textures.keep(sheet, quad->source);
            continue;
        }
        const Shown& shown = _frame->shown.emplace_back(
            Shown{&*quad, _textures.slotOf(sheet, quad->source), clip, area});
        if (shown.hidesWhatIsBelow() && quad->matrix.isAxisAligned() &&
            sizeOf(area) > sizeOf(cover)) {
            cover = innerPixels(area);
        }
    }
}

void Renderer::append(const Shown& shown) {
    const Quad& quad = *shown.quad;
    const TextureCache::Slot& slot = shown.slot;
    Batch batch{slot.texture,
                _takesPremultiplied ? premultipliedMode(quad.blend) : straightMode(quad.blend),
                quad.smooth};
    // Without a graphics card, blending and filtering are much of the frame. They are left out
    // where they change nothing, unless a small quad would have to end a batch for it.
    if (!slot.isShared && shown.hidesWhatIsBelow()) {
        batch.blend = SDL_BLENDMODE_NONE;
    }
    if (isPixelForPixel(quad.matrix)) {
        batch.smooth = sizeOf(shown.area) < PIXELS_WORTH_A_BATCH && _frame->isSmoothing();
    }
    // Cutting an upright quad here spares ending the batch at every health bar.
    const Rect whole{0, 0, quad.source.width, quad.source.height};
    Rect part = whole;
    if (!encloses(shown.clip, quad.bounds())) {
        if (const auto inverse = quad.matrix.inverted(); inverse && inverse->isAxisAligned()) {
            // Rounding can put the cut a hair outside the picture, and SDL refuses a whole batch
            // for one texture coordinate beyond its edge.
            part = inverse->mapRect(shown.area).intersection(whole);
        } else {
            batch.clip = shown.clip;
        }
    }
    _frame->addQuadTo(batch);

    const SDL_Color color = vertexColor(quad.tint, _takesPremultiplied);
    const Matrix toTexture{slot.area.width / quad.source.width,   0,           0,
                           slot.area.height / quad.source.height, slot.area.x, slot.area.y};
    for (const Point corner : {part.topLeft(), Point{part.right(), part.y},
                               Point{part.right(), part.bottom()}, Point{part.x, part.bottom()}}) {
        _frame->vertices.push_back(
            {toSdl(quad.matrix.apply(corner)), color, toSdl(toTexture.apply(corner))});
    }
}

void Renderer::submit() {
    setClip(_renderer, std::nullopt);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer);
    for (const Batch& batch : _frame->batches) {
        setClip(_renderer, batch.clip);
        setSmoothing(_renderer, batch.texture, batch.smooth);
        SDL_SetTextureBlendMode(batch.texture, batch.blend);
        const SDL_Vertex* vertices = &_frame->vertices[std::size_t{4} * batch.firstQuad];
        SDL_RenderGeometry(_renderer, batch.texture, vertices, 4 * batch.quadCount,
                           _frame->indices.data(), 6 * batch.quadCount);
    }
}

} // namespace tavrenn
