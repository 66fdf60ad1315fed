/*
 * Reads an XML library of pictures and symbols and builds movie clips from it. parse() checks
 * everything except the picture data and stores it in two tables; instantiate() then builds a
 * fresh tree of display objects from a symbol, recursing through nested ones. Pictures are decoded
 * from base64 on first use and shared by the instances. Elements may refer only to earlier ones,
 * which rules out cycles.
 */
#include "platform/clip/ClipLibrary.h"

#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "platform/value/Xml.h"

#include <algorithm>
#include <fmt/core.h>
#include <glib.h>
#include <variant>

namespace tavrenn {
namespace {

constexpr double MAX_FRAMES = 10'000;
constexpr double MAX_OFFSET = 1'000'000;
constexpr double MAX_FONT_SIZE = 512;
/// A child's texts are copied into every instance, and a symbol may hold thousands.
constexpr std::size_t MAX_TEXT_SIZE = 4096;

struct TextBox {
    std::string text;
    TextFormat format;
    double width = 0;
    double height = 0;
    bool wraps = false;
};

/// An attribute that must lie between two bounds, when it is there at all.
double readNumber(const Xml& element, std::string_view key, double fallback, double least,
                  double most) {
    const double value = element.hasAttribute(key) ? toNumber(element.attribute(key)) : fallback;
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= least && value <= most)) {
        throw ClipError(fmt::format("The '{}' of a clip library's <{}> must lie between {} and {}",
                                    key, element.name, least, most));
    }
    return value;
}

Rgb readColor(const Xml& element, std::string_view key) {
    // "#FF8800" is read as the hexadecimal number 0xFF8800, and the mask keeps its 24 colour bits.
    return toUint(toNumber(replaceFirst(element.attribute(key), "#", "0x"))) & 0xFFFFFF;
}

TextBox readTextBox(const Xml& element) {
    TextFormat format;
    format.font = element.attribute("font");
    format.size = readNumber(element, "size", format.size, 1, MAX_FONT_SIZE);
    format.color = readColor(element, "color");
    format.bold = element.attribute("bold") == "true";
    if (const std::string& align = element.attribute("align"); align == "center") {
        format.align = TextAlign::Center;
    } else if (align == "right") {
        format.align = TextAlign::Right;
    }
    if (element.hasAttribute("outline")) {
        // A twelfth of the font size, but at least 2: size 48 gives 4, size 12 gives 2.
        format.outline = std::max(2.0, format.size / 12);
        format.outlineColor = readColor(element, "outline");
    }
    format.leading = readNumber(element, "leading", 0, -MAX_FONT_SIZE, MAX_FONT_SIZE);
    return {element.text, format, readNumber(element, "width", 100, 0, BitmapData::MAX_SIDE),
            readNumber(element, "height", 100, 0, BitmapData::MAX_SIDE),
            element.attribute("wrap") == "true"};
}

Ref<TextField> makeField(const TextBox& box) {
    auto field = make<TextField>();
    field->setFormat(box.format);
    field->setWordWrap(box.wraps);
    field->setWidth(box.width);
    field->setHeight(box.height);
    field->setText(box.text);
    // A caption is part of its clip's face, not a target of its own.
    field->setMouseEnabled(false);
    return field;
}

std::string decodeBase64(std::string text) {
    gsize size = 0;
    // The decoder insists on two characters at least.
    if (text.size() > 1) {
        // Decoding in place works because the result is shorter than its source: "QUJD" becomes
        // the three bytes "ABC", and the resize cuts off the rest. A single character leaves the
        // size at 0 and so gives an empty result.
        g_base64_decode_inplace(text.data(), &size);
    }
    text.resize(size);
    return text;
}

// The entry sits behind a unique_ptr, so the reference stays valid while the table grows. Children
// keep such addresses for pictures and nested symbols.
template <class Table>
auto& lookUp(const Table& table, std::string_view name, std::string_view kind) {
    const auto found = table.find(name);
    if (found == table.end()) {
        throw ClipError(fmt::format("The clip library has no {} '{}'", kind, name));
    }
    return *found->second;
}

template <class Table, class Entry>
void define(Table& table, const std::string& name, Entry entry) {
    // A duplicate leaves the first entry in place and fails the whole parse.
    if (!table.emplace(name, std::make_unique<Entry>(std::move(entry))).second) {
        throw ClipError(fmt::format("The clip library defines '{}' twice", name));
    }
}

} // namespace

struct ClipLibrary::Picture {
    std::string id;
    /// Dropped once the picture has been made.
    std::string base64;
    /// Decoded when it is first drawn: many are hidden, or outside a scrolling window's view.
    Ref<BitmapData> pixels;
};

struct ClipLibrary::Child {
    // The pointers lead into the library's own tables. A picture is not const because its pixels
    // are filled in later.
    std::variant<Picture*, const Symbol*, TextBox> content;
    std::string name;
    Point position;
    // Frames count from 1, and both ends are included.
    int firstFrame = 1;
    int lastFrame = 1;
};

struct ClipLibrary::Symbol {
    int frames = 1;
    std::vector<Child> children;
    /// What an instance comes to, with everything in it.
    int depth = 1;
    // Starts at 1 for the clip itself.
    int objects = 1;
};

// Defaulted here, where the types held by the tables are complete.
ClipLibrary::ClipLibrary() = default;
ClipLibrary::~ClipLibrary() = default;

Ref<ClipLibrary> ClipLibrary::parse(std::string_view bytes) {
    if (bytes.size() > MAX_FILE_SIZE) {
        throw ClipError("The clip library is too large");
    }
    const std::optional<Xml> root = Xml::parse(bytes);
    if (!root || root->name != "clips") {
        throw ClipError("The file is not a clip library");
    }
    auto library = make<ClipLibrary>();
    // Order in the file matters: a child is looked up among what has been read so far.
    for (const Xml& element : root->children) {
        if (element.name == "picture") {
            library->readPicture(element);
        } else if (element.name == "symbol") {
            library->readSymbol(element);
        } else {
            throw ClipError(fmt::format("A clip library cannot hold <{}>", element.name));
        }
    }
    return library;
}

bool ClipLibrary::hasSymbol(std::string_view name) const {
    return _symbols.contains(name);
}

Ref<MovieClip> ClipLibrary::instantiate(std::string_view name) {
    // An unknown name throws ClipError. Each call makes new display objects, so changing one
    // instance leaves the others alone.
    auto clip = build(lookUp(_symbols, name, "symbol"));
    clip->setName(std::string(name));
    return clip;
}

void ClipLibrary::readPicture(const Xml& element) {
    const std::string& id = element.attribute("id");
    define(_pictures, id, Picture{id, element.text, nullptr});
}

void ClipLibrary::readSymbol(const Xml& element) {
    const std::string& name = element.attribute("name");
    Symbol symbol;
    symbol.frames = toInt(readNumber(element, "frames", 1, 1, MAX_FRAMES));
    for (const Xml& childElement : element.children) {
        const Child& child = symbol.children.emplace_back(readChild(childElement, symbol.frames));
        if (const auto* nested = std::get_if<const Symbol*>(&child.content)) {
            // A symbol is one level deeper than its deepest child, and its objects add up: two
            // nested clips of 3 objects each give 1 + 3 + 3 = 7.
            symbol.depth = std::max(symbol.depth, (*nested)->depth + 1);
            symbol.objects += (*nested)->objects;
        } else {
            ++symbol.objects;
        }
        // Checked after each child, so the sum cannot grow far past the limit, however often large
        // symbols are nested.
        if (symbol.depth > MAX_DEPTH || symbol.objects > MAX_OBJECTS) {
            throw ClipError(fmt::format("The symbol '{}' is too deep or too large", name));
        }
    }
    // Defined last, so a symbol that names itself as a child is not found and the parse fails.
    define(_symbols, name, std::move(symbol));
}

ClipLibrary::Child ClipLibrary::readChild(const Xml& element, int frames) {
    // Tested before anything is copied into the child.
    if (std::max({element.text.size(), element.attribute("name").size(),
                  element.attribute("font").size()}) > MAX_TEXT_SIZE) {
        throw ClipError(fmt::format("A text of a clip library's <{}> is too long", element.name));
    }
    Child child;
    if (element.name == "image") {
        child.content = &lookUp(_pictures, element.attribute("picture"), "earlier picture");
    } else if (element.name == "clip") {
        child.content = &lookUp(_symbols, element.attribute("symbol"), "earlier symbol");
    } else if (element.name == "text") {
        child.content = readTextBox(element);
    } else {
        throw ClipError(fmt::format("A symbol cannot hold <{}>", element.name));
    }
    child.name = element.attribute("name");
    child.position = {readNumber(element, "x", 0, -MAX_OFFSET, MAX_OFFSET),
                      readNumber(element, "y", 0, -MAX_OFFSET, MAX_OFFSET)};
    child.firstFrame = toInt(readNumber(element, "from", 1, 1, frames));
    // The lower bound is the child's own first frame, so the range cannot be empty. With 10 frames
    // and "from" 4, "to" must lie between 4 and 10, and is 10 when left out.
    child.lastFrame = toInt(readNumber(element, "to", frames, child.firstFrame, frames));
    return child;
}

// Children are added in file order. The recursion is bounded, because readSymbol() refused
// anything deeper than MAX_DEPTH.
Ref<MovieClip> ClipLibrary::build(const Symbol& symbol) {
    auto clip = make<MovieClip>(symbol.frames);
    for (const Child& child : symbol.children) {
        const Ref<DisplayObject> object = build(child);
        object->setName(child.name);
        object->setPosition(child.position);
        // Whoever uses the clip may hide a child that is on every frame, and it stays hidden.
        if (child.firstFrame == 1 && child.lastFrame == symbol.frames) {
            clip->addChild(object);
        } else {
            clip->addChildOnFrames(object, child.firstFrame, child.lastFrame);
        }
    }
    return clip;
}

Ref<DisplayObject> ClipLibrary::build(const Child& child) {
    if (const auto* picture = std::get_if<Picture*>(&child.content)) {
        return make<Bitmap>(pictureOf(**picture));
    }
    if (const auto* symbol = std::get_if<const Symbol*>(&child.content)) {
        return build(**symbol);
    }
    return makeField(std::get<TextBox>(child.content));
}

void ClipLibrary::prefetch() {
    constexpr std::size_t LARGE = 100'000;
    for (const auto& [id, picture] : _pictures) {
        try {
            // 100,000 characters of base64 are about 75,000 bytes. A picture that has already been
            // made has an empty text here and is passed over.
            if (picture->base64.size() > LARGE) {
                pictureOf(*picture)->decodeAhead();
            }
        } catch (const ClipError&) {
            // Reported when a symbol that shows the picture is made.
        }
    }
}

Ref<BitmapData> ClipLibrary::pictureOf(Picture& picture) {
    if (!picture.pixels) {
        // The exchange frees the encoded text, which is not needed beside the decoded bytes.
        const auto pixels =
            BitmapData::decodeWhenNeeded(decodeBase64(std::exchange(picture.base64, {})));
        const double size = pixels ? pixels->rect().width * pixels->rect().height : 0;
        // The limit covers all pictures made by this library together, not each one alone.
        if (!pixels || _pixelsGivenOut + size > MAX_PIXELS) {
            throw ClipError(fmt::format("The picture '{}' is damaged or too large", picture.id));
        }
        // Added only when a picture is first made, so it counts once however many bitmaps show it.
        _pixelsGivenOut += size;
        picture.pixels = pixels;
    }
    return picture.pixels;
}

} // namespace tavrenn
