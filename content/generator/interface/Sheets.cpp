/*
 * Renders the interface's pictures and saves them under a root folder, as atlases of named frames
 * or as single PNG files. The atlas writers build a list of frames from panels, stickers and
 * glyphs, then pass it to saveAtlas, which packs it in one go. The loose pictures skip that step
 * and are saved straight from the image. The writers share no state and don't read each other's
 * output, so they can be called in any order. Names and sizes are plain data in the lists, and a
 * change there changes what is written.
 */
#include "interface/Sheets.h"

#include "common/Atlas.h"
#include "interface/Emblems.h"
#include "interface/Panels.h"
#include "interface/Scenery.h"

#include <utility>
#include <vector>

namespace tavrenn::content {

using namespace palette;

namespace {

// A picture and its key in an atlas. The lists below fill the fields by position, so the name has
// to stay first.
struct Frame {
    std::string name;
    Image image;
};

/// Layouts measure these frames, so each keeps its whole size.
void saveAtlas(const std::vector<Frame>& frames, const std::string& basePath) {
    Atlas atlas;
    for (const auto& [name, image] : frames) {
        atlas.add(name, image, Atlas::Trim::No);
    }
    atlas.save(basePath);
}

/// One of the three big stars of a battle's result: the outer two lean away from the middle one.
Image resultStar(const Drawing& star, int place) {
    const int size = place == 2 ? 140 : 120;
    // Places 1, 2 and 3 turn by -14, 0 and 14 degrees. Turning is clockwise, so the first star
    // leans left and the last leans right.
    return sticker([&](Pen& pen) { pen.stamp(star, 50, 48, 94, (place - 2) * 14); }, size);
}

Image glyph(char character, int width, int height, Color color) {
    const auto draw = [&](Pen& pen) {
        // The braces turn the character into a one-letter string, which text centres in the cell.
        // The body then runs from a pale tint at the top to the full colour.
        pen.text({character}, width / 2.0, height / 2.0, height * 1.02)
            .solid(lighten(color, 0.7F), color);
    };
    // The outline grows with the glyph: 2.125 pixels at a height of 36 and 6.625 at 180.
    return paint(width, height, draw, 1 + height / 32.0);
}

} // namespace

void writeGuiAtlas(const std::string& root) {
    constexpr Color MUTED = rgb(0x8C8A99);
    // Names are stored as written, so renaming an entry changes the key of its frame. The list
    // isn't const because the result stars are appended below.
    std::vector<Frame> frames = {
        {"general_bg", panel::window(1160, 663)},
        {"confirm_dlg_bg", panel::window(640, 360)},
        {"setting_panel", panel::window(450, 460)},
        {"info_text_bg", panel::well(1100, 200)},

        {"guibutton_80_80", panel::tile(80, rgb(0x58B4E8))},
        {"guibutton_120_120", panel::tile(120, rgb(0xF3D9A0))},
        {"shop_pvp", panel::tile(120, panel::AMBER)},
        {"yes_button", panel::button(88, 64, panel::GREEN)},
        {"no_button", panel::button(88, 64, RED)},
        {"gui_bar_border", panel::smokedGlass(200, 30, 11)},
        {"progress_green", panel::barFill(382, 28, panel::GREEN)},

        {"shop_top", panel::beam(1284, 74)},
        {"shopitempanel", panel::card(360, 270, rgb(0x58B4E8), CREAM)},
        {"shopitempanel_2_light", panel::itemCard(316, 420)},
        {"shop_type_name_bg", panel::ribbon(360, 56, RED)},
        {"petproduce_light", panel::card(180, 180, rgb(0x58B4E8), CREAM)},
        {"petproduce_dark", panel::card(180, 180, darken(MUTED, 0.2F), STONE)},
        {"achieve_star_back", panel::starSockets()},
        {"achieve_star", sticker(emblem::star, 72)},

        {"btlfight_top_bg", panel::smokedGlass(150, 100, 12)},
        {"btlfight_list_bg", panel::smokedGlass(1270, 140, 12)},
        {"btlfight_star_dark", sticker(emblem::emptyStar, 40)},
        {"btlfight_star_light", sticker(emblem::star, 40)},
        {"btlfight_select", panel::well(88, 118, INK.withAlpha(0.45F))},
        {"btlfight_light", panel::card(88, 118, GOLD, WHITE)},
        {"btlfight_drak", panel::card(88, 118, rgb(0x4A8FD0), STEEL)},

        {"win", panel::resultCrest(true)},
        {"lose", panel::resultCrest(false)},
        {"battleresult", panel::resultBackdrop()},
        {"line", panel::rule(760, GOLD)},
    };
    // Each place yields an empty star and a full one with the same size and tilt, so one can lie
    // exactly over the other.
    for (int place = 1; place <= 3; ++place) {
        frames.push_back(
            {"backstar" + std::to_string(place), resultStar(emblem::emptyStar, place)});
        frames.push_back({"star" + std::to_string(place), resultStar(emblem::star, place)});
    }
    saveAtlas(frames, root + "/atlas/gui");
}

void writeIconAtlas(const std::string& root) {
    // Some emblems, such as coin, are passed as drawings themselves, while others, such as gem()
    // and clock(ORANGE), are called first to make one. Several names may hold the same picture:
    // payrmb, pay91 and 91 are the same banknote.
    const std::vector<Frame> frames = {
        {"coin", sticker(emblem::coin, 52)},
        {"oil", sticker(emblem::oil, 52)},
        {"points", sticker(emblem::gem(), 52)},
        {"exp", sticker(emblem::experience, 64)},
        {"goldcup", sticker(emblem::cup, 52)},
        {"worker", sticker(emblem::worker, 56)},
        {"payrmb", sticker(emblem::banknote("¥"), 52)},
        {"paydollar", sticker(emblem::banknote("$"), 52)},
        {"pay91", sticker(emblem::banknote("¥"), 52)},
        {"91", sticker(emblem::banknote("¥"), 52)},

        {"heart", sticker(emblem::heart, 64)},
        {"clock", sticker(emblem::clock(ORANGE), 48)},
        {"clock_green", sticker(emblem::clock(panel::GREEN), 48)},
        {"info_64", sticker(emblem::tent, 64)},
        {"arch_star", sticker(emblem::star, 52)},

        {"mail", sticker(emblem::mail, 54)},
        {"setting", sticker(emblem::gear, 54)},
        {"achievestar", sticker(emblem::medal, 56)},
        {"shop", sticker(emblem::stall, 72)},
        {"PVP_32", sticker(emblem::crossedSwords, 72)},
        {"search", sticker(emblem::magnifier, 56)},
        {"link", sticker(emblem::link, 48)},

        {"waring", sticker(emblem::info, 76)},
        {"cancle", sticker(emblem::forbidden, 76)},
        {"speed", sticker(emblem::bolt, 80)},
        {"upgrade", sticker(emblem::arrow(panel::GREEN), 80)},
        {"train", sticker(emblem::sword, 80)},
        {"clearTree", sticker(emblem::axe, 80)},

        {"close", sticker(emblem::close, 54)},
        {"return", sticker(emblem::back, 62)},
        {"info", sticker(emblem::info, 42)},
        {"plus", sticker(emblem::key(panel::GREEN, "M30 49 L70 49 M50 29 L50 69"), 42)},
        {"minus", sticker(emblem::key(RED, "M30 49 L70 49"), 48)},

        {"button_164_80", panel::button(164, 80, panel::AMBER)},
        {"button_green_164_80", panel::button(164, 80, panel::GREEN)},
        {"button_green_240_120", panel::button(240, 120, panel::GREEN)},
        {"button_red", panel::button(164, 80, RED)},
        {"replayButton", panel::button(164, 80, panel::AZURE)},
        {"barbg", panel::smokedGlass(160, 26, 9)},
        {"iconbubble", panel::bubble(58, CREAM)},
        {"iconbubble_red", panel::bubble(58, RED)},
    };
    saveAtlas(frames, root + "/atlas/icons");
}

void writeDigits(const std::string& root) {
    // Each colour gets an atlas of its own with the same keys, digits_type, digits_type1 and
    // digits_type2, so switching colour means switching atlas and not frame names.
    for (const auto& [type, color] :
         {std::pair{"type", STEEL}, std::pair{"type1", RED}, std::pair{"type2", GOLD}}) {
        std::vector<Frame> glyphs;
        for (const char character : std::string_view("+-x0123456789")) {
            // The key is the character itself, such as "7". Each cell is 30 by 36, whatever the
            // width of the character.
            glyphs.push_back({{character}, glyph(character, 30, 36, color)});
        }
        saveAtlas(glyphs, root + "/atlas/digits_" + type);
    }
    for (const auto& [digit, color] :
         {std::pair{'1', RED}, std::pair{'2', ORANGE}, std::pair{'3', GOLD}}) {
        // The digit is a char and is appended as a letter, giving countdown_1.png to
        // countdown_3.png. The shadow lies 5 pixels away instead of the default 2, in keeping with
        // the larger glyph.
        withShadow(glyph(digit, 150, 180, color), 5).save(root + "/ui/countdown_" + digit + ".png");
    }
}

void writeLoosePictures(const std::string& root) {
    // Storing Drawing lets plain emblem functions and those made with a colour share one table.
    // Types may share an emblem, as energy and power do.
    const std::pair<const char*, Drawing> loot[] = {
        {"coin", emblem::coin},
        {"oil", emblem::oil},
        {"points", emblem::gem()},
        {"exp", emblem::experience},
        {"energy", emblem::bolt},
        {"power", emblem::bolt},
        {"wood", emblem::logs},
        {"ore", emblem::ore},
        {"ruby", emblem::gem(RED)},
        {"diamond", emblem::gem(SKY)},
        {"topaz", emblem::gem(GOLD)},
        {"crystal", emblem::gem(VIOLET)},
        {"agate", emblem::gem(COPPER)},
        {"gem0", emblem::gem()},
        {"shield", emblem::shield},
        {"socialxpgood", emblem::heart},
        {"socialxpbad", emblem::crossedSwords},
    };
    // The type becomes the file name, so it has to be unique: a repeated one would be saved to the
    // same path.
    for (const auto& [type, drawing] : loot) {
        sticker(drawing, 56).save(root + "/loot/" + type + ".png");
    }
    // Oil is drawn again at 40 pixels for the ui folder, separately from the 56 pixel loot
    // picture.
    sticker(emblem::oil, 40).save(root + "/ui/oil.png");
    scenery::shopWall().save(root + "/ui/shop_bg.png");
}

} // namespace tavrenn::content
