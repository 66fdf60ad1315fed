/*
 * Ties a tower on the map to its catalogue record, its name and the troops it can shoot at.
 */
#include "game/model/PlayerDefenceEntity.h"

#include "game/model/GameObjectManager.h"
#include "game/model/LocalIds.h"
#include "game/model/PlayerPet.h"

#include <algorithm>

namespace tavrenn {

PlayerDefenceEntity::PlayerDefenceEntity(bool isNew)
    : PlayerBuilding(BuildingType::Defence, nextLocalId<PlayerDefenceEntity>(), isNew) {}

const DefenceEntity& PlayerDefenceEntity::record() const {
    return orBlank(findRecord(GameObjectManager::getInstance().defenceEntitiesMap(), itemid()));
}

std::string_view PlayerDefenceEntity::itemid2DefenceName(std::string_view itemid) {
    // Ids are matched as whole strings: "240005" gives LavaMortar, while "240001" matches no pair
    // and falls through to Mortar.
    static constexpr std::pair<std::string_view, std::string_view> NAMES[]{
        {"240002", ARROW_TOWER}, {"240003", MASTER_WATCH_TOWER}, {"240004", GOD_GUN},
        {"240005", LAVA_MORTAR}, {"240006", LIGHTING_COIL},      {"240007", DEFENCE_6},
    };
    for (const auto& [id, name] : NAMES) {
        if (id == itemid) {
            return name;
        }
    }
    return MORTAR;
}

// The test goes by the record's `targetTypes`, so a tower whose record is blank has no types
// listed and can attack nothing.
bool PlayerDefenceEntity::canAttackTarget(const PlayerPet& troop) const {
    return std::ranges::count(record().targetTypes, troop.unitType()) > 0;
}

} // namespace tavrenn
