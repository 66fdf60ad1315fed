/*
 * Builds the library of the start cover: two logos, a progress bar with one frame per step, and
 * the screen that holds both along with a line of text. The parts are started before the screen,
 * since a symbol may hold only earlier ones, and the background goes in first because children
 * stack upwards.
 */
#include "interface/ClipWriter.h"
#include "interface/Clips.h"
#include "interface/Panels.h"
#include "interface/Scenery.h"

namespace tavrenn::content {
namespace {

constexpr int BAR_WIDTH = 520;
constexpr int BAR_HEIGHT = 34;
constexpr int BAR_INSET = 6;
constexpr int BAR_FRAMES = 20;

Symbol progressBar(ClipWriter& library) {
    Symbol bar = library.symbol("cover.progress", BAR_FRAMES);
    bar.add(library.picture(panel::smokedGlass(BAR_WIDTH, BAR_HEIGHT, 14)));
    for (int frame = 1; frame <= BAR_FRAMES; ++frame) {
        // Multiplies before dividing, so rounding stays below one pixel: the inner width of 508
        // gives 25 on frame 1 and exactly 508 on frame 20.
        const int width = (BAR_WIDTH - 2 * BAR_INSET) * frame / BAR_FRAMES;
        const Image fill = panel::barFill(width, BAR_HEIGHT - 2 * BAR_INSET, palette::GOLD);
        bar.add(library.picture(fill), BAR_INSET, BAR_INSET).onFrames(frame, frame);
    }
    return bar;
}

} // namespace

void writeCoverLibrary(const std::string& root) {
    ClipWriter library;
    const Symbol english = library.still("cover.englishLogo", scenery::logo("Tavrenn"));
    const Symbol chinese = library.still("cover.chineseLogo", scenery::logo("塔芙林"));
    Symbol logos = library.symbol("cover.logos");
    logos.add("yingwen", english);
    logos.add("zhongwen", chinese);
    const Symbol progress = progressBar(library);

    Symbol cover = library.symbol("qox.loadScream");
    cover.add(library.picture(scenery::cover()));
    cover.add("logotext", logos, 260, 10);
    cover.add("progress", progress, (1280 - BAR_WIDTH) / 2, 672);
    cover.addText("textinfo", {1000, 686, 266, 28}, {.size = 18, .align = "right"});
    library.save(root + "/clips/cover.clips");
}

} // namespace tavrenn::content
