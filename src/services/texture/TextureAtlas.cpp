/*
 * Cuts named frames out of a sheet picture. The constructor turns the XML into a list of
 * rectangles in document order; `rects` groups them by mapped name, and `frames` and `bitmaps`
 * build on that grouping. `frames` keeps the trimmed pixels and gives their place as numbers,
 * while `bitmaps` draws the margins in. Pictures decoded ahead wait in one shared `Prefetched`,
 * where `prefetchPicture` puts them and `builtInPicture` takes them out.
 */
#include "services/texture/TextureAtlas.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scope.h"
#include "platform/display/BitmapData.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/config/ContentFile.h"

namespace tavrenn {
namespace {

/// The built-in pictures that are being decoded ahead of their use, by path.
struct Prefetched {
    TextureAtlas::ByName<BitmapData::Pending> pictures;
};

std::string pathOf(std::string_view atlas, std::string_view extension) {
    return std::string("atlas/").append(atlas).append(extension);
}

Bytes bytesOf(std::string_view path) {
    return readFile(builtInFile(path)).value_or("");
}

template <class Content>
Content reportedIfAbsent(Content content, std::string_view path) {
    if (!content) {
        logLine("Cannot read " + builtInFile(path));
    }
    return content;
}

FreameRect rectOf(const Xml& element) {
    const auto pixels = [&](std::string_view attribute) {
        return toInt(element.number(attribute));
    };
    return {.x = pixels("x"),
            .y = pixels("y"),
            .width = pixels("width"),
            .height = pixels("height"),
            .frameX = pixels("frameX"),
            .frameY = pixels("frameY"),
            .frameWidth = pixels("frameWidth"),
            .frameHeight = pixels("frameHeight"),
            .offx = pixels("offx"),
            .offy = pixels("offy")};
}

bool keepsWhole(std::string_view name, TextureAtlas::NameRule rule) {
    using NameRule = TextureAtlas::NameRule;
    if (rule == NameRule::Whole || rule == NameRule::DropSuffix) {
        return rule == NameRule::Whole;
    }
    // "HutSE" stays whole but "SEHutSE" does not, since its first "SE" is not the one at the end.
    // `ends_with` goes first, so the name has at least two letters when 2 is subtracted.
    const bool endsInFirstSE = name.ends_with("SE") && name.find("SE") == name.size() - 2;
    return endsInFirstSE || contains(name, "Wall") || (rule == NameRule::Shop && name.size() == 1);
}

/// Where the part of a frame that lies on the sheet belongs in the untrimmed frame.
Point placeOf(const FreameRect& rect) {
    // For a rectangle inside the sheet this is just (-frameX, -frameY). With x = -3 and frameX =
    // -5 three columns are clipped away, so the rest starts at 0 + 3 + 5 = 8.
    return Point{1.0 * std::max(rect.x, 0), 1.0 * std::max(rect.y, 0)} -
           rect.toRetange().topLeft() - Point{1.0 * rect.frameX, 1.0 * rect.frameY};
}

} // namespace

TextureAtlas::TextureAtlas(const Xml& description, Ref<BitmapData> sheet)
    : _sheet(sheet ? std::move(sheet) : make<BitmapData>(0, 0)) {
    for (const Xml* element : description.childrenNamed("SubTexture")) {
        _elements.emplace_back(element->attribute("name"), rectOf(*element));
    }
}

TextureAtlas TextureAtlas::builtIn(std::string_view name) {
    const std::string path = pathOf(name, ".xml");
    // Both files are read before either is tested, so that each failure gets its own log line.
    const auto description = reportedIfAbsent(Xml::parse(bytesOf(path)), path);
    const auto sheet = builtInPicture(pathOf(name, ".png"));
    return description && sheet ? TextureAtlas(*description, sheet) : TextureAtlas({}, nullptr);
}

void TextureAtlas::prefetch(std::string_view name) {
    prefetchPicture(pathOf(name, ".png"));
}

TextureAtlas::ByName<std::vector<FreameRect>> TextureAtlas::rects(NameRule rule) const {
    ByName<std::vector<FreameRect>> rects;
    for (const auto& [name, rect] : _elements) {
        rects[std::string(mapName(name, rule))].push_back(rect);
    }
    return rects;
}

TextureAtlas::ByName<Frames> TextureAtlas::frames(NameRule rule, MissingSize missingSize) const {
    const bool fallsBack = missingSize == MissingSize::Trimmed;
    ByName<Frames> lists;
    // The call in the loop head is the method; the binding of the same name exists only in the
    // body.
    for (const auto& [name, rects] : rects(rule)) {
        std::vector<TextureStructure> list;
        for (const FreameRect& rect : rects) {
            const Point place = placeOf(rect);
            const double width = fallsBack ? rect.untrimmedWidth() : rect.frameWidth;
            const double height = fallsBack ? rect.untrimmedHeight() : rect.frameHeight;
            list.push_back({_sheet->region(rect.toRetange()), place.x, place.y, width, height});
        }
        lists[name] = std::make_shared<std::vector<TextureStructure>>(std::move(list));
    }
    return lists;
}

TextureAtlas::ByName<Ref<BitmapData>> TextureAtlas::bitmaps(NameRule rule) const {
    ByName<Ref<BitmapData>> bitmaps;
    for (const auto& [name, rects] : rects(rule)) {
        bitmaps[name] = untrimmed(*_sheet, rects.back());
    }
    return bitmaps;
}

std::string_view TextureAtlas::mapName(std::string_view name, NameRule rule) {
    if (keepsWhole(name, rule)) {
        return name;
    }
    // "Tower_Big_12" gives "Tower_Big". A name without "_" gives an empty one, so all such
    // elements share a list. The result is a view into `name` and must not outlive it.
    const auto suffix = name.rfind('_');
    return name.substr(0, suffix == std::string_view::npos ? 0 : suffix);
}

Ref<BitmapData> TextureAtlas::untrimmed(const BitmapData& sheet, const FreameRect& rect) {
    Ref<BitmapData> pixels = sheet.region(rect.toRetange());
    const Point place = placeOf(rect);
    // The size is compared too, as a frame trimmed only at the right or bottom has its place at
    // (0, 0) and still needs the canvas.
    if (place == Point{} && pixels->width() == rect.untrimmedWidth() &&
        pixels->height() == rect.untrimmedHeight()) {
        return pixels;
    }
    auto canvas = make<BitmapData>(rect.untrimmedWidth(), rect.untrimmedHeight());
    canvas->copyPixels(*pixels, pixels->rect(), place);
    return canvas;
}

void prefetchPicture(const std::string& path) {
    // Indexing adds an empty entry for a new path; a filled one is left, so a second call starts
    // no second decoding.
    if (BitmapData::Pending& picture = single<Prefetched>().pictures[path]; !picture) {
        picture = BitmapData::decodeInBackground(bytesOf(path));
    }
}

Ref<BitmapData> builtInPicture(std::string_view path) {
    // Extracting takes the entry out, so a picture decoded ahead serves one call, and the next
    // call decodes afresh unless it was prefetched again.
    const auto pending = single<Prefetched>().pictures.extract(std::string(path));
    return reportedIfAbsent(pending ? pending.mapped()() : BitmapData::decode(bytesOf(path)), path);
}

} // namespace tavrenn
