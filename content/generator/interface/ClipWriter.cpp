/*
 * Builds an XML document of pictures and symbols and writes it to a file. Pictures are embedded as
 * base64 PNG under a generated id, and symbols refer to them by that id and to other symbols by
 * name. `Symbol` and `Placement` are light handles on nodes of the writer's document, so changes
 * through them go straight into it, and they are of use only while the writer lives.
 */
#include "interface/ClipWriter.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <glib.h>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tavrenn::content {
namespace {

constexpr const char* TEXT_FONT = "League Spartan,WenQuanYi Micro Hei";

// Takes a copy because `Canvas` needs an image it may change.
std::string base64Png(Image image) {
    std::vector<unsigned char> png;
    // Cairo hands over the PNG in pieces, and this appends each to the vector behind `target`. It
    // captures nothing, so that it can serve as a C callback.
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        auto& buffer = *static_cast<std::vector<unsigned char>*>(target);
        buffer.insert(buffer.end(), bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    const Canvas canvas(image);
    if (cairo_surface_write_to_png_stream(cairo_get_target(canvas), append, &png) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("Cannot encode a picture");
    }
    gchar* encoded = g_base64_encode(png.data(), png.size());
    std::string text = encoded;
    // GLib allocated the text, so it is freed with `g_free` once the string has its copy.
    g_free(encoded);
    return text;
}

// Alpha is dropped. `INK`, made from 0x2B1D2E, comes out as `#2B1D2E` again.
std::string hex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", std::lround(color.r * 255),
                       std::lround(color.g * 255), std::lround(color.b * 255));
}

} // namespace

// Appends the attributes without looking for earlier ones, so call it once for a placement.
void Placement::onFrames(int first, int last) {
    _node.append_attribute("from") = first;
    _node.append_attribute("to") = last;
}

// Children stand in the document in the order of the calls.
pugi::xml_node Symbol::addChild(const char* kind, int x, int y) {
    pugi::xml_node child = _node.append_child(kind);
    child.append_attribute("x") = x;
    child.append_attribute("y") = y;
    return child;
}

Placement Symbol::add(const Picture& picture, int x, int y) {
    pugi::xml_node child = addChild("image", x, y);
    child.append_attribute("picture") = picture.id.c_str();
    return Placement(child);
}

// Stores the symbol's name, not its content, so children added to `symbol` afterwards count here
// too.
Placement Symbol::add(const std::string& name, const Symbol& symbol, int x, int y) {
    pugi::xml_node child = addChild("clip", x, y);
    child.prepend_attribute("name") = name.c_str();
    child.append_attribute("symbol") = symbol._node.attribute("name").value();
    return Placement(child);
}

void Symbol::addText(const std::string& name, PixelRect box, const TextStyle& style) {
    pugi::xml_node child = addChild("text", box.x, box.y);
    child.prepend_attribute("name") = name.c_str();
    child.append_attribute("width") = box.width;
    // A line with Chinese in it is taller than a Latin one, and must not be cut off.
    child.append_attribute("height") = std::max(box.height, style.size * 6 / 5 + 5);
    child.append_attribute("font") = TEXT_FONT;
    child.append_attribute("bold") = true;
    child.append_attribute("size") = style.size;
    child.append_attribute("color") = hex(style.color).c_str();
    child.append_attribute("align") = style.align;
    child.append_attribute("wrap") = style.wraps;
    child.append_attribute("leading") = style.wraps ? 6 : 0;
    if (style.outlined) {
        child.append_attribute("outline") = hex(palette::INK).c_str();
    }
}

// Members are initialised in the order of their declaration, so `_document` must be declared
// before `_root`.
ClipWriter::ClipWriter() : _root(_document.append_child("clips")) {}

// Every call embeds the image anew, even one seen before, so keep the returned `Picture` and place
// it repeatedly. The ids count up from `p1`, but as each goes to the front, the newest stands
// first in the document.
Picture ClipWriter::picture(const Image& image) {
    Picture picture{"p" + std::to_string(++_pictureCount), image.width(), image.height()};
    // A picture must stand before the symbols that use it, which may have been started already.
    pugi::xml_node node = _root.prepend_child("picture");
    node.append_attribute("id") = picture.id.c_str();
    node.text() = base64Png(image).c_str();
    return picture;
}

// Appended at the end, so symbols keep the order in which they were started, after all the
// pictures.
Symbol ClipWriter::symbol(const std::string& name, int frames) {
    pugi::xml_node node = _root.append_child("symbol");
    node.append_attribute("name") = name.c_str();
    node.append_attribute("frames") = frames;
    return Symbol(node);
}

Symbol ClipWriter::still(const std::string& name, const Image& image) {
    const Picture content = picture(image);
    Symbol result = symbol(name);
    result.add(content);
    return result;
}

void ClipWriter::save(const std::string& path) const {
    std::ostringstream text;
    _document.save(text, "  ");
    // The text is complete in memory before the file is opened; `saveText` makes the folder and
    // throws if writing fails.
    saveText(path, text.str());
}

} // namespace tavrenn::content
