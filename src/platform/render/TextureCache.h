#pragma once

#include "platform/core/Object.h"
#include "platform/render/ShelfPacker.h"

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace tavrenn {

struct Pixels;

/// Keeps a copy on the graphics device of every piece of a sheet that is being drawn.
///
/// Small pieces share one page, whatever sheet they come from. So a map on which buildings, troops
/// and effects alternate is still a single batch, and the many frames of an atlas that are not on
/// screen take no memory on the device. When the page is full it is started afresh.
class TextureCache {
public:
    /// Where a piece is to be found.
    struct Slot {
        SDL_Texture* texture = nullptr;
        /// In fractions of the texture's size.
        Rect area;
        bool isOpaque = false;
        bool isShared = false;
    };

    /// SDL's software renderer, the last resort, knows only straight alpha.
    TextureCache(SDL_Renderer* renderer, bool takesPremultiplied);

    /// Lets go of what is no longer needed. Slots are valid until the next call.
    void beginFrame();
    /// Uploads the piece, if it is new or its sheet has changed.
    const Slot& slotOf(Pixels& sheet, const Rect& source);
    /// Holds on to a piece that is only hidden for now.
    void keep(Pixels& sheet, const Rect& source);
    /// Forgets every texture.
    void clear();

private:
    struct TextureRelease {
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureRelease>;

    struct Piece {
        Pixels* sheet;
        int left;
        int top;
        int width;
        int height;

        static Piece of(Pixels& sheet, const Rect& source);
        bool operator==(const Piece&) const = default;
        bool isSmall() const;
        bool isOpaque() const;
    };

    struct PieceHash {
        std::size_t operator()(const Piece& piece) const;
    };

    struct Entry {
        Slot slot;
        Weak<Pixels> sheet;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        /// Null for a piece on the page.
        Texture own;
        /// Of the piece's border, on the page.
        Point corner;
    };

    /// One of the pieces asked for lately. `_entries` is large and scattered in memory, so most
    /// pieces of a frame are found through these first.
    struct Recent {
        Piece piece{};
        Entry* entry = nullptr;
    };
    static constexpr std::size_t RECENT_COUNT = 4096;

    Entry& entryOf(const Piece& piece);
    /// Lets go of the pieces whose sheet has gone, and of idle textures.
    void sweep();
    void forget(const std::function<bool(const Piece&, const Entry&)>& isGone);
    Texture makeTexture(int width, int height) const;
    void findRoom(const Piece& piece, Entry& entry);
    void upload(const Piece& piece, Entry& entry) const;

    SDL_Renderer* _renderer;
    bool _takesPremultiplied;
    Texture _page;
    ShelfPacker _packer;
    std::unordered_map<Piece, Entry, PieceHash> _entries;
    std::array<Recent, RECENT_COUNT> _recent;
    std::uint64_t _frame = 0;
    bool _isPageFull = false;
    /// The pixels of the small pieces that this frame has asked for.
    std::size_t _pixelsInUse = 0;
};

} // namespace tavrenn
