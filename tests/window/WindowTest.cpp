/*
 * Checks that a real window shows the same pixels as the stage drawn into a bitmap by picture().
 * Each test opens its Window first, then fills the stage and captures the window, and mismatch
 * gives the share of pixels that differ. Sampler supplies a scene with many drawing features side
 * by side, while other scenes strain the shared texture, the batching and the clipping. The
 * full-screen test instead asks xdotool for the window's geometry and looks at the scaled picture.
 */
#include "platform/render/Window.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextField.h"
#include "platform/time/Random.h"
#include "support/Process.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tavrenn::test {
namespace {

/// Lays out one captioned cell for every drawing feature.
class Sampler {
public:
    // The backdrop goes in first and so lies under the cells, which gives the blend modes and
    // half-transparent parts a colour to mix with. The order of the add calls decides where each
    // cell lands in the grid.
    Sampler() {
        FontRegistry::instance().registerFont("", "League Spartan,WenQuanYi Micro Hei Bold");
        Stage::instance().addNew<Shape>()->graphics().beginFill(0x9CC7E8).drawRect(
            Stage::instance().area());
        addShapes();
        addPictures();
        addEffects();
        addTexts();
    }

private:
    // Places cells in rows of eight: the tenth has _count 9, so it goes to row 1, column 1, at
    // (176, 190). The caption is a sibling of the content, so a filter, matrix or mask that the
    // caller sets on the returned content leaves the caption alone.
    template <class T>
    T& cell(const std::string& caption, const Ref<T>& content) {
        const auto holder = Stage::instance().addNew<Sprite>();
        const int row = _count / 8;
        holder->setPosition(20 + _count % 8 * 156, 20 + row * 170);
        ++_count;
        holder->addChild(content);
        holder->addNew<TextField>(caption, TextFormat{.size = 16})->setY(125);
        return *content;
    }

    // The lower right quarter is half transparent, so the cells that use this picture test
    // blending as well as sampling.
    static Ref<BitmapData> chequers() {
        auto picture = make<BitmapData>(16, 16, 0xFFFFE070);
        picture->fillRect({0, 0, 8, 8}, 0xFFC03030);
        picture->fillRect({8, 8, 8, 8}, 0x803030C0);
        return picture;
    }

    static Ref<Sprite> badge() {
        auto sprite = make<Sprite>();
        sprite->graphics()
            .lineStyle(4, 0x402010)
            .beginFill(0xF08030)
            .drawRoundRect(10, 10, 90, 90, 40)
            .endFill();
        // Without noLine the circle would get the brown outline too. It shares the centre (55, 55)
        // with the rounded square, which spans 10 to 100.
        sprite->graphics().noLine().beginFill(0x40C060).drawCircle(55, 55, 25).endFill();
        return sprite;
    }

    void addShapes() {
        const auto pen = [this](const char* caption) -> Graphics& {
            return cell(caption, make<Shape>()).graphics();
        };
        const std::vector<GradientStop> stops{{0, 0xFFFFFF}, {0.5, 0xFF4000}, {1, 0x400080, 0.5}};
        pen("lines, curves")
            .lineStyle(5, 0x203080)
            .moveTo(5, 100)
            .lineTo(30, 10)
            .curveTo(60, 160, 110, 10);
        // Both outlines belong to one fill, so the ellipse is cut out of the square instead of
        // being painted over it.
        pen("hole").beginFill(0x208040).drawRect(0, 0, 110, 110).drawEllipse(15, 30, 80, 50);
        pen("linear").beginLinearGradientFill({0, 0}, {0, 110}, stops).drawRect(0, 0, 110, 110);
        pen("radial").beginRadialGradientFill({55, 55}, 55, stops).drawCircle(55, 55, 55);
        pen("bitmap fill").beginBitmapFill(chequers()).drawCircle(55, 55, 55);
        cell("rotated", badge())
            .setMatrix(Matrix::rotation(0.4).then(Matrix::translation(30, -20)));
        // Maps x to 110 - x, so the badge's span of 10 to 100 falls back on itself, mirrored. Its
        // height shrinks to 0.6 and it moves down by 20, so y runs from 26 to 80.
        cell("mirrored", badge()).setMatrix({-1, 0, 0, 0.6, 110, 20});
        cell("alpha", badge()).setAlpha(0.5);
    }

    void addPictures() {
        cell("smooth", make<Bitmap>(chequers())).setScale(7);
        Bitmap& blocky = cell("not smooth", make<Bitmap>(chequers()));
        blocky.setScale(7);
        blocky.setSmoothing(false);
        Sprite& sliced = cell("nine-slice", badge());
        // The middle piece runs from 30 to 80 both ways, just the extent of the green circle. The
        // circle is stretched with it, while the rounded corners keep their shape.
        sliced.setScale9Grid(Rect{30, 30, 50, 50});
        sliced.setScaleX(1.4);
        sliced.setScaleY(0.7);
        cell("clip", badge()).setClipRect(Rect{0, 0, 70, 70});
        const auto mask = make<Shape>();
        mask->graphics().beginFill(0).drawCircle(35, 35, 45);
        cell("mask", badge()).setMask(mask);
        cell("darkened", badge()).setColorTransform(ColorTransform::brightness(0.4));
        cell("tint", badge()).setColorTransform(ColorTransform::tint(0xFFFFFF, 0.6));
        cell("colour matrix", badge()).setFilters({Filter::saturation(0)});
    }

    void addEffects() {
        cell("shadow", badge()).setFilters({Filter::dropShadow(8, 45, 0, 0.7, 8, 8)});
        cell("glow", badge()).setFilters({Filter::glow(0xFFFF00, 1, 10, 10, 4, 2)});
        cell("blur", badge()).setFilters({Filter::blur(8, 8, 2)});
        cell("multiply", badge()).setBlendMode(BlendMode::Multiply);
        cell("screen", badge()).setBlendMode(BlendMode::Screen);
        cell("add", badge()).setBlendMode(BlendMode::Add);
        // Kept so that a test can switch this one cell's blend mode after the sampler is built.
        difference = &cell("difference", badge());
    }

    void addTexts() {
        cell("outline", make<TextField>("Build 建造",
                                        TextFormat{.size = 28, .color = 0xFFFFFF, .outline = 2}));
        // The same text three times, to show each alignment with wrapping. It mixes Latin with
        // Chinese, so one line of text calls on more than one font.
        for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
            TextField& field = cell("wrapped", make<TextField>());
            field.setFormat({.size = 18, .align = align, .leading = 4});
            field.setWordWrap(true);
            field.setBackground(0xFFFFFF);
            field.setBorder(0x000000);
            field.setHtmlText(
                "A <font color='#C00000'>red</font> <i>town</i> <u>hall</u><br>大本營升級");
        }
    }

    int _count = 0;

public:
    Sprite* difference = nullptr;
};

/// The share of the pixels that differ by more than rounding explains.
double mismatch(const BitmapData& first, const BitmapData& second) {
    // Walks the size of the first picture, so the second must be at least as large.
    int differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const Argb one = first.pixel(x, y);
            const Argb other = second.pixel(x, y);
            // The casts to int come before the subtraction, as an unsigned difference would wrap
            // round below zero. A channel may be off by 12, and 13 counts as different.
            const auto differs = [=](int shift) {
                return std::abs(static_cast<int>(one >> shift & 0xFF) -
                                static_cast<int>(other >> shift & 0xFF)) > 12;
            };
            // A pixel counts once however many of its colour channels differ. Alpha, in the top
            // byte, is not compared.
            differing += differs(0) || differs(8) || differs(16);
        }
    }
    // The width comes from rect(), which holds fractions, so this is not a whole-number division
    // that would round nearly every result down to 0.
    return differing / (first.rect().width * first.height());
}

using RealWindow = StageTest;

TEST_F(RealWindow, ShowsWhatIsDrawnIntoABitmap) {
    Window window({.title = "Sampler"});
    const Sampler sampler;
    // Only the one cell changes between the rounds, so a mismatch that appears in the second alone
    // points to the Difference mode.
    for (const BlendMode blend : {BlendMode::Normal, BlendMode::Difference}) {
        sampler.difference->setBlendMode(blend);
        const Ref<BitmapData> shown = window.capture();
        // On a stage of 1280 by 720 this lets 460 of the 921,600 pixels differ.
        EXPECT_LT(mismatch(*shown, *picture()), 0.0005);
        savePicture(blend == BlendMode::Normal ? "sampler" : "sampler-difference", shown);
    }
}

TEST_F(RealWindow, StaysRightWhilePicturesChangeAndOutgrowTheSharedTexture) {
    Window window({.title = "Churn"});
    // The same bitmap is refilled in each round, so a copy of it kept from the round before would
    // show the wrong colour.
    const auto changing = make<BitmapData>(200, 200);
    // Thirty of these need more than the whole texture, and six soon fill it with their remains.
    for (const int count : {6, 6, 6, 6, 6, 6, 30, 30, 6, 6}) {
        stage().removeChildren();
        for (int index = 0; index < count; ++index) {
            // Half transparent and in random colours, so a tile that is lost, stale or out of
            // order alters the overlaps. Thirty tiles come to 6.3 million pixels, and six to 1.26
            // million.
            const auto tile =
                make<BitmapData>(700, 300, 0x80000000 | Random::instance().between(0, 0xFFFFFF));
            // The steps keep even the thirtieth tile on the stage: it starts at (551, 406) and
            // ends at (1251, 706).
            stage().addNew<Bitmap>(tile)->setPosition(19 * index, 14 * index);
        }
        changing->fillRect(changing->rect(), 0xFF000000 | Random::instance().between(0, 0xFFFFFF));
        stage().addNew<Bitmap>(changing);
        EXPECT_EQ(mismatch(*window.capture(), *picture()), 0) << count;
        step();
    }
}

TEST_F(RealWindow, DrawsManySheetsInOneBatchAndNothingUnderAnOpaqueCover) {
    Window window({.title = "Batches"});
    for (int index = 0; index < 50; ++index) {
        const auto holder = stage().addNew<Sprite>();
        holder->setPosition(20 * index, 10 * index);
        // The clip cuts both the 60-pixel square and the bitmap, which is 40 pixels wide once
        // scaled. Fifty different clips and fifty separate bitmaps still have to fit in one batch.
        holder->setClipRect(Rect{0, 0, 30, 30});
        holder->graphics().beginFill(0x2080FF).drawRect(0, 0, 60, 60);
        holder->addNew<Bitmap>(make<BitmapData>(20, 20, 0x80FF0000))->setScale(2);
    }
    EXPECT_EQ(mismatch(*window.capture(), *picture()), 0);
    EXPECT_EQ(window.batchCount(), 1);

    const auto cover = stage().addNew<Bitmap>(make<BitmapData>(1280, 720, 0xFF00FF00));
    // At full alpha the cover hides the sheets, so its own batch is the only one. At 0.5 they show
    // through again, and the cover comes as a second batch on top of theirs.
    for (const auto& [alpha, batches] : {std::pair(1.0, 1), {0.5, 2}}) {
        cover->setAlpha(alpha);
        EXPECT_EQ(mismatch(*window.capture(), *picture()), 0);
        EXPECT_EQ(window.batchCount(), batches);
    }
}

TEST_F(RealWindow, CutsLargePicturesCleanlyAtTheEdgesOfAClippedList) {
    Window window({.title = "Clipped"});
    FontRegistry::instance().registerFont("", "League Spartan,WenQuanYi Micro Hei Bold");
    stage().addNew<Shape>()->graphics().beginFill(0xF5E6C0).drawRect(stage().area());
    // A list off the pixel grid, scrolled so that rows stand over both of its edges.
    const auto list = stage().addNew<Sprite>();
    // With the width below, the clip's right edge falls at 1237.2, so neither side lies on a whole
    // pixel.
    list->setPosition(42.8, 106);
    list->setClipRect(Rect{0, 0, 1194.4, 514});
    const auto rows = list->addNew<Sprite>();
    // Rows then start at -40, 85, 210, 335 and 460 within the list. The first, 120 high, is cut at
    // the top edge and the last, which would end at 580, at the bottom edge of 514.
    rows->setY(-40);
    for (int index = 0; index < 5; ++index) {
        const auto row = rows->addNew<Sprite>();
        row->setY(index * 125);
        // Its middle is wider than a shared texture takes, and squeezed to a third.
        const auto panel = row->addNew<Bitmap>(make<BitmapData>(1104, 200, 0xFFC8A070));
        // Leaves borders of 42 at the sides and 40 above and below. At a height of 120 the borders
        // take 80, so the middle goes from 120 down to 40, while at a width of 1194 it grows from
        // 1020 to 1110.
        panel->setScale9Grid(Rect{42, 40, 1020, 120});
        panel->setX(0.4);
        panel->setWidth(1194);
        panel->setHeight(120);
        row->addNew<TextField>("Upgrade a vault", TextFormat{.size = 20})->setPosition(300, 70);
    }
    EXPECT_EQ(mismatch(*window.capture(), *picture()), 0);
}

/// Run on a display larger than the stage, and without a window manager to grant a full screen.
using FullScreen = StageTest;

TEST_F(FullScreen, FillsTheDisplayAndScalesTheStageToIt) {
    Window window({.title = "Full", .fullscreen = true});
    stage().addNew<Bitmap>(make<BitmapData>(1280, 720, 0xFF2080FF));
    const Ref<BitmapData> shown = window.capture();
    // Saved ahead of the checks, so the picture is there to look at when one of them fails.
    savePicture("fullscreen", shown);

    // The pattern is anchored at both ends, so it has to match the window's title exactly. The
    // expected sizes need a display of 1600 by 900, which is 1.25 times the stage both ways.
    Process geometry({"xdotool", "search", "--name", "^Full$", "getwindowgeometry"});
    ASSERT_EQ(geometry.wait(), 0);
    EXPECT_THAT(geometry.output(), testing::HasSubstr("Position: 0,0"));
    EXPECT_THAT(geometry.output(), testing::HasSubstr("Geometry: 1600x900"));
    EXPECT_EQ(shown->width(), 1600);
    EXPECT_EQ(stage().pixelRatio(), 1.25);
    EXPECT_EQ(shown->pixel(1599, 899), 0xFF2080FF) << "the stage reaches the far corner";
}

} // namespace
} // namespace tavrenn::test
