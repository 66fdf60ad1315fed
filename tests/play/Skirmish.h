#pragma once

#include "game/view/iso/character/IsoHeroCharacter.h"
#include "play/Play.h"
#include "rules/BattleMapInfo.h"

namespace tavrenn::test {

/// Battles without the troop strip: any troop can be put on any cell of any base.
class Skirmish : public Play {
public:
    using enum HeroType;
    /// How many of each kind, in the order in which they drop.
    using Army = std::vector<std::pair<HeroType, int>>;

    static std::string itemOf(HeroType kind);

    /// Scouts a campaign map, or the fullest base that a player can have, with the army in reserve.
    void scout(int mapNumber, const Army& army);
    void scoutTopLevelBase(const Army& army);
    /// Scouts a base made for the test.
    void scout(const rules::CampaignLayout& layout);
    /// Has the gateway know the army, so that it accepts the battle's report.
    void enlist(const Army& army);

    /// Drops a troop as a tap would, but on any cell.
    static Ref<IsoHeroCharacter> drop(HeroType kind, GridPoint cell);
    /// Drops the army on the open ground to one side of the base, spread along its front.
    void attackWith(const Army& army);

    /// The building or wall whose origin is on that cell.
    static IsoBuilding& at(GridPoint cell);
    static int damageOf(const IBattleEntity& victim) {
        return victim.maxHealth() - victim.health();
    }
};

} // namespace tavrenn::test
