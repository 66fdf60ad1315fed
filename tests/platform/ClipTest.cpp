/*
 * Parses small clip libraries from XML text and checks the clips instantiated from them. The Clips
 * fixture gives each test a freshly parsed LIBRARY, whose symbols build on one another: Window
 * holds a Lamp, and Lamp uses the picture "red". Errors come at three moments: in parse for a bad
 * structure, in instantiate for a bad picture, and not at all for damage that only drawing or
 * reading would meet.
 */
#include "platform/clip/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "support/ScopeTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tavrenn::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The picture is two red pixels.
constexpr std::string_view LIBRARY = R"(<clips>
  <picture id="red">
    iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAAD0lEQVQI12P8z8DAwMAAAAYIAQHDmmDF
    AAAAAElFTkSuQmCC
  </picture>
  <picture id="broken">bm90IGEgcGljdHVyZQ==</picture>
  <picture id="cut">iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAAD0lEQVQI12P8</picture>
  <symbol name="Lamp" frames="3">
    <image name="base" picture="red"/>
    <image name="light" picture="red" x="5" from="2" to="2"/>
  </symbol>
  <symbol name="Window">
    <clip name="lamp" symbol="Lamp" x="10" y="20"/>
    <text name="title" width="80" height="30" size="20" color="#FF8000" align="center">Hi</text>
  </symbol>
  <symbol name="Ruin"><image picture="broken"/></symbol>
  <symbol name="Scar"><image name="face" picture="cut"/></symbol>
</clips>)";

/// Symbols that each hold the one before them a number of times.
std::string nested(int levels, int copies) {
    // `levels` counts this empty symbol too, so the last name is levels - 1. Each symbol follows
    // the one it uses, because a library may refer only to earlier symbols.
    std::string symbols = "<symbol name='0'/>";
    for (int level = 1; level < levels; ++level) {
        symbols += fmt::format("<symbol name='{}'>", level);
        for (int copy = 0; copy < copies; ++copy) {
            // The sizes multiply with each level: nested(6, 10) is a text of six symbols, but its
            // last one unfolds to 10^5 = 100000 instances of symbol 0.
            symbols += fmt::format("<clip symbol='{}'/>", level - 1);
        }
        symbols += "</symbol>";
    }
    return symbols;
}

class Clips : public ScopeTest {
protected:
    Ref<ClipLibrary> library = ClipLibrary::parse(LIBRARY);
};

TEST_F(Clips, InstancesHaveTheirOwnChildrenAndSharePictures) {
    const auto window = library->instantiate("Window");
    const auto other = library->instantiate("Window");
    // The instances must go on working without the library they came from, so all that follows
    // runs after it is dropped.
    library.reset();
    const auto pictureOf = [](const Ref<MovieClip>& clip) {
        return as<Bitmap>(clip->clip("lamp")->getChildByName("base"))->bitmapData();
    };

    other->textField("title")->setText("Changed");
    // The text was changed in the other window, so "Hi" here shows that the two have separate
    // fields.
    const auto title = window->textField("title");
    EXPECT_EQ(title->text(), "Hi");
    EXPECT_EQ(title->width(), 80);
    EXPECT_EQ(title->format(),
              (TextFormat{.font = "", .size = 20, .color = 0xFF8000, .align = TextAlign::Center}));
    EXPECT_EQ(window->clip("lamp")->y(), 20);
    EXPECT_EQ(pictureOf(window)->pixel(1, 0), 0xFFFF0000);
    // Compares the handles and not the pixels: both windows must hold the very same BitmapData.
    EXPECT_EQ(pictureOf(window), pictureOf(other));
}

TEST_F(Clips, FramesShowTheirChildrenAndLeaveTheOthersAlone) {
    const auto lamp = library->instantiate("Lamp");
    const auto light = lamp->getChildByName("light");
    lamp->getChildByName("base")->setVisible(false);
    // A fresh clip stands still on frame 1 until it is told to play, so two steps do not move it.
    step(2);
    EXPECT_EQ(lamp->currentFrame(), 1);
    EXPECT_FALSE(light->visible());

    lamp->gotoAndPlay(2);
    EXPECT_TRUE(light->visible());
    // From frame 2 the steps lead to 3 and then round to 1, where the light, shown from 2 to 2, is
    // hidden again. The clip plays although it was never put on a stage.
    step(2);
    EXPECT_EQ(lamp->currentFrame(), 1);
    EXPECT_FALSE(light->visible());

    // A frame beyond the last is brought down to the last, here 3.
    lamp->gotoAndStop(99);
    step();
    EXPECT_EQ(lamp->currentFrame(), 3);
    // "base" belongs to all three frames, so changing frames must not undo the setVisible(false)
    // from the start.
    EXPECT_FALSE(lamp->getChildByName("base")->visible());
}

TEST_F(Clips, WhatIsMissingOrDamagedIsNamedWhenItIsAskedFor) {
    EXPECT_FALSE(library->hasSymbol("Door"));
    EXPECT_THAT([&] { library->instantiate("Door"); }, ThrowsMessage<ClipError>(HasSubstr("Door")));
    // The fixture has parsed this library without complaint, so a picture that is none is reported
    // only by the symbol that uses it.
    EXPECT_THAT([&] { library->instantiate("Ruin"); },
                ThrowsMessage<ClipError>(HasSubstr("broken")));
    // "title" exists, but as a text field, and clip() finds only clips.
    EXPECT_THAT([&] { library->instantiate("Window")->clip("title"); },
                ThrowsMessage<ClipError>(HasSubstr("no clip 'title'")));
    // Only decoding finds the damage inside a picture, and it is not decoded until it is drawn.
    const auto face = as<Bitmap>(library->instantiate("Scar")->getChildByName("face"));
    // The size stands at the start of a PNG, which the cut has spared, so it is known although the
    // pixels are lost. Reading one of them gives 0, transparent, and does not throw.
    EXPECT_EQ(face->bitmapData()->rect(), (Rect{0, 0, 2, 1}));
    EXPECT_EQ(face->bitmapData()->pixel(1, 0), 0U);
}

TEST_F(Clips, MalformedAndOversizedLibrariesAreRefused) {
    // Each text breaks one rule, and the complaint must name the culprit or the rule. A symbol
    // that holds itself needs no check of its own, since it is not yet an earlier symbol while it
    // is being read. The chain of MAX_DEPTH + 1 symbols breaks only the limit on depth, and
    // nested(6, 10) the one on size.
    const std::pair<std::string, const char*> cases[] = {
        {"<symbol>", "not a clip library"},
        {"<script/>", "cannot hold <script>"},
        {"<symbol name='a'><clip symbol='a'/></symbol>", "no earlier symbol 'a'"},
        {"<symbol name='a'><image picture='p'/></symbol>", "no earlier picture 'p'"},
        {"<symbol name='a'/><symbol name='a'/>", "twice"},
        {"<symbol name='a' frames='many'/>", "'frames'"},
        {"<symbol name='a' frames='2'><text to='3'/></symbol>", "'to'"},
        {"<symbol name='a'><text size='1e9'/></symbol>", "'size'"},
        {nested(ClipLibrary::MAX_DEPTH + 1, 1), "too deep"},
        {nested(6, 10), "too large"},
        {"<symbol name='a'><text>" + std::string(5000, 'x') + "</text></symbol>", "too long"},
    };
    for (const auto& [body, complaint] : cases) {
        const std::string file = "<clips>" + body + "</clips>";
        EXPECT_THAT([&] { ClipLibrary::parse(file); },
                    ThrowsMessage<ClipError>(HasSubstr(complaint)))
            << body;
    }
}

} // namespace
} // namespace tavrenn::test
