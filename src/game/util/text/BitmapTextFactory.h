#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Bitmap.h"

#include <map>

namespace tavrenn {

class TextureAtlas;

/// Sets short numbers in drawn digits.
class BitmapTextFactory {
public:
    /// The three sets of glyphs.
    static constexpr char TYPE[] = "type";
    static constexpr char TYPE1[] = "type1";
    static constexpr char TYPE2[] = "type2";

    static BitmapTextFactory& instance() { return single<BitmapTextFactory>(); }

    /// Throws for a set or a character that there is no picture of.
    Ref<Bitmap> createTextBitmap(std::string_view text, std::string_view type);

    /// Makes an atlas, whose frames are named after their characters, the glyphs of a set.
    void initXML(const TextureAtlas& atlas, std::string_view type);

private:
    struct GlyphSet {
        Ref<BitmapData> sheet;
        std::map<char, Rect> glyphs;
        int numW = 0;
        int numH = 0;
    };

    /// The three built-in sets are read on first use.
    const GlyphSet& glyphSet(std::string_view type);

    std::map<std::string, GlyphSet, std::less<>> _sets;
};

} // namespace tavrenn
