#pragma once

#include "platform/core/Object.h"

namespace tavrenn {

class Sprite;
struct TroopCount;

/// A card with a troop's portrait and how many were sent, as large as a slot of the troop strip.
/// A kind that the catalogue lacks has no portrait.
Ref<Sprite> makeTroopCard(const TroopCount& troops);

} // namespace tavrenn
