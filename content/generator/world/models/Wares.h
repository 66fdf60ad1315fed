#pragma once

#include "world/render/Model.h"

#include <string_view>

namespace tavrenn::content {

/// Draws what the shop shows for a tab, or for a row that is no building: "Army", "GemPack3".
/// Packs and shields grow with the digit that ends their name. Throws for an unknown name.
void drawWare(const Pen& pen, std::string_view name);

} // namespace tavrenn::content
