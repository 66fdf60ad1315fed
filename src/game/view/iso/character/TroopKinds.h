#pragma once

#include "game/view/iso/character/IsoHeroCharacter.h"

namespace tavrenn {

/// The plain troop, drawn from the sprite sheet of its kind.
class IsoSpriteSheetHeroCharacter : public IsoHeroCharacter {
public:
    explicit IsoSpriteSheetHeroCharacter(Ref<PlayerPet> playerPet)
        : IsoHeroCharacter(std::move(playerPet)) {}

    /// Read at the start of every step, so that a replay's speed applies from the next one.
    double speed() const override;

    /// The army camp to which a troop at home belongs.
    int targetCampDataid() const { return _targetCampDataid; }
    void setTargetCampDataid(int dataid) { _targetCampDataid = dataid; }

protected:
    void init() override;

private:
    int _targetCampDataid = 0;
};

/// The healer, whose targets are hurt troops. It chooses its own cells even in a replay.
class IsoSpriteSheetAngelCharacter : public IsoSpriteSheetHeroCharacter {
public:
    using IsoSpriteSheetHeroCharacter::IsoSpriteSheetHeroCharacter;

    void dealCommand() override;

protected:
    void onAttackedTargetCuredFull();
};

class IsoSpriteSheetBallonCharacter : public IsoSpriteSheetHeroCharacter {
public:
    using IsoSpriteSheetHeroCharacter::IsoSpriteSheetHeroCharacter;
};

/// A troop of the class that goes with the record's kind.
Ref<IsoSpriteSheetHeroCharacter> makeTroop(const Ref<PlayerPet>& playerPet);

} // namespace tavrenn
