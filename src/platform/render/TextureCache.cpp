/*
 * Turns pieces of sheets into slots that can be drawn. Each frame starts with `beginFrame`, which
 * lets old entries go; `slotOf` then finds or makes an entry, gives it room and uploads its pixels
 * when the sheet's version differs. Small pieces go onto the shared page while it has room, others
 * into their own textures. The frame counter ties these together: it dates each use, and idle
 * textures are judged by it.
 */
#include "platform/render/TextureCache.h"

#include "platform/render/Pixels.h"
#include "platform/value/Convert.h"

#include <SDL.h>

#include <algorithm>

namespace tavrenn {
namespace {

constexpr int PAGE_WIDTH = 2048;
constexpr int PAGE_HEIGHT = 2304;
/// A piece larger than this gets a texture of its own.
constexpr int MAX_SHARED_WIDTH = 768;
constexpr int MAX_SHARED_HEIGHT = 320;
/// On the page a piece's outermost pixels are repeated, or filtering would mix in its neighbours.
constexpr int BORDER = 1;

/// A screen that needs more of the page than this would only fill a fresh one again.
constexpr std::size_t MAX_PIXELS_WORTH_REPACKING = PAGE_WIDTH * PAGE_HEIGHT / 2;
/// A texture of its own is kept for this many frames after a piece was last drawn.
constexpr std::uint64_t IDLE_FRAMES = 30;
/// Frames between two searches for textures to let go.
constexpr std::uint64_t SWEEP_INTERVAL = 10;

} // namespace

void TextureCache::TextureRelease::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

TextureCache::Piece TextureCache::Piece::of(Pixels& sheet, const Rect& source) {
    return {&sheet, toInt(source.x), toInt(source.y), toInt(source.width), toInt(source.height)};
}

bool TextureCache::Piece::isSmall() const {
    return width <= MAX_SHARED_WIDTH && height <= MAX_SHARED_HEIGHT;
}

bool TextureCache::Piece::isOpaque() const {
    for (int y = top; y < top + height; ++y) {
        const std::uint32_t* row = sheet->row(y) + left;
        // Alpha is the top byte, so a value below 0xFF000000 has an alpha under 255. One such
        // pixel makes the piece not opaque.
        if (std::any_of(row, row + width, [](std::uint32_t pixel) { return pixel < 0xFF000000; })) {
            return false;
        }
    }
    return true;
}

std::size_t TextureCache::PieceHash::operator()(const Piece& piece) const {
    constexpr std::size_t PRIME = 8209;
    std::size_t hash = std::hash<Pixels*>()(piece.sheet);
    for (const int number : {piece.left, piece.top, piece.width, piece.height}) {
        hash = hash * PRIME + number;
    }
    return hash;
}

TextureCache::TextureCache(SDL_Renderer* renderer, bool takesPremultiplied)
    : _renderer(renderer),
      _takesPremultiplied(takesPremultiplied),
      _packer(PAGE_WIDTH, PAGE_HEIGHT) {
    clear();
}

void TextureCache::clear() {
    // Entries hold slots that point to the old page, so they go before it is replaced.
    forget([](const Piece&, const Entry&) { return true; });
    _packer.clear();
    _page = makeTexture(PAGE_WIDTH, PAGE_HEIGHT);
}

void TextureCache::beginFrame() {
    // `_pixelsInUse` still holds the previous frame's count here, which is why it is reset only
    // further down. Above half the page, 2,359,296 pixels, the page stays as it is and small
    // pieces that find no room get their own textures.
    if (_isPageFull && _pixelsInUse <= MAX_PIXELS_WORTH_REPACKING) {
        _packer.clear();
        _isPageFull = false;
        // This also drops small pieces that had to take their own texture, so that they can move
        // onto the page when next asked for.
        forget([](const Piece& piece, const Entry&) { return piece.isSmall(); });
    }
    if (_frame % SWEEP_INTERVAL == 0) {
        sweep();
    }
    _pixelsInUse = 0;
    ++_frame;
}

void TextureCache::sweep() {
    forget([this](const Piece&, const Entry& entry) {
        // Pieces on the page are not dropped for being idle, since the packer could not reuse
        // their room.
        return entry.sheet.expired() || (entry.own && _frame - entry.lastFrame > IDLE_FRAMES);
    });
}

void TextureCache::forget(const std::function<bool(const Piece&, const Entry&)>& isGone) {
    if (std::erase_if(_entries,
                      [&](const auto& item) { return isGone(item.first, item.second); })) {
        // The recent pieces point straight into the map, and erased entries would leave those
        // pointers dangling.
        _recent.fill({});
    }
}

TextureCache::Entry& TextureCache::entryOf(const Piece& piece) {
    // Each piece has just one possible place here, and a piece that hashes to the same place
    // overwrites it. The full comparison below tells the two apart.
    Recent& recent = _recent[PieceHash()(piece) % RECENT_COUNT];
    if (!recent.entry || !(recent.piece == piece)) {
        // The map keeps its elements in place as it grows.
        recent = {piece, &_entries[piece]};
    }
    return *recent.entry;
}

const TextureCache::Slot& TextureCache::slotOf(Pixels& sheet, const Rect& source) {
    const Piece piece = Piece::of(sheet, source);
    Entry& entry = entryOf(piece);
    // Either the entry is new, or its sheet has gone and left this one its address.
    if (entry.sheet.expired()) {
        // The sheet must be set before looking for room: that may sweep, and a sweep would erase
        // this very entry if its sheet still counted as expired. Assigning a whole new entry also
        // releases any texture left from the old sheet.
        entry = {.sheet = sheet.weak_from_this()};
        findRoom(piece, entry);
    }
    if (entry.version != sheet.version) {
        upload(piece, entry);
    }
    // The exchange yields the frame of the previous use, so a piece drawn many times in one frame
    // is counted once.
    if (std::exchange(entry.lastFrame, _frame) != _frame && piece.isSmall()) {
        _pixelsInUse += static_cast<std::size_t>(piece.width) * piece.height;
    }
    return entry.slot;
}

void TextureCache::keep(Pixels& sheet, const Rect& source) {
    // Only marks a large piece as used, so that it does not become idle while hidden. A piece
    // without an entry is not uploaded.
    if (const Piece piece = Piece::of(sheet, source); !piece.isSmall()) {
        if (const auto place = _entries.find(piece); place != _entries.end()) {
            place->second.lastFrame = _frame;
        }
    }
}

TextureCache::Texture TextureCache::makeTexture(int width, int height) const {
    // SDL returns null on failure. For the page, that means `findRoom` gives even small pieces
    // their own textures.
    return Texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     width, height));
}

void TextureCache::findRoom(const Piece& piece, Entry& entry) {
    if (_page && piece.isSmall()) {
        if (const auto corner =
                _packer.place(piece.width + 2 * BORDER, piece.height + 2 * BORDER)) {
            // The packer's corner belongs to the border, so the piece itself starts one pixel
            // further in. A 30 by 20 piece placed at (0, 0) takes up 32 by 22 and is drawn from
            // (1, 1).
            const Rect area{corner->x + BORDER, corner->y + BORDER, 1.0 * piece.width,
                            1.0 * piece.height};
            entry.corner = *corner;
            entry.slot = {.texture = _page.get(),
                          .area =
                              Matrix::scaling(1.0 / PAGE_WIDTH, 1.0 / PAGE_HEIGHT).mapRect(area),
                          .isShared = true};
            return;
        }
        // The piece falls through to a texture of its own; the page can be repacked only at the
        // start of a frame, as slots already handed out still refer to it.
        _isPageFull = true;
    } else {
        // So that the new texture can have the memory of an old one.
        sweep();
    }
    entry.own = makeTexture(piece.width, piece.height);
    entry.slot = {.texture = entry.own.get(), .area = {0, 0, 1, 1}};
}

void TextureCache::upload(const Piece& piece, Entry& entry) const {
    Pixels& sheet = *piece.sheet;
    entry.version = sheet.version;
    entry.slot.isOpaque = piece.isOpaque();
    if (!entry.slot.isShared && _takesPremultiplied) {
        // The pitch is that of the whole sheet, so SDL steps from row to row of the piece without
        // a copy being made.
        SDL_UpdateTexture(entry.slot.texture, nullptr, sheet.row(piece.top) + piece.left,
                          sheet.width * 4);
        return;
    }

    const int border = entry.slot.isShared ? BORDER : 0;
    Pixels copy(piece.width + 2 * border, piece.height + 2 * border);
    for (int y = 0; y < copy.height; ++y) {
        // Clamping repeats the edge rows. With a border of 1 and a height of 20, rows 0 and 1 of
        // the copy both read row 0 of the piece, and rows 20 and 21 both read row 19.
        const std::uint32_t* row =
            sheet.row(piece.top + std::clamp(y - border, 0, piece.height - 1)) + piece.left;
        std::uint32_t* out = std::fill_n(copy.row(y), border, row[0]);
        std::fill_n(std::copy_n(row, piece.width, out), border, row[piece.width - 1]);
    }
    if (!_takesPremultiplied) {
        std::ranges::transform(copy.data, copy.data.begin(), unpremultiply);
    }
    const SDL_Rect area{toInt(entry.corner.x), toInt(entry.corner.y), copy.width, copy.height};
    SDL_UpdateTexture(entry.slot.texture, &area, copy.row(0), copy.width * 4);
}

} // namespace tavrenn
