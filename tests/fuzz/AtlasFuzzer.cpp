// The atlas reader: any description of a sheet gives frames that can be cut out and played.

#include "fuzz/Fuzz.h"
#include "platform/display/BitmapData.h"
#include "services/texture/SpriteSheetImage.h"
#include "services/texture/TextureAtlas.h"
#include "support/ScopeTest.h"

namespace tavrenn::test::fuzz {

// Mutates the XML that describes a sheet, while the sheet itself stays a plain 32 by 32 bitmap.
// Each input that parses is read through three naming rules, and what comes out is copied as
// pictures, played as sprites or drawn as sheet images. No result is compared with an expected
// one, so a finding shows itself as a crash, a leak, an escaping exception or a reported fault.
std::vector<std::string> seeds() {
    return {R"(<TextureAtlas>
        <SubTexture name="Mine_1_SE_0" x="0" y="0" width="8" height="8" offx="2" offy="-2"/>
        <SubTexture name="Mine_1_SE_1" x="8" y="4" width="6" height="5" frameX="-1" frameY="-2"
                    frameWidth="10" frameHeight="12"/>
        <SubTexture name="Wall_1_NN" x="-3" y="28" width="40" height="9"/>
        </TextureAtlas>)",
            R"(<a><SubTexture name="SE" x="-2147483648" y="2147483647" width="2147483647"
        height="-1" frameX="-2147483648" frameY="1e300" frameWidth="3" frameHeight="NaN"/></a>)"};
}

void run(std::string_view input) {
    using enum TextureAtlas::NameRule;
    // One scope serves every input, so whatever an input adds has to be disposed of before `run`
    // returns.
    static Standalone<ScopeTest> scope;
    const std::optional<Xml> description = Xml::parse(input);
    if (!description) {
        return;
    }
    // Rectangles may reach past the sheet: the seed with x -3 and width 40 ends at 37, beyond
    // column 32.
    const TextureAtlas atlas(*description, make<BitmapData>(32, 32, 0xFF336699));
    const auto canvas = make<BitmapData>(16, 16);
    for (const auto& [name, picture] : atlas.bitmaps(Whole)) {
        canvas->copyPixels(*picture, picture->rect(), {});
    }
    for (const auto& [name, frames] : atlas.frames(Building)) {
        const auto sprite = make<TextureSprite>(frames);
        scope.step();
        canvas->draw(*sprite);
        sprite->dispose();
    }
    for (const auto& [name, rects] : atlas.rects(DropSuffix)) {
        const auto image = make<SpriteSheetImage>(atlas.sheet(), rects);
        scope.step();
        canvas->draw(*image);
        image->dispose();
    }
}

} // namespace tavrenn::test::fuzz
