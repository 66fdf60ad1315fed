/*
 * Cuts glyphs out of a texture atlas and copies them side by side into a new bitmap. Each set is
 * stored under its type, with the size of its largest glyph as the common cell, and later texts
 * reuse it.
 */
#include "game/util/text/BitmapTextFactory.h"

#include "services/texture/TextureAtlas.h"

#include <algorithm>
#include <stdexcept>

namespace tavrenn {

void BitmapTextFactory::initXML(const TextureAtlas& atlas, std::string_view type) {
    GlyphSet set{.sheet = atlas.sheet()};
    for (const auto& [name, frames] : atlas.rects(TextureAtlas::NameRule::Whole)) {
        // The last frame under a name is the one used, and only the name's first character becomes
        // the key.
        const FreameRect& glyph = frames.back();
        set.glyphs[name[0]] = glyph.toRetange();
        set.numW = std::max(set.numW, glyph.width);
        set.numH = std::max(set.numH, glyph.height);
    }
    // Replaces a set already stored under this type.
    _sets[std::string(type)] = std::move(set);
}

const BitmapTextFactory::GlyphSet& BitmapTextFactory::glyphSet(std::string_view type) {
    // Stored sets are served before the type is checked, so a type that was given to initXML under
    // another name works too.
    if (!_sets.contains(type)) {
        if (type != TYPE && type != TYPE1 && type != TYPE2) {
            throw std::invalid_argument("There are no digits of the type " + std::string(type));
        }
        initXML(TextureAtlas::builtIn("digits_" + std::string(type)), type);
    }
    return _sets.find(type)->second;
}

Ref<Bitmap> BitmapTextFactory::createTextBitmap(std::string_view text, std::string_view type) {
    constexpr int OVERLAP = 2;

    const GlyphSet& set = glyphSet(type);
    // Room for full cells, although each step is 2 pixels shorter. With cells of 20, three digits
    // get 60 pixels and start at 0, 18 and 36, so the last cell ends at 56.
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
