/*
 * Names the fixed texts used as event ids and labels, so that callers share one spelling. The
 * constants are inline, which lets many sources include them without duplicate definitions.
 * Renaming a constant affects only the code, while editing its text changes what is reported.
 */
#pragma once

/// The event ids and labels reported to analytics.
namespace tavrenn::EventActionDef {

inline constexpr char GAME_ACTION[] = "game_action";
inline constexpr char UI_CLICK[] = "ui_click";
inline constexpr char LOADING_START[] = "loading_start";
inline constexpr char LOGIN_SUCCESS[] = "login_success";
inline constexpr char TUTORIAL_UPDATE[] = "tutorial_update";
inline constexpr char QUEST_UPDATE[] = "quest_update";
inline constexpr char PVP[] = "pvp";
inline constexpr char PVE[] = "pve";
inline constexpr char HARVEST[] = "harvest";
inline constexpr char START_PRODUCE[] = "start_produce";
inline constexpr char CLEAN_GARBAGE[] = "clean_garbage";
inline constexpr char INDUSTRY_BUILDING_CLICK[] = "industry_building_click";
inline constexpr char BUY_ITEM[] = "buy_item";
inline constexpr char SEND_REQUEST[] = "send_request";
inline constexpr char SEND_FEED[] = "send_feed";
inline constexpr char SETTING_BTN_CLICK[] = "setting_btn_click";
inline constexpr char BUILD_BTN_CLICK[] = "build_btn_click";
inline constexpr char BAG_BTN_CLICK[] = "bag_btn_click";
// The text spells the word "handel", unlike the constant's name, and so do the three other ids of
// this group. Search reports for the text, not for the name.
inline constexpr char HANDLE_BTN_CLICK[] = "handel_btn_click";
inline constexpr char PVE_BTN_CLICK[] = "pve_btn_click";
inline constexpr char PVP_BTN_CLICK[] = "pvp_btn_click";
inline constexpr char CANCEL_BTN_CLICK[] = "cancel_btn_click";
inline constexpr char HANDLE_CANCEL_BTN_CLICK[] = "handel_cancel_btn_click";
inline constexpr char HANDLE_CLEAN_BTN_CLICK[] = "handel_clean_btn_click";
inline constexpr char HANDLE_MOVE_BTN_CLICK[] = "handel_move_btn_click";

// Read by position, so inserting an entry shifts the index of those after it.
inline constexpr const char* SHOP_MENU_BUTTON_ARR[] = {
    "shop_menu_newitem_click",  "shop_menu_house_click",     "shop_menu_military_click",
    "shop_menu_industry_click", "shop_menu_goverment_click", "shop_menu_pet_click",
    "shop_menu_props_click",    "shop_menu_skill_click",     "shop_menu_deco_click",
    "shop_menu_extend_click",
};

} // namespace tavrenn::EventActionDef
