/*
 * Gives one constant to each action keyword, so that the code which reports an action and the
 * quest that waits for it use the same text. `BaseTask` compares a report with its task by this
 * text, and also picks its counting rule by it: some actions add the count, some replace the
 * progress, and battles go up by one. A new keyword that is not named in those rules simply adds
 * its count.
 */
#pragma once

/// What a quest's task can count. The keywords stand in the quest file and in analytics labels, and
/// are compared exactly.
namespace tavrenn::TaskActions {

inline constexpr char FINISH_BUILDING[] = "FinishBuilding";
inline constexpr char FRUITS_PLANTING[] = "FruitsPlanting";
inline constexpr char GEM_POND_PRODUCE[] = "GemPondProduce";
inline constexpr char PET_TRAINING[] = "PetTraining";
inline constexpr char RESOURCE_BUILDING_PRODUCING[] = "ResourceBuildingProducing";
inline constexpr char FRUITS_COLLECTION[] = "FruitsCollection";
inline constexpr char RESOURCE_COLLECTION[] = "ResourceCollection";
inline constexpr char HOUSE_COLLECTION[] = "HouseCollection";
inline constexpr char PLACE_DECORATION[] = "PlaceDecoration";
// The count reported with this is a total, so it replaces the progress instead of adding to it.
inline constexpr char ADD_BUILDING[] = "AddBuilding";
inline constexpr char EXPANSION[] = "Expansion";
inline constexpr char RESOURCE_SALE[] = "ResourceSale";
inline constexpr char RESOURCE_BUY[] = "ResourceBuy";
inline constexpr char DEAL_DAMAGE[] = "DealDamage";
inline constexpr char SOLDIER_PARTICIPATE_BATTLE[] = "SoldierParticipateBattle";
inline constexpr char GOT_RESOURCE[] = "GotResource";
inline constexpr char VISIT_NEIGHBOR[] = "VisitNeighbor";
inline constexpr char SPEED_UP_NEIGHBOR[] = "SpeedUpNeighbor";
inline constexpr char NEIGHBOR_RESOURCE_QUANTITY_COLLECTION[] =
    "NeighborResourceQuantityCollection";
inline constexpr char NEIGHBOR_BUILDING_COLLECTION[] = "NeighborBuildingCollection";
inline constexpr char NEIGHBOR_RESOURCE_COLLECTION[] = "NeighborResourceCollection";
inline constexpr char INVITE_FRIEND[] = "InviteFriend";
// The spelling is part of the value. Correcting the text here alone would stop it from matching
// quest entries that still carry the old form.
inline constexpr char OWN_FRINED[] = "OwnFrined";
// The three window keywords contain an underscore, which the constant's name does not reveal.
inline constexpr char WINDOW_CONTROL_ZOOM_IN[] = "WindowControl_ZoomIn";
inline constexpr char WINDOW_CONTROL_ZOOM_OUT[] = "WindowControl_ZoomOut";
inline constexpr char WINDOW_CONTROL_FULL_SCREEN[] = "WindowControl_FullScreen";
// The "h" of "heart" is small in this text and the next, although the constants' names split the
// words there.
inline constexpr char RED_HEART_COLLECTION[] = "RedheartCollection";
inline constexpr char BLACK_HEART_COLLECTION[] = "BlackheartCollection";
// The only keyword here that starts with a small letter.
inline constexpr char CLEAN[] = "clean";
inline constexpr char OPEN_BUILDING_DEFEND_FUNCTION[] = "OpenBuildingDefendFunction";
// Together with `COMPLETE_MAP_BATTLE` and `REPLAY_BATTLE` this forms the battle group of
// `BaseTask`: a report adds one whatever its count, and is stored only when it is sent at once.
inline constexpr char COMPLETE_BATTLE[] = "CompleteBattle";
inline constexpr char COMPLETE_MAP_BATTLE[] = "CompleteMapBattle";
// Treated as asynchronous, like `UP_RANKING` and `WIN_RANKING_BATTLE`, yet counted by the ordinary
// adding rule and not as a battle.
inline constexpr char WIN_PVP[] = "WinPVP";
inline constexpr char PLACE_BUILDING[] = "PlaceBuilding";
inline constexpr char INVADE_HARVEST[] = "InvadeHarvest";
inline constexpr char OWN_ITEM_NUM[] = "OwnItemNum";
inline constexpr char REPLAY_BATTLE[] = "ReplayBattle";
inline constexpr char UP_RANKING[] = "UpRanking";
// Despite its name this is outside the battle group, so it adds the reported count.
inline constexpr char WIN_RAID_BATTLE[] = "WinRaidBattle";
inline constexpr char GET_PET_FROM_RAID_BATTLE[] = "GetPetFromRaidBattle";
inline constexpr char USE_UPGRADED_PET[] = "UseUpgradedPet";
inline constexpr char WIN_RANKING_BATTLE[] = "WinRankingBattle";
inline constexpr char HAVEST_BUILDING_COIN[] = "HavestBuildingCoin";
inline constexpr char SAVE_FRIEND_FARM[] = "SaveFriendFarm";
inline constexpr char HAVEST_ANY_GOVERMENT_BUILDING[] = "HavestAnyGovermentBuilding";
inline constexpr char HAVEST_BUILDING_PRODUCT[] = "HavestBuildingProduct";
inline constexpr char EXCHANGE_ITEM[] = "ExchangeItem";
inline constexpr char EXCHANGE_SOLDIER[] = "ExchangeSoldier";
inline constexpr char WIN_ONE_KINDOM[] = "WinOneKindom";
inline constexpr char UPGRADE_BUILDING[] = "UpgradeBuilding";
inline constexpr char DELETE_LOCK_TIME[] = "DeleteLockTime";
inline constexpr char SHENG_JI_ZHENG_XING[] = "ShengJiZhengXing";
inline constexpr char SHI_YONG_ZHENG_XING[] = "ShiYongZhengXing";
inline constexpr char YAN_JIU_KE_JI[] = "YanJiuKeJi";
inline constexpr char FAN_ZHI_SHI_BING[] = "FanZhiShiBing";
inline constexpr char TIAN_JIA_ZHUAN_BEI[] = "TianJiaZhuanBei";
inline constexpr char QIANG_HUA_ZHUAN_BEI[] = "QiangHuaZhuanBei";
inline constexpr char QI_YONG_XING_ZHENG_XING[] = "QiYongXingZhengXing";
inline constexpr char GET_VCOIN[] = "GetVCoin";
// Reports a total, as `ADD_BUILDING` does.
inline constexpr char USERSOMESOLDIERTOBATTLE[] = "UseSomeSoldierToBattle";
// Also a total. The next keyword begins with the same text but is a separate action, and its
// counts are added up.
inline constexpr char YONGYOUSHIBINGSHULIANG[] = "YongYouShiBingShuLiang";
inline constexpr char YONG_YOU_SHI_BING_SHU_LIANG_LEIXING[] = "YongYouShiBingShuLiangLeixing";
// Reports of this leave the progress as it stands, so only a payment or newly set progress moves
// such a task.
inline constexpr char ADDBUILDINGLVEL[] = "AddBuildingLevel";
inline constexpr char COMPOSE_EQUIPMENT[] = "ComposeEquipment";
inline constexpr char SELECT_TECH[] = "SelectTech";
inline constexpr char UPGRADE_TECH[] = "UpgradeTech";
inline constexpr char RACE_HORSE[] = "RaceHorse";

// The entries are pointers, so compare them as string views: `==` between two pointers would
// compare addresses, not text.
inline constexpr const char* AUTOCOMPLETEACTIONS[] = {
    ADD_BUILDING,
    OPEN_BUILDING_DEFEND_FUNCTION,
    COMPLETE_BATTLE,
    COMPLETE_MAP_BATTLE,
};

} // namespace tavrenn::TaskActions
