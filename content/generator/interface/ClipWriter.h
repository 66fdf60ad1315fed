#pragma once

#include "common/Image.h"

#include <pugixml.hpp>
#include <string>

namespace tavrenn::content {

/// A picture that a library holds, to be placed in its symbols any number of times.
struct Picture {
    std::string id;
    int width = 0;
    int height = 0;
};

struct TextStyle {
    int size = 24;
    Color color = palette::WHITE;
    const char* align = "center";
    /// An ink outline keeps light text readable on any ground.
    bool outlined = true;
    bool wraps = false;
};

/// A child of a symbol.
class Placement {
public:
    explicit Placement(pugi::xml_node node) : _node(node) {}

    /// Shows the child on these frames only.
    void onFrames(int first, int last);

private:
    pugi::xml_node _node;
};

/// A symbol under construction. Children are added from the bottom up.
class Symbol {
public:
    explicit Symbol(pugi::xml_node node) : _node(node) {}

    Placement add(const Picture& picture, int x = 0, int y = 0);
    Placement add(const std::string& name, const Symbol& symbol, int x = 0, int y = 0);
    void addText(const std::string& name, PixelRect box, const TextStyle& style);

private:
    pugi::xml_node addChild(const char* kind, int x, int y);

    pugi::xml_node _node;
};

/// Writes a clip library, in the format that `platform/clip/ClipLibrary.h` describes.
class ClipWriter {
public:
    ClipWriter();

    Picture picture(const Image& image);
    /// Starts a symbol. It may hold only symbols that were started before it.
    Symbol symbol(const std::string& name, int frames = 1);
    /// A symbol that is just a picture.
    Symbol still(const std::string& name, const Image& image);

    void save(const std::string& path) const;

private:
    pugi::xml_document _document;
    pugi::xml_node _root;
    int _pictureCount = 0;
};

} // namespace tavrenn::content
