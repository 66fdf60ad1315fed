#pragma once

#include "platform/value/Xml.h"

/// The built-in layout that every map is built on.
namespace tavrenn::InitialGameArea {

/// The `Map` element, with the grid's size and the camera's start.
const Xml& xml();

} // namespace tavrenn::InitialGameArea
