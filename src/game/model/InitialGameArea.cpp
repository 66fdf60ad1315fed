#include "game/model/InitialGameArea.h"

namespace tavrenn::InitialGameArea {

const Xml& xml() {
    static const Xml LAYOUT = Xml::parse(R"(
        <Map title="ZUL" width="32" height="32">
            <Camera x="0" y="0" zoom="0.7"/>
        </Map>)")
                                  .value();
    return LAYOUT;
}

} // namespace tavrenn::InitialGameArea
