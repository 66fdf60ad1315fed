/*
 * Exercises the display list from geometry and pointer events to painting, decoding and text. Most
 * tests put sprites on the fixture's stage, act through tap, drag or picture, and then compare
 * names collected in `heard`, bounds, pixels or counts. Several pin down when work is done:
 * Raster::count shows what was rasterised again, and isDecoded what a picture has been spared.
 * Faster routes, such as retained frames and colour transforms, are compared with the plain ones.
 */
#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/input/InputEvents.h"
#include "platform/render/Painter.h"
#include "platform/render/Pixels.h"
#include "platform/render/Raster.h"
#include "platform/text/TextField.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tween.h"
#include "support/StageTest.h"

namespace tavrenn::test {
namespace {

struct Display : StageTest {
    static Ref<Sprite> square(Container& parent, const std::string& name, const Rect& area,
                              double alpha = 1) {
        auto sprite = parent.addNew<Sprite>();
        sprite->setName(name);
        sprite->graphics().beginFill(0xFF0000, alpha).drawRect(area);
        return sprite;
    }

    /// Writes the name of the listening object into `heard`.
    template <class E>
    void record(DisplayObject& object, EventType<E> type, ListenerOptions options = {}) {
        // The object owns its own listener, so the captured reference lives as long as the
        // listener can be called.
        object.addEventListener(
            type, &object, [this, &object] { heard += object.name() + " "; }, options);
    }

    /// The picture as a PNG file.
    std::string pngOf(const BitmapData& picture) const {
        // All pictures go through this one file, each replacing the one before, which is why the
        // bytes are returned and not the path.
        const std::string path = dataDir() + "/picture.png";
        EXPECT_TRUE(picture.savePng(path));
        return readFile(path).value_or("");
    }

    /// Shows a PNG file there, which is decoded when it is needed.
    static Ref<Bitmap> pictureAt(Container& parent, const std::string& png, Point at) {
        const auto bitmap = parent.addNew<Bitmap>(BitmapData::decodeWhenNeeded(png));
        bitmap->setPosition(at);
        return bitmap;
    }

    std::string heard;
};

TEST_F(Display, BoundsFollowTheContentThroughEveryChange) {
    const auto outer = stage().addNew<Sprite>();
    const auto inner = outer->addNew<Sprite>();
    inner->graphics().lineStyle(4).drawCircle(0, 0, 10);
    // Half of the line's width lies outside the circle: 10 + 2 = 12 on each side.
    EXPECT_EQ(outer->localBounds(), (Rect{-12, -12, 24, 24}));
    inner->setScaleX(-2);
    inner->setX(100);
    outer->setY(50);
    // The box from -12 to 12 becomes -24 to 24 under the scale of -2, then 76 to 124 after the
    // move by 100. A mirrored object still has a positive width.
    EXPECT_EQ(inner->getBounds(&stage()), (Rect{76, 38, 48, 24}));
    // Goes back through both objects: (80 - 100) / -2 = 10, and 50 - 50 = 0.
    EXPECT_EQ(inner->globalToLocal({80, 50}), (Point{10, 0}));
    // Setting a width sets the scale: the content is 48 wide, so 96 makes it 2.
    outer->setWidth(96);
    EXPECT_EQ(outer->scaleX(), 2);
    inner->removeFromParent();
    // Without content there is no width to scale from. The call must do no harm, and the width
    // stays 0.
    outer->setWidth(10);
    EXPECT_EQ(outer->width(), 0);
}

TEST_F(Display, ALineEndsAsItsCapsSay) {
    const auto covers = [](LineShape::Caps caps, Point point) {
        const auto line = make<Shape>();
        line->graphics().lineStyle(20, 0, 1, {.caps = caps}).lineTo(50, 0);
        return line->graphics().covers(point);
    };
    // The line ends at x = 50 and is 20 wide, so a cap reaches 10 further. The point (59, 9) lies
    // about 12.7 from the end, outside the round cap but inside the square one.
    EXPECT_FALSE(covers(LineShape::Caps::None, {55, 0}));
    EXPECT_TRUE(covers(LineShape::Caps::Round, {55, 0}));
    EXPECT_FALSE(covers(LineShape::Caps::Round, {59, 9}));
    EXPECT_TRUE(covers(LineShape::Caps::Square, {59, 9}));
}

TEST_F(Display, EventsCaptureBubbleAndReachDescendants) {
    const auto outer = make<Sprite>();
    outer->setName("outer");
    const auto inner = square(*outer, "inner", {0, 0, 50, 50});
    record(*inner, DisplayObject::ADDED_TO_STAGE);
    stage().setName("stage");
    // `inner` joined `outer` before that was on the stage, so it must be told when its parent gets
    // there.
    stage().addChild(outer);
    record(stage(), MouseEvent::CLICK, {.capture = true});
    record(*outer, MouseEvent::CLICK);
    record(*inner, MouseEvent::CLICK);
    tap(*inner);
    // The first "inner" is the arrival on the stage. The click then passes the stage while
    // capturing, reaches its target and rises to `outer`.
    EXPECT_EQ(heard, "inner stage inner outer ");

    heard.clear();
    // Runs before the recording listener of `inner`, which must still be called: stopping the
    // propagation spares only the objects further on. The stage has already heard the click while
    // capturing.
    inner->addEventListener(MouseEvent::CLICK, inner.get(),
                            [](Event& event) { event.stopPropagation(); }, {.priority = 1});
    tap(*inner);
    // Pressed on `inner` and released away from it, which is no click, so `heard` gains nothing.
    drag({10, 10}, {200, 200});
    EXPECT_EQ(heard, "stage inner ");
}

TEST_F(Display, ThePointerObeysTransparencySwitchesAndClipping) {
    const auto back = square(stage(), "back", {0, 0, 100, 100});
    // Filled with alpha 0, so it cannot be seen, yet it still catches the pointer.
    const auto front = square(stage(), "front", {0, 0, 100, 100}, 0);
    const auto child = square(*front, "child", {0, 0, 50, 50});
    stage().addEventListener(MouseEvent::CLICK, &stage(), [this](Event& event) {
        heard += event.targetAs<DisplayObject>()->name() + " ";
    });
    const auto tapBoth = [this] {
        heard.clear();
        tap({10, 10});
        tap({90, 90});
        return heard;
    };
    EXPECT_EQ(tapBoth(), "child front ");
    // The children no longer receive events themselves, but their area still counts for `front`.
    front->setMouseChildren(false);
    EXPECT_EQ(tapBoth(), "front front ");
    // Outside the clip the object is not hit at all, so the tap at (90, 90) falls through to
    // `back`.
    front->setClipRect(Rect{0, 0, 50, 50});
    EXPECT_EQ(tapBoth(), "front back ");
    // With mouseChildren off as well, neither `front` nor its child can be a target any more.
    front->setMouseEnabled(false);
    EXPECT_EQ(tapBoth(), "back back ");
}

TEST_F(Display, FingersPinchAndSwipeInGestureMode) {
    double zoom = 1;
    int swiped = 0;
    stage().setTouchMode(Stage::TouchMode::Gestures);
    // A pinch may arrive as several events, each with the scale since the one before. Their
    // product is the whole, 400 / 100 = 4.
    stage().addEventListener(GestureEvent::GESTURE_ZOOM, &stage(),
                             [&](GestureEvent& event) { zoom *= event.scale; });
    stage().addEventListener(GestureEvent::GESTURE_SWIPE, &stage(),
                             [&](GestureEvent& event) { swiped += event.offsetX; });
    pinch({600, 300}, 100, 400);
    // Goes 200 to the left and only 10 down, so it is a swipe along x with the offset -1. The sum
    // also shows that it is reported once.
    flick({600, 300}, {400, 310});
    EXPECT_NEAR(zoom, 4, 1e-9);
    EXPECT_EQ(swiped, -1);
}

/// Leaves the stage, which is its only owner, and then goes on using itself.
struct Mayfly : Sprite {
    void vanish() {
        // May let go of the last owner. The lines below still use the object, so whoever called
        // this method must hold it until the method returns.
        removeFromParent();
        removeAllEventListeners();
        killTweensOf(this);
        graphics().clear();
    }
};

TEST_F(Display, AnObjectMayDropItselfInItsOwnCallbacks) {
    const std::function<void(Mayfly*)> triggers[] = {
        [](Mayfly* fly) { fly->addEventListener(MouseEvent::CLICK, fly, &Mayfly::vanish); },
        [](Mayfly* fly) { setTimeout(10, fly, &Mayfly::vanish); },
        [](Mayfly* fly) { tween(fly, 0.1).x(5).onComplete(fly, &Mayfly::vanish); }};
    for (const auto& trigger : triggers) {
        // Held weakly, so that the stage remains the only owner.
        const Weak<Mayfly> fly = stage().addNew<Mayfly>();
        fly.lock()->graphics().beginFill(0).drawCircle(20, 20, 20);
        trigger(fly.lock().get());
        // Only the first trigger waits for this tap. The other two fire during the run below,
        // which is longer than both the timeout and the tween.
        tap({20, 20});
        run(SECOND);
        EXPECT_TRUE(fly.expired());
    }
}

TEST_F(Display, OnlyAChangeOfContentRasterisesAgain) {
    const auto group = stage().addNew<Sprite>();
    group->graphics().beginFill(0x00FF00).drawCircle(50, 50, 40);
    const auto label = group->addNew<TextField>("Gold", TextFormat{.size = 20});
    const auto pixels = make<BitmapData>(8, 8, 0xFF0000FF);
    group->addNew<Bitmap>(pixels)->setFilters({Filter::glow(0xFFFFFF)});
    // Draws everything once, so that the count taken next starts from a state in which nothing is
    // pending.
    picture();

    const std::size_t before = Raster::count();
    group->setPosition(30.5, 40);
    group->setAlpha(0.5);
    group->setScale(0.8);
    // Setting the text it already has must not count as a change.
    label->setText("Gold");
    picture();
    EXPECT_EQ(Raster::count(), before);
    label->setText("Oil");
    pixels->fillRect(pixels->rect(), 0xFFFF0000);
    picture();
    // One for the new text and one for the picture with its glow, whose pixels have changed. The
    // circle of the group is not drawn again.
    EXPECT_EQ(Raster::count(), before + 2);
}

TEST_F(Display, AFrameThatRetainsShowsWhatAFreshWalkShows) {
    const auto map = stage().addNew<Sprite>();
    const auto house = map->addNew<Sprite>();
    const auto roof = house->addNew<Sprite>();
    roof->addNew<Bitmap>(make<BitmapData>(8, 8, 0xFF0000FF));
    const auto walls = roof->addNew<Bitmap>(make<BitmapData>(6, 6, 0xFF00FF00));
    house->addNew<TextField>("Hall", TextFormat{.size = 12});
    const auto window = stage().addNew<Sprite>();
    // The mask is a child of the stage and not of `window`, so moving it later changes how
    // `window` looks without touching it.
    window->setMask(square(stage(), "mask", {0, 0, 50, 50}));
    square(*window, "pane", {0, 0, 200, 200});
    square(*window, "frame", {10, 10, 20, 20});
    square(*window, "sill", {10, 40, 20, 5});

    // The changes add up, each working on what the earlier ones left. The empty ones check frames
    // in which nothing has changed.
    const std::vector<std::function<void()>> changes{
        [] {},
        [] {},
        [&] { roof->setX(4); },
        [&] { walls->setAlpha(0.5); },
        [&] { walls->setVisible(false); },
        [&] { walls->setVisible(true); },
        [&] { walls->setBitmapData(make<BitmapData>(3, 3, 0xFFFFFFFF)); },
        [&] { house->setColorTransform({.redMultiplier = 0.5}); },
        [&] { map->setScale(2); },
        [&] { stage().getChildByName("mask")->setX(30); },
        [] {},
    };
    Quads retained;
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        // Three times, as a memo is made from the second unchanged frame and used from the third.
        for (int frame = 0; frame < 3; ++frame) {
            retained.clear();
            // Each frame has a new Painter, so what is retained must be kept outside it.
            Painter(retained, stage().area(), true).paintRoot(stage(), {});
        }
        Quads fresh;
        // The same walk without retaining, as the standard for the comparison. Only the last of
        // the three frames above is compared.
        Painter(fresh, stage().area()).paintRoot(stage(), {});
        EXPECT_EQ(retained, fresh) << "after change " << step;
    }
}

TEST_F(Display, RegionsShareAndCopiesClip) {
    const auto sheet = make<BitmapData>(8, 8);
    // Cut down to what the sheet has, 2 by 2 pixels from (6, 6), and sharing the sheet's memory.
    const auto corner = sheet->region({6, 6, 10, 10});
    // The source starts at x = -1, where there is nothing, so its first column lands at x = 1. Its
    // first three rows fall above the target and only the fourth lands, at y = 0. That leaves one
    // pixel, (1, 0) in the corner and (7, 6) in the sheet.
    corner->copyPixels(*make<BitmapData>(4, 4, 0xFF112233), {-1, 0, 9, 9}, {0, -3});
    EXPECT_EQ(sheet->colorBounds(0xFFFFFFFF, 0xFF112233), (Rect{7, 6, 1, 1}));
    EXPECT_FALSE(BitmapData::decode("\x89PNG and then nothing of the kind"));
}

TEST_F(Display, APictureIsDecodedWhenItIsFirstDrawnInViewOrRead) {
    const auto original = make<BitmapData>(4, 2, 0x80FFFFFF);
    original->fillRect({0, 0, 1, 1}, 0xFFFF0000);
    const std::string png = pngOf(*original);
    const auto outside = pictureAt(stage(), png, {-10, 0})->bitmapData();
    const auto inside = pictureAt(stage(), png, {20, 10})->bitmapData();
    // The size must be known without decoding, as the checks of isDecoded below depend on it.
    EXPECT_EQ(inside->rect(), original->rect());
    picture();
    // The picture is 4 wide at x = -10, so it ends left of the stage. This has to be asked before
    // the pixel is read below, because reading decodes.
    EXPECT_FALSE(outside->isDecoded());
    EXPECT_TRUE(inside->isDecoded());
    EXPECT_EQ(picture()->pixel(20, 10), 0xFFFF0000);
    EXPECT_EQ(outside->pixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(inside->pixel(3, 1), original->pixel(3, 1));

    const auto ahead = BitmapData::decodeWhenNeeded(png);
    ahead->decodeAhead();
    // Read straight after the request, so it must be right whether the decoding is already done or
    // not.
    EXPECT_EQ(ahead->pixel(0, 0), 0xFFFF0000);
    // Half of the file still holds the size, so a bitmap comes back, and its pixels read as 0.
    // Bytes that do not even give a size yield none, as the last check shows.
    const auto cut = BitmapData::decodeWhenNeeded(png.substr(0, png.size() / 2));
    EXPECT_EQ(cut->rect(), original->rect());
    EXPECT_EQ(cut->pixel(0, 0), 0U);
    EXPECT_FALSE(BitmapData::decodeWhenNeeded("\x89PNG and then nothing of the kind"));
}

TEST_F(Display, DecodingAheadTakesWhatWouldShowInTheArea) {
    const std::string png = pngOf(*make<BitmapData>(10, 10, 0xFFFF0000));
    const auto window = make<Sprite>();
    // The root's own visibility is ignored, so a window can be prepared before it is shown. That
    // of its children does count, and so does an alpha of 0.
    window->setVisible(false);
    const auto shown = pictureAt(*window, png, {5, 0});
    const auto beyond = pictureAt(*window, png, {100, 0});
    const auto group = window->addNew<Sprite>();
    const auto inGroup = pictureAt(*group, png, {0, 0});
    const auto hidden = pictureAt(*window, png, {0, 0});
    hidden->setVisible(false);
    const auto faded = pictureAt(*window, png, {0, 0});
    faded->setAlpha(0);

    // The matrix moves the window 20 to the right: `shown` covers 25 to 35 and lies in the area,
    // while `beyond` starts at 120.
    decodeAhead(*window, Matrix::translation(20, 0), {0, 0, 50, 50});
    EXPECT_TRUE(shown->bitmapData()->isDecoded());
    EXPECT_TRUE(inGroup->bitmapData()->isDecoded());
    EXPECT_FALSE(beyond->bitmapData()->isDecoded());
    EXPECT_FALSE(hidden->bitmapData()->isDecoded());
    EXPECT_FALSE(faded->bitmapData()->isDecoded());
    EXPECT_EQ(shown->bitmapData()->pixel(9, 9), 0xFFFF0000);
}

TEST_F(Display, AColourTransformGivesWhatItsColourMatrixGives) {
    const auto picture = [] {
        auto pixels = std::make_unique<Pixels>(256, 4);
        for (std::uint32_t y = 0; y < 4; ++y) {
            for (std::uint32_t x = 0; x < 256; ++x) {
                // Three rows have the fixed alphas 255, 175 and 95, and the last runs through all
                // of them from 0. Red takes each value once in a row.
                const std::uint32_t alpha = y == 3 ? x : 255 - y * 80;
                pixels->row(static_cast<int>(y))[x] =
                    premultiply(alpha << 24 | x << 16 | (255 - x) << 8 | (x * 7 & 0xFF));
            }
        }
        return pixels;
    };
    // Some results leave the range from 0 to 255 and must be clamped: the offset of -60 takes a
    // red of 20 to -40. A multiplier of -1 with an offset of 255 inverts, so 200 becomes 55.
    const ColorTransform transforms[] = {
        {.redOffset = -60, .greenOffset = -60, .blueOffset = -60},
        {.redOffset = 20, .greenOffset = 20, .blueOffset = 20},
        {.redMultiplier = 1.5, .greenMultiplier = 0.3, .alphaMultiplier = 0.7, .alphaOffset = 12},
        {.redMultiplier = -1, .blueMultiplier = 2, .redOffset = 255, .blueOffset = -100.5},
    };
    for (const ColorTransform& colors : transforms) {
        const auto transformed = picture();
        applyColorTransform(*transformed, colors);
        const auto matched = picture();
        const double factors[] = {colors.redMultiplier, colors.greenMultiplier,
                                  colors.blueMultiplier, colors.alphaMultiplier};
        const double offsets[] = {colors.redOffset, colors.greenOffset, colors.blueOffset,
                                  colors.alphaOffset};
        Filter::ColorMatrix matrix{};
        for (std::size_t row = 0; row < 4; ++row) {
            // The matrix has four rows of five. row * 6 is the diagonal, and row * 5 + 4 the
            // offset at the end of the row: 12 and 14 for blue, which is row 2.
            matrix[row * 6] = factors[row];
            matrix[row * 5 + 4] = offsets[row];
        }
        applyFilter(*matched, Filter::colorMatrix(matrix), 1);
        // Equal to the last bit, so both routes must round and clamp alike. A change to one needs
        // the same change in the other.
        EXPECT_TRUE(std::ranges::equal(transformed->data, matched->data)) << colors.redOffset;
        EXPECT_EQ(transformed->version, matched->version);
    }
}

TEST_F(Display, TextIsMeasuredAtOnceAndSurvivesBadInput) {
    const auto field = make<TextField>();
    field->setAutoSize(TextField::AutoSize::Center);
    field->setText("one two three four five six seven");
    // The field grows to both sides of its middle, which stays at 50. The text is measured at
    // once, with no frame in between.
    EXPECT_DOUBLE_EQ(field->x() + field->width() / 2, 50);
    field->setWordWrap(true);
    EXPECT_GT(field->numLines(), 1);
    // The stray closing tag is dropped, the byte that is no UTF-8 becomes U+FFFD, and the lone `<`
    // at the end stays as text.
    field->setHtmlText("<b>a &lt; b</b></i><br/>\xFF<");
    EXPECT_EQ(field->text(), "a < b\n\uFFFD<");
}

} // namespace
} // namespace tavrenn::test
