/*
 * Pairs sound effect ids with the base names of their WAV files and turns the table into the list
 * that the sound manager is set up with. The ids are declared in the header, and the table points
 * at them instead of repeating their text. A new effect needs an id there and a row here; an id
 * without a row, like the header's last group, stays out of the list.
 */
#include "game/util/sound/GameSoundMap.h"

namespace tavrenn::GameSoundMap {
namespace {

// Both members point at text that lives as long as the program, which lets the table be constexpr.
struct Row {
    const char* id;
    // The file's name without folder or extension. It may differ from the id, and rows may share a
    // file: Attack_Mage and Ballon_Attack both name AttackMage.
    const char* sound;
};

constexpr Row SOUNDS[] = {
    {Attack_Angel, "AttackAngel"},
    {Attack_Archer, "AttackArcher"},
    {Attack_Dragon, "AttackDragon"},
    {Attack_ExplorSoldier, "AttackExplorSoldier"},
    {Attack_FlySoldier, "AttackFlySoldier"},
    {Attack_Giant, "AttackGiant"},
    {Attack_Infantry, "AttackInfantry"},
    {Attack_Mage, "AttackMage"},
    {Attack_SoulSoldier, "AttackSoulSoldier"},
    {Attack_Thief, "AttackThief"},
    {Die_Angel, "DieAngel"},
    {Die_Archer, "DieArcher"},
    {Die_Dragon, "DieDragon"},
    {Die_ExplorSoldier, "DieExplorSoldier"},
    {Die_FlySoldier, "DieFlySoldier"},
    {Die_Giant, "DieGiant"},
    {Die_Infantry, "DieInfantry"},
    {Die_Mage, "DieMage"},
    {Die_SoulSoldier, "DieSoulSoldier"},
    {Die_Thief, "DieThief"},
    {Set_Angel, "SetAngel"},
    {Set_Archer, "SetArcher"},
    {Set_Dragon, "SetDragon"},
    {Set_ExplosiveSoldier, "SetExplosiveSoldier"},
    {Set_FlySoldier, "SetFlySoldier"},
    {Set_Giant, "SetGiant"},
    {Set_Infantry, "SetInfantry"},
    {Set_Mage, "SetMage"},
    {Set_SoulSoider, "SetSoulSoider"},
    {Set_Thief, "SetThief"},
    {Attack_ArrowTower, "AttackArrowTower"},
    {Attack_MagicTower, "AttackMagicTower"},
    {Attack_Turret, "AttackTurret"},
    {Click_Wall, "ClickWall"},
    {Click_Town, "ClickTown"},
    {Click_ArrowTown, "ClickArrowTown"},
    {Click_Camp, "ClickCamp"},
    {Click_NormalBuilding, "ClickNormalBuilding"},
    {Click_Quarts, "ClickQuarts"},
    {Click_Treasury, "ClickTreasury"},
    {Click_Turret, "ClickTurret"},
    {Click_MagicHouse, "MagicHouse"},
    {Click_MagicOre, "MagicOre"},
    {CLICK_TREE, "ClickTree"},
    {BUTTON_CLICK, "ButtonClick"},
    {LEVEL_UP, "LevelUp"},
    {LOOT_PICKUP_COIN, "HarvestCoin"},
    {LOOT_PICKUP_OIL, "HarvestOil"},
    {DEATH1, "death1"},
    {DEATH2, "death2"},
    {BuildingCrashKey, "buildingCrash"},
    {FireArrowKey, "FireArrow"},
    {FireBulletKey, "FireBullet"},
    {BattleStartKey, "BattleStart"},
    {HeroProducedKey, "HeroProduced"},
    {MoveObjectKey, "MoveObject"},
    {Ballon_Attack, "AttackMage"},
    {Ballon_Death, "BalloonDeath"},
    {Wallsvandals_Attack, "WallsvandalsAttack"},
    {Wallsvandals_Death, "WallsvandalsDeath"},
    {Popup_Sound, "PopupSound"},
    {Place_Building, "PlaceBuilding"},
};

} // namespace

// Builds a new list at each call, in the table's order. LOOT_PICKUP_COIN, for example, yields the
// id "LOOT_PICKUP_coin" with the path "sound/HarvestCoin.wav".
std::vector<SoundEffect> getSoundFxLookup() {
    std::vector<SoundEffect> effects;
    for (const auto& [id, sound] : SOUNDS) {
        effects.push_back({id, std::string("sound/") + sound + ".wav"});
    }
    return effects;
}

} // namespace tavrenn::GameSoundMap
