/*
 * Parses a built-in 32 by 32 map layout on the first call and returns that same element
 * afterwards.
 */
#include "game/model/InitialGameArea.h"

namespace tavrenn::InitialGameArea {

const Xml& xml() {
    constexpr char TEXT[] = R"(
        <Map title="ZUL" width="32" height="32">
            <Camera x="0" y="0" zoom="0.7"/>
        </Map>)";
    static const Xml LAYOUT = Xml::parse(TEXT).value();
    return LAYOUT;
}

} // namespace tavrenn::InitialGameArea
