#pragma once

#include "gateway/Account.h"

#include <cstdint>

namespace tavrenn::gateway {

class Catalogue;

/// What a new account finds on its map.
Base startingBase(const Catalogue& catalogue);

/// A walled base such as a player of that town-hall level might have built. The same seed gives
/// the same base.
Base generateBase(const Catalogue& catalogue, int hallLevel, std::uint32_t seed);

/// The fullest base that the rules allow: every building and wall, all at their highest level.
Base topLevelBase(const Catalogue& catalogue);

} // namespace tavrenn::gateway
