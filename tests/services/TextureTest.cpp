/*
 * Checks how a sprite sheet is cut into frames and how these are animated, loaded, stored, blitted
 * and hit-tested. The fixture holds a 12 by 4 sheet and an atlas text with rectangles on it. Its
 * film() steps the loop and writes one letter per frame, so that an animation can be compared as a
 * string. Tests that load by path first write sheet and atlas below the content folder with
 * ship().
 */
#include "platform/core/Environment.h"
#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"
#include "services/so/GameShareObjectStorage.h"
#include "services/texture/Image.h"
#include "services/texture/SpriteSheetImage.h"
#include "services/texture/TextureAtlas.h"
#include "services/texture/ViewFactory.h"
#include "services/utils/Blitter.h"
#include "services/utils/Collision.h"
#include "support/ScopeTest.h"

namespace tavrenn::test {
namespace {

using NameRule = TextureAtlas::NameRule;

constexpr Argb RED = 0xFFFF0000;
constexpr Argb GREEN = 0xFF00FF00;
constexpr Argb BLUE = 0xFF0000FF;

// The run frames stand in the order 9, 1, 5, which gives red, green, blue; sorting them by number
// would break the strings expected of film(). In odd_2 neither x plus width nor the negated frameX
// fits into a signed 32-bit integer.
constexpr const char* ATLAS = R"(<atlas>
    <SubTexture name="run_9" x="0" width="4" height="4"/>
    <SubTexture name="run_1" x="4" width="4" height="4"/>
    <SubTexture name="run_5" x="8" width="4" height="4" frameX="-3" frameY="-5" frameWidth="10" frameHeight="12"/>
    <SubTexture name="odd_1" x="-2" width="4" height="400"/>
    <SubTexture name="odd_2" x="2147483647" width="40" height="4" frameX="-2147483648"/>
    <SubTexture name="odd_3"/>
</atlas>)";

/// A sheet of three squares: red, green and blue.
class Textures : public ScopeTest {
protected:
    Textures() {
        Environment::instance().contentDir = dataDir();
        sheet->fillRect({4, 0, 4, 4}, GREEN);
        sheet->fillRect({8, 0, 4, 4}, BLUE);
    }

    TextureAtlas atlas() const { return {*Xml::parse(ATLAS), sheet}; }
    Frames running() const { return atlas().frames(NameRule::DropSuffix).at("run"); }

    // When a write fails, ASSERT_TRUE returns from this helper only: the calling test is marked as
    // failed but goes on.
    void ship(const std::string& name) {
        const std::string path = dataDir() + "/assets/" + name;
        ASSERT_TRUE(writeFileAtomically(path + ".xml", ATLAS) && sheet->savePng(path + ".png"));
    }

    static const Bitmap& bodyOf(const Container& sprite) {
        return *as<Bitmap>(sprite.getChildAt(0));
    }

    /// What a sprite shows after each of the next frames, as the colours' initials or "-".
    std::string film(const Container& sprite, int frames) {
        // Steps before it looks, so the first letter is the state after one frame. Whatever is
        // neither red nor green counts as B.
        std::string initials;
        for (; frames > 0; --frames) {
            step();
            const Argb color = bodyOf(sprite).bitmapData()->pixel(0, 0);
            initials += !sprite.visible() ? '-' : color == RED ? 'R' : color == GREEN ? 'G' : 'B';
        }
        return initials;
    }

    Ref<BitmapData> sheet = make<BitmapData>(12, 4, RED);
};

TEST_F(Textures, NameRules) {
    // The ending alone does not decide: Mortar_2_SE keeps its _SE, while HOUSE_1_SE loses it. A
    // name without an underscore is filed under the empty string here, but under itself by the
    // Shop rule.
    const std::pair<const char*, const char*> buildings[] = {
        {"Mortar_2_SE", "Mortar_2_SE"}, {"Mortar_2_SE_0001", "Mortar_2_SE"},
        {"Wall_3_NN", "Wall_3_NN"},     {"Mortar_2_SW", "Mortar_2"},
        {"HOUSE_1_SE", "HOUSE_1"},      {"z", ""}};
    for (const auto& [name, filedUnder] : buildings) {
        EXPECT_EQ(TextureAtlas::mapName(name, NameRule::Building), filedUnder);
    }
    EXPECT_EQ(TextureAtlas::mapName("Wall_3_SE", NameRule::DropSuffix), "Wall_3");
    EXPECT_EQ(TextureAtlas::mapName("z", NameRule::Shop), "z");
}

TEST_F(Textures, FramesKeepTheirOrderAndShareTheSheetsPixels) {
    const Frames frames = running();
    ASSERT_EQ(frames->size(), 3u);
    // run_9 has no frameWidth. That reads as 0 unless the caller asks for the trimmed size, here
    // the rectangle's own width of 4.
    EXPECT_EQ(frames->at(0).width, 0);
    EXPECT_EQ(atlas()
                  .frames(NameRule::DropSuffix, TextureAtlas::MissingSize::Trimmed)
                  .at("run")
                  ->at(0)
                  .width,
              4);
    const TextureStructure& trimmed = frames->at(2);
    EXPECT_EQ((Rect{trimmed.x, trimmed.y, trimmed.width, trimmed.height}), (Rect{3, 5, 10, 12}));
    EXPECT_TRUE(bodyOf(*make<TextureSprite>(frames)).bitmapData()->sharesPixelsWith(*sheet));

    const auto bitmaps = atlas().bitmaps();
    EXPECT_TRUE(bitmaps.at("run_1")->sharesPixelsWith(*sheet));
    EXPECT_EQ(bitmaps.at("run_5")->rect(), (Rect{0, 0, 10, 12}));
    EXPECT_EQ(bitmaps.at("run_5")->colorBounds(0xFFFFFFFF, BLUE), (Rect{3, 5, 4, 4}));
}

TEST_F(Textures, RectanglesOffTheSheetAreClippedAndEmptyOnesKeepTheirPlace) {
    const Frames frames = atlas().frames(NameRule::DropSuffix).at("odd");
    ASSERT_EQ(frames->size(), 3u);
    // odd_1 covers the columns -2 to 1, of which only 0 and 1 lie on the sheet: two of four
    // remain, and the two lost ones become the offset x. The height of 400 is cut to the sheet's
    // 4.
    EXPECT_EQ(frames->at(0).bmpData->rect(), (Rect{0, 0, 2, 4}));
    EXPECT_EQ(frames->at(0).x, 2);
    EXPECT_TRUE(frames->at(1).bmpData->rect().isEmpty());
    EXPECT_TRUE(frames->at(2).bmpData->rect().isEmpty());
}

TEST_F(Textures, TheRegistryGivesNullForWhatIsUnknownUncutOrUnreadable) {
    ship("atlas/effects");
    EXPECT_EQ(ViewFactory::getEffectVector("run"), nullptr);
    ViewFactory::prefetch();
    ViewFactory::initViews();
    ASSERT_NE(ViewFactory::getEffectVector("run"), nullptr);
    EXPECT_EQ(ViewFactory::getEffectVector("run"), ViewFactory::getEffectVector("run"));
    EXPECT_EQ(ViewFactory::getEffectVector("run")->at(1).bmpData->pixel(0, 0), GREEN);
    EXPECT_EQ(ViewFactory::getEffectVector("walk"), nullptr);
    EXPECT_EQ(ViewFactory::getArmsVector("run"), nullptr);
}

TEST_F(Textures, ASpriteLoopsAtItsRatioWithAHiddenPause) {
    EXPECT_EQ(film(*make<TextureSprite>(running(), FrameOptions{.frameRatio = 2}), 8), "RRGGBBRR");
    // A start index of -2 adds two hidden steps to each round: from frame 1 the sprite shows G and
    // B, pauses for two steps and begins again with R.
    const auto sprite = make<TextureSprite>(running(), FrameOptions{.startIndex = -2});
    sprite->goToAndPlay(1);
    EXPECT_EQ(film(*sprite, 6), "GB--RG");

    sprite->goToAndStop(5);
    EXPECT_EQ(film(*sprite, 2), "--");
    EXPECT_EQ(sprite->width(), 10);
    sprite->update(running(), {.scale = 0.5, .startIndex = 2});
    EXPECT_EQ(bodyOf(*sprite).position(), (Point{5, 7}));
}

TEST_F(Textures, CountedRoundsCallBackOnceAndEndOnTheLastFrame) {
    const auto sprite = make<TextureSprite>(running(), FrameOptions{.autoPlay = false});
    std::string calls;
    sprite->play(
        2, [&](TextureSprite&) { calls += "end"; }, 2, [&] { calls += "fire "; });
    // The operator takes calls by reference and reads it after film() has run, so this also proves
    // that nothing fired on the first frame.
    EXPECT_EQ(film(*sprite, 1) + calls, "R");
    EXPECT_EQ(film(*sprite, 1), "G");
    EXPECT_EQ(calls, "fire ");
    // Steps 3 to 6 complete two rounds of three frames. The second round does not fire again, and
    // the end callback waits for the seventh step, which still shows B.
    EXPECT_EQ(film(*sprite, 4), "BRGB");
    EXPECT_EQ(calls, "fire ");
    EXPECT_EQ(film(*sprite, 1), "B");
    EXPECT_EQ(calls, "fire end");
    EXPECT_EQ(film(*sprite, 3), "BBB");
}

TEST_F(Textures, SpritesMayDisposeThemselvesInTheirCallbacks) {
    const auto parent = make<Sprite>();
    const auto disposeIt = [](auto& sprite) { sprite.dispose(); };
    parent->addNew<TextureSprite>(running())->play(1, disposeIt);
    auto* firing = parent->addNew<TextureSprite>(running()).get();
    firing->play(1, {}, 1, [firing] { firing->dispose(); });
    parent->addNew<SpriteSheetImage>(sheet, atlas().rects(NameRule::DropSuffix).at("run"))
        ->play(1, disposeIt);
    step(5);
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(Textures, AnIconCyclesThroughItsRectangles) {
    const auto rects = atlas().rects(NameRule::DropSuffix).at("run");
    const auto icon = make<SpriteSheetImage>(sheet, rects, FrameOptions{.scale = 2, .trim = true});
    // The first step already moves on to the second rectangle, green, whereas a TextureSprite
    // still shows red after it. Trimmed to 4 and scaled by 2, the icon is 8 wide.
    EXPECT_EQ(film(*icon, 4), "GBRG");
    EXPECT_EQ(icon->width(), 8);
    EXPECT_EQ(make<SpriteSheetImage>(sheet, std::vector{rects[2]})->height(), 12);
    EXPECT_EQ(make<SpriteSheetImage>(sheet, std::vector<FreameRect>{})->numChildren(), 0);
}

TEST_F(Textures, AnImageKeepsItsPictureUntilAnotherArrives) {
    ship("first");
    const auto image = make<Image>("/assets/first.png", 24);
    int readies = 0;
    image->addEventListener(NorvReadyEvent::READY, image.get(), [&] { ++readies; });
    EXPECT_EQ(image->width(), 24);
    run(SECOND);
    EXPECT_EQ(image->localBounds(), (Rect{0, 0, 24, 4}));
    EXPECT_TRUE(make<Image>("/assets/first.png")->isReady()) << "served from the cache";

    image->reloadImage("/assets/first.png");
    // A failed load leaves the old picture in place. The final count of one READY also covers this
    // reload and the one before it.
    image->reloadImage("/assets/missing.png");
    run(SECOND);
    EXPECT_EQ(image->numChildren(), 1);

    ship("late");
    image->reloadImage("/assets/late.png");
    // Disposed before the loop has run again: a picture that arrives afterwards must neither be
    // added as a child nor send READY.
    image->dispose();
    run(SECOND);
    EXPECT_EQ(image->numChildren(), 0);
    EXPECT_EQ(readies, 1);
}

TEST_F(Textures, APictureComesBackFromTheLocalStore) {
    GameShareObjectStorage::getInstance().saveBitmapData(*sheet);
    // Claims 9 by 9 pixels but carries far too little data for them, so reading it must give null.
    GameShareObjectStorage::getInstance().add("short",
                                              Value::object({{"w", 9}, {"h", 9}, {"data", "00"}}));
    restartScope(START_TIME);
    const auto picture = GameShareObjectStorage::getInstance().getBtimapData("bit");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->rect(), sheet->rect());
    EXPECT_EQ(picture->colorBounds(0xFFFFFFFF, GREEN), (Rect{4, 0, 4, 4}));
    EXPECT_EQ(GameShareObjectStorage::getInstance().getBtimapData("short"), nullptr);
}

TEST_F(Textures, CollisionGoesByDrawnPixels) {
    const auto parent = make<Sprite>();
    parent->setPosition(100, 200);
    const auto pixels = make<BitmapData>(10, 10, BLUE);
    const auto a = parent->addNew<Bitmap>(pixels);
    const auto b = parent->addNew<Bitmap>(make<BitmapData>(10, 10, GREEN));
    b->setPosition(5, 5);
    // The result is in global coordinates: the parent's (100, 200) plus b's (5, 5). The overlap is
    // 5 by 5, exactly 25 pixels, which is not enough when 25 is passed as the third argument.
    EXPECT_EQ(Collision::getCollision(*a, *b), (Rect{105, 205, 5, 5}));
    EXPECT_FALSE(Collision::isColliding(*a, *b, 25));
    // Clears the quarter of a that lies under b. The bounds still overlap, but no drawn pixels
    // meet.
    pixels->fillRect({5, 5, 5, 5}, 0);
    EXPECT_FALSE(Collision::isColliding(*a, *b));
    b->setX(10);
    EXPECT_FALSE(Collision::getCollision(*a, *b));
}

TEST_F(Textures, BlittingReplacesContentByItsPicture) {
    const auto target = make<Sprite>();
    EXPECT_EQ(Blitter::blitMcFrame(*target), nullptr);
    target->addNew<Bitmap>(sheet)->setPosition(-6, 2);
    // The rectangle is in the target's coordinates: pixel (1, 1) is the point (3, 3), which is (9,
    // 1) on the sheet placed at (-6, 2), and so blue.
    EXPECT_EQ(Blitter::blitMcFrameWithTransparent(*target, Rect{2, 2, 4, 4})->pixel(1, 1), BLUE);
    Blitter::blit(24, 8, *target);
    EXPECT_EQ(target->localBounds(), (Rect{-6, 2, 24, 8}));
    // The picture was doubled from 12 by 4, so (12, 4) comes from (6, 2) on the sheet, inside the
    // green square.
    EXPECT_EQ(bodyOf(*target).bitmapData()->pixel(12, 4), GREEN);
}

} // namespace
} // namespace tavrenn::test
