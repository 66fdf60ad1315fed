#include "game/util/text/BitmapTextFactory.h"

#include "services/texture/TextureAtlas.h"

#include <algorithm>
#include <stdexcept>

namespace tavrenn {

const BitmapTextFactory::GlyphSet& BitmapTextFactory::glyphSet(std::string_view type) {
    if (type != TYPE && type != TYPE1 && type != TYPE2) {
        throw std::invalid_argument("There are no digits of the type " + std::string(type));
    }
    GlyphSet& set = _sets[std::string(type)];
    if (!set.sheet) {
        const auto atlas = TextureAtlas::builtIn("digits_" + std::string(type));
        set.sheet = atlas.sheet();
        for (const auto& [name, frames] : atlas.rects(TextureAtlas::NameRule::Whole)) {
            const FreameRect& glyph = frames.back();
            set.glyphs[name[0]] = glyph.toRetange();
            set.numW = std::max(set.numW, glyph.width);
            set.numH = std::max(set.numH, glyph.height);
        }
    }
    return set;
}

Ref<Bitmap> BitmapTextFactory::createTextBitmap(std::string_view text, std::string_view type) {
    constexpr int OVERLAP = 2;

    const GlyphSet& set = glyphSet(type);
    const auto picture = make<BitmapData>(set.numW * static_cast<int>(text.size()), set.numH);
    Point pen;
    for (const char character : text) {
        const auto glyph = set.glyphs.find(character);
        if (glyph == set.glyphs.end()) {
            throw std::invalid_argument("The digits cannot spell " + std::string(text));
        }
        picture->copyPixels(*set.sheet, glyph->second, pen);
        pen.x += set.numW - OVERLAP;
    }
    return make<Bitmap>(picture);
}

} // namespace tavrenn
