#pragma once

#include "platform/clip/MovieClip.h"

#include <map>

namespace tavrenn {

class BitmapData;
struct Xml;

/// Named symbols from which clips are made. A library is one XML file of plain data, so loading
/// one never runs code or opens another file:
///
///     <clips>
///       <picture id="face">a PNG file in base 64</picture>
///       <symbol name="Button" frames="4">
///         <image picture="face" from="1" to="3"/>
///         <text name="caption" y="16" width="200" height="36" font="Sans" size="26" bold="true"
///               color="#FFFFFF" outline="#000000" align="center" wrap="true" leading="4">OK</text>
///       </symbol>
///       <symbol name="Window">
///         <clip name="ok" symbol="Button" x="40" y="300"/>
///       </symbol>
///     </clips>
///
/// Every child may have a `name`, a position, and a range of frames outside which it is hidden.
/// A symbol uses only what stands before it in the file, which rules out cycles.
class ClipLibrary : public Object {
public:
    static constexpr std::size_t MAX_FILE_SIZE = 32 << 20;
    /// How deep clips may nest, and how many display objects one symbol may come to.
    static constexpr int MAX_DEPTH = 16;
    static constexpr int MAX_OBJECTS = 10'000;
    /// How many pixels all of the pictures that a library has given out may have together.
    static constexpr double MAX_PIXELS = 64 << 20;

    /// Throws `ClipError`, saying what is wrong, unless the bytes are a library within the limits.
    static Ref<ClipLibrary> parse(std::string_view bytes);

    ClipLibrary();
    ~ClipLibrary() override;

    bool hasSymbol(std::string_view name) const;

    /// Starts decoding the largest pictures in the background, so that no frame waits for them.
    /// One that cannot be decoded is left for `instantiate` to report.
    void prefetch();

    /// A new clip, which does not depend on the library staying alive. Pictures are decoded when
    /// they are first drawn and then shared. Throws `ClipError` for an unknown symbol, or for a
    /// picture that is no PNG or is too large; one that is damaged inside is logged and left blank.
    Ref<MovieClip> instantiate(std::string_view name);

private:
    struct Picture;
    struct Symbol;
    struct Child;

    void readPicture(const Xml& element);
    void readSymbol(const Xml& element);
    Child readChild(const Xml& element, int frames);

    Ref<MovieClip> build(const Symbol& symbol);
    Ref<DisplayObject> build(const Child& child);
    Ref<BitmapData> pictureOf(Picture& picture);

    std::map<std::string, std::unique_ptr<Picture>, std::less<>> _pictures;
    std::map<std::string, std::unique_ptr<Symbol>, std::less<>> _symbols;
    double _pixelsGivenOut = 0;
};

} // namespace tavrenn
