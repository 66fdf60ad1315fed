#pragma once

#include "game/model/PlayerPet.h"
#include "game/view/iso/character/IsoHeroCharacter.h"

namespace tavrenn {

/// The player's own figure: a character of no troop's kind.
class GameIsoHero : public IsoHeroCharacter {
public:
    GameIsoHero() : IsoHeroCharacter(make<PlayerPet>()) {}
};

} // namespace tavrenn
