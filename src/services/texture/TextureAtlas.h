#pragma once

#include "platform/value/Xml.h"
#include "services/texture/FreameRect.h"
#include "services/texture/TextureStructure.h"

#include <map>

namespace tavrenn {

/// A sheet picture and the XML whose `SubTexture` elements name rectangles on it. Rectangles are
/// clipped to the sheet; one that comes out empty is an empty frame that keeps its place.
class TextureAtlas {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// The name that an element is filed under. Elements of one name stay in document order.
    enum class NameRule {
        Whole,
        /// Without the last "_" and what follows it: the frame's number.
        DropSuffix,
        /// Whole for walls and for names that end in their first "SE"; otherwise as above.
        Building,
        /// As for buildings, but a name of one letter stays whole too.
        Shop,
    };

    /// What a frame's untrimmed size is when its element gives none.
    enum class MissingSize { Zero, Trimmed };

    TextureAtlas(const Xml& description, Ref<BitmapData> sheet);

    /// The atlas that ships as "atlas/NAME.png" and "atlas/NAME.xml" under the content root. When
    /// either cannot be read, that is logged and the atlas has no frames.
    static TextureAtlas builtIn(std::string_view name);
    /// Starts decoding that atlas's sheet in the background, for the next `builtIn` to pick up.
    static void prefetch(std::string_view name);

    /// Never null.
    const Ref<BitmapData>& sheet() const { return _sheet; }

    ByName<std::vector<FreameRect>> rects(NameRule rule) const;
    ByName<Frames> frames(NameRule rule, MissingSize missingSize = MissingSize::Zero) const;
    /// One untrimmed picture for each name; of two elements the later wins.
    ByName<Ref<BitmapData>> bitmaps(NameRule rule = NameRule::Whole) const;

    static std::string_view mapName(std::string_view name, NameRule rule);

    /// A frame with its trimmed margins put back. One that has none shares the sheet's pixels.
    static Ref<BitmapData> untrimmed(const BitmapData& sheet, const FreameRect& rect);

private:
    std::vector<std::pair<std::string, FreameRect>> _elements;
    Ref<BitmapData> _sheet;
};

/// Reads a picture that ships under the content root, such as "ui/shop_bg.png". When it cannot be
/// read, that is logged and null is given.
Ref<BitmapData> builtInPicture(std::string_view path);
/// Starts decoding such a picture in the background, for the next `builtInPicture` to pick up.
void prefetchPicture(const std::string& path);

} // namespace tavrenn
