/*
 * Names the sound effects by string constants, so that the code that plays a sound and the table
 * behind getSoundFxLookup() share one spelling. A constant's name and its value can differ in case
 * or underscores, and it is the value that goes into the lookup. The constants are char arrays, so
 * == between two of them compares addresses: compare them as std::string_view instead.
 */
#pragma once

#include "services/sound/SoundEffect.h"

#include <vector>

/// The ids of the game's sound effects, for `NorvSoundManager::playSoundFX`.
namespace tavrenn::GameSoundMap {

// Troops attacking, dying and being deployed.
inline constexpr char Attack_Angel[] = "Attack_Angel";
inline constexpr char Attack_Archer[] = "Attack_Archer";
inline constexpr char Attack_Dragon[] = "Attack_Dragon";
// Attack and death say ExplorSoldier, but deployment says ExplosiveSoldier, so joining a prefix to
// one common name does not give all three ids.
inline constexpr char Attack_ExplorSoldier[] = "Attack_ExplorSoldier";
inline constexpr char Attack_FlySoldier[] = "Attack_FlySoldier";
inline constexpr char Attack_Giant[] = "Attack_Giant";
inline constexpr char Attack_Infantry[] = "Attack_Infantry";
inline constexpr char Attack_Mage[] = "Attack_Mage";
inline constexpr char Attack_SoulSoldier[] = "Attack_SoulSoldier";
inline constexpr char Attack_Thief[] = "Attack_Thief";
inline constexpr char Die_Angel[] = "Die_Angel";
inline constexpr char Die_Archer[] = "Die_Archer";
inline constexpr char Die_Dragon[] = "Die_Dragon";
inline constexpr char Die_ExplorSoldier[] = "Die_ExplorSoldier";
inline constexpr char Die_FlySoldier[] = "Die_FlySoldier";
inline constexpr char Die_Giant[] = "Die_Giant";
inline constexpr char Die_Infantry[] = "Die_Infantry";
inline constexpr char Die_Mage[] = "Die_Mage";
inline constexpr char Die_SoulSoldier[] = "Die_SoulSoldier";
inline constexpr char Die_Thief[] = "Die_Thief";
inline constexpr char Set_Angel[] = "Set_Angel";
inline constexpr char Set_Archer[] = "Set_Archer";
inline constexpr char Set_Dragon[] = "Set_Dragon";
inline constexpr char Set_ExplosiveSoldier[] = "Set_ExplosiveSoldier";
inline constexpr char Set_FlySoldier[] = "Set_FlySoldier";
inline constexpr char Set_Giant[] = "Set_Giant";
inline constexpr char Set_Infantry[] = "Set_Infantry";
inline constexpr char Set_Mage[] = "Set_Mage";
// This spelling is also in the value and in the file name, while attack and death have
// SoulSoldier. "Set_" joined to "SoulSoldier" matches no row.
inline constexpr char Set_SoulSoider[] = "Set_SoulSoider";
inline constexpr char Set_Thief[] = "Set_Thief";

// Towers firing.
inline constexpr char Attack_ArrowTower[] = "Attack_ArrowTower";
inline constexpr char Attack_MagicTower[] = "Attack_MagicTower";
inline constexpr char Attack_Turret[] = "Attack_Turret";

// Taps on the map.
inline constexpr char Click_Wall[] = "Click_Wall";
inline constexpr char Click_Town[] = "Click_Town";
inline constexpr char Click_ArrowTown[] = "Click_ArrowTown";
inline constexpr char Click_Camp[] = "Click_Camp";
inline constexpr char Click_NormalBuilding[] = "Click_NormalBuilding";
inline constexpr char Click_Quarts[] = "Click_Quarts";
inline constexpr char Click_Treasury[] = "Click_Treasury";
inline constexpr char Click_Turret[] = "Click_Turret";
// The file has no Click in its name: sound/MagicHouse.wav. The same goes for Click_MagicOre.
inline constexpr char Click_MagicHouse[] = "Click_MagicHouse";
inline constexpr char Click_MagicOre[] = "Click_MagicOre";
inline constexpr char CLICK_TREE[] = "CLICK_TREE";

// Everything else.
inline constexpr char BUTTON_CLICK[] = "BUTTON_CLICK";
inline constexpr char LEVEL_UP[] = "LEVEL_UP";
// The value ends in lower case, unlike the constant's name, so an id put together at run time must
// end in "coin". The oil id follows the same pattern.
inline constexpr char LOOT_PICKUP_COIN[] = "LOOT_PICKUP_coin";
inline constexpr char LOOT_PICKUP_OIL[] = "LOOT_PICKUP_oil";
inline constexpr char DEATH1[] = "DEATH1";
inline constexpr char DEATH2[] = "DEATH2";
// The value starts with a capital and the file, buildingCrash.wav, does not, which matters where
// file names are case-sensitive.
inline constexpr char BuildingCrashKey[] = "BuildingCrash";
inline constexpr char FireArrowKey[] = "FireArrow";
inline constexpr char FireBulletKey[] = "FireBullet";
inline constexpr char BattleStartKey[] = "BattleStart";
inline constexpr char HeroProducedKey[] = "HeroProduced";
inline constexpr char MoveObjectKey[] = "MoveObject";
// The value has no underscore, unlike the troop ids above. The table gives it the mage's attack
// sound instead of a file of its own.
inline constexpr char Ballon_Attack[] = "BallonAttack";
inline constexpr char Ballon_Death[] = "BallonDeath";
inline constexpr char Wallsvandals_Attack[] = "WallsvandalsAttack";
inline constexpr char Wallsvandals_Death[] = "WallsvandalsDeath";
inline constexpr char Popup_Sound[] = "Popup_Sound";
inline constexpr char Place_Building[] = "Place_Building";

// These have no sound: playing one is silent.
inline constexpr char POPUP_CLOSE[] = "POPUP_CLOSE";
inline constexpr char COLLECTION_COMPLETE[] = "COLLECTION_COMPLETE";
inline constexpr char GOAL_COMPLETE[] = "GOAL_COMPLETE";
inline constexpr char GOAL_PROGRESS[] = "GOAL_PROGRESS";
inline constexpr char GROUND_CLICK[] = "GROUND_CLICK";
inline constexpr char JOB_FAIL[] = "JOB_FAIL";
// The one id in this group whose value is not the constant's own name.
inline constexpr char TASK_SUCCESS[] = "TaskSuccess";
// The bare id has no row in the table, whereas LOOT_PICKUP_COIN and LOOT_PICKUP_OIL have one each.
inline constexpr char LOOT_PICKUP[] = "LOOT_PICKUP";
inline constexpr char LOOT_SPAWNED[] = "LOOT_SPAWNED";
inline constexpr char STORE_BUY[] = "STORE_BUY";
inline constexpr char TAB_CLICK[] = "TAB_CLICK";
inline constexpr char VISIT_REWARD[] = "VISIT_REWARD";

/// Every id that has a sound, for `NorvSoundManager::initialize`.
std::vector<SoundEffect> getSoundFxLookup();

} // namespace tavrenn::GameSoundMap
