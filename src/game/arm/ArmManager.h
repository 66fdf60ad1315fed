#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/arm/IArm.h"
#include "platform/core/Scope.h"

#include <map>
#include <string>
#include <vector>

namespace tavrenn {

class IsoBuilding;
class IsoHeroCharacter;
class Weapon;

/// Makes the weapons and pools them, so that there are only as many as shots in flight at once.
///
///     ArmManager::getArm(record.firetype).fire(from, *this, target, damage);
class ArmManager {
public:
    /// The keys of the kinds. Any other key gives a bullet.
    static constexpr std::string_view bullet = "bullet";
    static constexpr std::string_view arrow = "arrow";
    static constexpr std::string_view bomb = "bomb";
    static constexpr std::string_view sword = "sword";
    static constexpr std::string_view groundbomb = "groundbomb";
    static constexpr std::string_view airbomb = "airbomb";
    static constexpr std::string_view airbullet = "airbullet";
    static constexpr std::string_view thunder = "thunder";
    static constexpr std::string_view curewave = "curewave";

    explicit ArmManager(SingleKey) {}

    /// The oldest weapon of the key that is not busy, or else a new one.
    static IArm& getArm(std::string_view key);
    static Ref<Weapon> getNewArm(std::string_view key);

    /// Ends every shot without its blow, for when the map goes.
    static void recallShots();

    /// The buildings and then the walls that a square blast reaches, `radius` cells to each side of
    /// `centre`, latest placed first. Only a building's core counts, not the yard around it.
    static std::vector<Ref<IsoBuilding>> getSplashTargetBuildings(GridPoint centre, int radius = 1);
    /// The troops on that square, latest first.
    static std::vector<Ref<IsoHeroCharacter>> getSplashTargetHeros(GridPoint centre,
                                                                   int radius = 1);

private:
    std::map<std::string, std::vector<Ref<Weapon>>, std::less<>> _pools;
};

} // namespace tavrenn
