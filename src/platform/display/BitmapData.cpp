/*
 * Holds pictures as premultiplied 32-bit pixels on sheets that several pictures may share, and
 * fills those sheets from PNG or JPEG bytes. File bytes go through `decodePixels`, on the caller's
 * thread or one started for it, and `pictureOf` then wraps the result in a picture. A picture made
 * by `decodeWhenNeeded` starts without a sheet, so pixel access goes through `sheet()`, which
 * finishes the decoding on first use. Drawing and copying clip to the picture first, because `row`
 * checks nothing.
 */
#include "platform/display/BitmapData.h"

#include "platform/core/Log.h"
#include "platform/render/Canvas.h"
#include "platform/render/Painter.h"
#include "platform/render/Pixels.h"
#include "platform/value/Convert.h"

#include <SDL_image.h>
#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <future>

namespace tavrenn {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The part of an area, in whole pixels, that lies within the limits.
Rect wholePixels(const Rect& area, const Rect& limits) {
    // Position and size are cut separately, so x 1.7 with width 3.9 becomes columns 1 to 3.
    const Rect whole{std::trunc(area.x), std::trunc(area.y), std::trunc(area.width),
                     std::trunc(area.height)};
    return whole.intersection(limits);
}

/// A PNG file states its size first, so an absurd one is refused before memory is taken for it.
std::optional<std::pair<int, int>> sizeOfPng(std::string_view bytes) {
    // In a PNG file the eight signature bytes and the length and type of the header chunk come
    // before the width.
    constexpr std::size_t WIDTH_AT = 16;
    constexpr std::size_t HEIGHT_AT = 20;
    const auto sideAt = [bytes](std::size_t offset) {
        std::uint32_t side = 0;
        for (const char byte : bytes.substr(offset, 4)) {
            // The sides are stored highest byte first, so 00 00 01 2C reads as 300. Without the
            // unsigned cast, a byte from 0x80 up would spread its sign over the higher bits.
            side = side << 8 | static_cast<unsigned char>(byte);
        }
        return side;
    };
    // The length test comes before the sides are read, so both reads find their full four bytes.
    if (!bytes.starts_with("\x89PNG") || bytes.size() <= HEIGHT_AT + 4 ||
        std::max(sideAt(WIDTH_AT), sideAt(HEIGHT_AT)) > BitmapData::MAX_SIDE) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(sideAt(WIDTH_AT)), static_cast<int>(sideAt(HEIGHT_AT))};
}

void loadCodecs() {
    // Loading the codecs is the one step that threads must not do side by side.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Ref<Pixels> copyOfOpaque(const SDL_Surface& file) {
    auto picture = std::make_shared<Pixels>(file.w, file.h);
    // The source has no alpha, so the conversion fills it in as opaque and nothing needs
    // premultiplying.
    SDL_ConvertPixels(file.w, file.h, file.format->format, file.pixels, file.pitch,
                      SDL_PIXELFORMAT_ARGB8888, picture->row(0), file.w * 4);
    return picture;
}

/// The picture keeps the decoder's memory: a copy of every atlas would slow the launch.
Ref<Pixels> convertInPlace(const std::shared_ptr<SDL_Surface>& file) {
    // The pixels share ownership with the surface, so the decoder's memory is freed when the last
    // user of the sheet lets go.
    auto picture = std::make_shared<Pixels>(
        file->w, file->h, Pixels::Memory(file, static_cast<std::uint32_t*>(file->pixels)));
    for (std::uint32_t& pixel : picture->data) {
        // Swaps red and blue and leaves alpha and green where they are: 0xFF332211 becomes
        // 0xFF112233.
        const Argb color = (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
        // Premultiplying would not change an opaque or an all-zero pixel, so the work is kept for
        // the others.
        pixel = color == 0 || color >= 0xFF000000 ? color : premultiply(color);
    }
    return picture;
}

/// Makes no `Object`, so it may run on any thread.
Ref<Pixels> decodePixels(std::string_view bytes) {
    // SDL takes the length as an int. A JPEG is known here by its first bytes alone, so its size
    // is checked after decoding.
    if (bytes.size() > INT_MAX || !(sizeOfPng(bytes) || bytes.starts_with("\xFF\xD8\xFF"))) {
        return nullptr;
    }
    SdlSurface file(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
        SDL_FreeSurface);
    if (!file || std::max(file->w, file->h) > BitmapData::MAX_SIDE) {
        return nullptr;
    }
    // A colour key marks one colour as transparent, so such a file has to take the route that
    // yields alpha.
    if (file->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(file.get())) {
        return copyOfOpaque(*file);
    }
    if (file->format->format != SDL_PIXELFORMAT_ABGR8888) {
        file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    }
    return file ? convertInPlace(std::move(file)) : nullptr;
}

// This step makes an `Object`, which is why it is kept apart from `decodePixels` and left to the
// thread that asks for the picture.
Ref<BitmapData> pictureOf(const Ref<Pixels>& pixels) {
    return pixels ? make<BitmapData>(pixels, 0, 0, pixels->width, pixels->height) : nullptr;
}

} // namespace

// Either `file` still holds the bytes or `decoding` is valid; starting the decoding moves the
// bytes away.
struct BitmapData::Encoded {
    std::string file;
    /// Once it has been started.
    std::shared_future<Ref<Pixels>> decoding;
};

BitmapData::BitmapData(int width, int height, Argb fill)
    : _width(std::clamp(width, 0, MAX_SIDE)), _height(std::clamp(height, 0, MAX_SIDE)) {
    _sheet = std::make_shared<Pixels>(_width, _height, premultiply(fill));
}

BitmapData::BitmapData(Ref<Pixels> sheet, int left, int top, int width, int height)
    : _sheet(std::move(sheet)), _left(left), _top(top), _width(width), _height(height) {}

// Defined here because `Encoded` is incomplete in the header. If a decoding thread is still
// running and nothing else shares its future, destruction waits for it.
BitmapData::~BitmapData() = default;

Ref<BitmapData> BitmapData::decode(std::string_view bytes) {
    return pictureOf(decodePixels(bytes));
}

Ref<BitmapData> BitmapData::decodeWhenNeeded(std::string png) {
    const auto size = sizeOfPng(png);
    if (!size) {
        return nullptr;
    }
    // The size can be told from now on, while the sheet stays null until `sheet()` makes it.
    auto picture = make<BitmapData>(nullptr, 0, 0, size->first, size->second);
    picture->_encoded = std::make_unique<Encoded>(Encoded{std::move(png), {}});
    return picture;
}

void BitmapData::decodeAhead() {
    if (_encoded && !_encoded->decoding.valid()) {
        loadCodecs();
        // The task owns the moved string, so the view that `decodePixels` receives stays valid
        // even if this picture goes first.
        _encoded->decoding =
            std::async(std::launch::async, decodePixels, std::move(_encoded->file)).share();
    }
}

// Turns true when the decoding starts, not when it ends, so `sheet()` may still have to wait.
bool BitmapData::isDecoded() const {
    return !_encoded || _encoded->decoding.valid();
}

const Ref<Pixels>& BitmapData::sheet() const {
    // Taking `_encoded` out makes this run once; later calls go straight to the finished sheet.
    if (const std::unique_ptr<Encoded> encoded = std::move(_encoded)) {
        Ref<Pixels> pixels =
            encoded->decoding.valid() ? encoded->decoding.get() : decodePixels(encoded->file);
        // Callers may already have used the stated width and height, so a sheet of another size is
        // replaced by a transparent one that fits.
        if (!pixels || pixels->width != _width || pixels->height != _height) {
            logLine(fmt::format("A picture of {} by {} pixels is damaged", _width, _height));
            pixels = std::make_shared<Pixels>(_width, _height);
        }
        _sheet = std::move(pixels);
    }
    return _sheet;
}

BitmapData::Pending BitmapData::decodeInBackground(std::string bytes) {
    loadCodecs();
    auto pixels = std::async(std::launch::async, decodePixels, std::move(bytes)).share();
    // Calling the result again makes another picture on the same sheet, without decoding again.
    return [pixels = std::move(pixels)] { return pictureOf(pixels.get()); };
}

bool BitmapData::savePng(const std::string& path) const {
    return cairo_surface_write_to_png(surfaceOf(*sheet(), sheetArea()).get(), path.c_str()) ==
           CAIRO_STATUS_SUCCESS;
}

Rect BitmapData::sheetArea() const {
    return Matrix::translation(_left, _top).mapRect(rect());
}

// `y` must lie within the picture. The result points at its left edge, not at that of the sheet.
std::uint32_t* BitmapData::row(int y) const {
    return sheet()->row(_top + y) + _left;
}

// Offsets add up: a region at x 10 of a picture that starts at column 100 starts at column 110.
// Asking for the sheet decodes a picture that is still waiting.
Ref<BitmapData> BitmapData::region(const Rect& area) const {
    const Rect part = wholePixels(area, rect());
    return make<BitmapData>(sheet(), _left + toInt(part.x), _top + toInt(part.y), toInt(part.width),
                            toInt(part.height));
}

Ref<BitmapData> BitmapData::clone() const {
    auto copy = make<BitmapData>(_width, _height);
    copy->copyPixels(*this, rect(), {});
    return copy;
}

Argb BitmapData::pixel(int x, int y) const {
    const bool inside = x >= 0 && y >= 0 && x < _width && y < _height;
    return inside ? unpremultiply(row(y)[x]) : 0;
}

Rect BitmapData::colorBounds(Argb mask, Argb color, bool matching) const {
    std::optional<Rect> bounds;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // A mask of 0xFF000000, a colour of 0 and `matching` false find the bounds of what is
            // not fully transparent. A colour with bits outside the mask equals no masked pixel.
            if (((pixel(x, y) & mask) == color) == matching) {
                const Rect found{static_cast<double>(x), static_cast<double>(y), 1, 1};
                bounds = bounds ? bounds->united(found) : found;
            }
        }
    }
    return bounds.value_or(Rect{});
}

void BitmapData::fillRect(const Rect& area, Argb color) {
    const Rect part = wholePixels(area, rect());
    for (int y = toInt(part.y); y < part.bottom(); ++y) {
        std::fill_n(row(y) + toInt(part.x), toInt(part.width), premultiply(color));
    }
    // The version belongs to the sheet, so the change counts for the other pictures on it too.
    ++sheet()->version;
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& area, Point destination) {
    // Source and target rows could overlap on a shared sheet, and copying would then read pixels
    // already overwritten. The clone has its own sheet, so the second call does not come back
    // here.
    if (sharesPixelsWith(source)) {
        copyPixels(*source.clone(), area, destination);
        return;
    }
    const Point shift{std::trunc(destination.x) - std::trunc(area.x),
                      std::trunc(destination.y) - std::trunc(area.y)};
    // The target's rectangle is moved back into source coordinates to clip to both pictures at
    // once. Copying from x 0 to x -3 gives a shift of -3, so it starts at source column 3 and
    // target column 0.
    const Rect part = wholePixels(area, source.rect())
                          .intersection(Matrix::translation(-shift.x, -shift.y).mapRect(rect()));
    for (int y = toInt(part.y); y < part.bottom(); ++y) {
        std::copy_n(source.row(y) + toInt(part.x), toInt(part.width),
                    row(toInt(y + shift.y)) + toInt(part.x + shift.x));
    }
    ++sheet()->version;
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, const ColorTransform& colors,
                      BlendMode blend) {
    Quads quads;
    // The painter works in this picture's own coordinates, while the canvas gets the whole sheet
    // along with the area that the picture takes up on it.
    Painter(quads, rect()).paintRoot(source, matrix, colors, blend);
    Canvas(*sheet(), sheetArea()).draw(quads);
}

} // namespace tavrenn
