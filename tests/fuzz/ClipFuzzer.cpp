// The clip reader: any bytes give a `ClipError`, or clips that can be made, played and drawn.

#include "fuzz/Fuzz.h"
#include "platform/clip/ClipLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/value/Xml.h"
#include "support/ScopeTest.h"

namespace tavrenn::test::fuzz {

// Builds a library from the input, then makes, plays and draws each top-level symbol by the name
// it has in the XML. A `ClipError` at any of these steps ends the input quietly, while any other
// exception gets out and is a finding.
std::vector<std::string> seeds() {
    return {R"(<clips>
      <picture id="p">iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAAD0lEQVQI12P8z8DAwMAAAAYIAQHDmmDF
        AAAAAElFTkSuQmCC</picture>
      <symbol name="a" frames="3"><image picture="p"/><image picture="p" from="2" to="2"/></symbol>
      <symbol name="b"><clip name="c" symbol="a" x="10" y="20"/><clip symbol="a"/></symbol>
    </clips>)",
            R"(<clips><symbol name="a">
      <text width="80" height="30" font="Sans" size="20" bold="true" color="#FF8000" leading="4"
            outline="#000000" align="center" wrap="true">Hi 名</text>
    </symbol></clips>)"};
}

void run(std::string_view input) {
    static Standalone<ScopeTest> scope;
    try {
        const auto library = ClipLibrary::parse(input);
        // The library does not list its symbols here, so the input is parsed again for their
        // names. If it were not XML after all, `value` would throw something other than a
        // `ClipError`.
        const Xml root = Xml::parse(input).value();
        for (const Xml* symbol : root.childrenNamed("symbol")) {
            const auto clip = library->instantiate(symbol->attribute("name"));
            clip->play();
            scope.step(2);
            // The jump goes to the last frame, which is 3 for the first seed's symbol "a".
            clip->gotoAndStop(clip->totalFrames());
            make<BitmapData>(32, 32)->draw(*clip);
        }
    } catch (const ClipError&) {
        // Refusing is the right answer to most inputs.
    }
}

} // namespace tavrenn::test::fuzz
