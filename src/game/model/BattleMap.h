#pragma once

#include "game/model/Player.h"
#include "rules/BattleMapInfo.h"

namespace tavrenn {

/// The opponent of a campaign battle, built from a map's layout. Its town hall holds the loot.
struct BattleMap {
    explicit BattleMap(const rules::CampaignLayout& layout);

    int battlemapid;
    Ref<Player> battlePlayer;
};

} // namespace tavrenn
