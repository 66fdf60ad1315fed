/*
 * Names the stages of the launch as plain text constants. The text of each is identical to its own
 * name, so a label found in a log leads straight to the constant in the code. Keep the two equal
 * when adding or renaming a stage.
 */
#pragma once

/// The labels of the start-up stages. They go to the trace log only, never to analytics.
namespace tavrenn::NorvTackerManager {

inline constexpr char STARTUP_PRELOADER_LOADED[] = "STARTUP_PRELOADER_LOADED";
inline constexpr char STARTUP_CONFIG_LOADED[] = "STARTUP_CONFIG_LOADED";
inline constexpr char STARTUP_APP_TEXT_LOADED[] = "STARTUP_APP_TEXT_LOADED";
inline constexpr char STARTUP_GAME_PROPS_LOADED[] = "STARTUP_GAME_PROPS_LOADED";
inline constexpr char STARTUP_MAIN_MODULE_LOADED[] = "STARTUP_MAIN_MODULE_LOADED";
inline constexpr char STARTUP_INITIALIZE_STARTED[] = "STARTUP_INITIALIZE_STARTED";
inline constexpr char STARTUP_INITIALIZE_COMPLETED[] = "STARTUP_INITIALIZE_COMPLETED";
inline constexpr char STARTUP_LOGIN_STARTED[] = "STARTUP_LOGIN_STARTED";
inline constexpr char STARTUP_LOGIN_RESPONSE_RECEIVED[] = "STARTUP_LOGIN_RESPONSE_RECEIVED";
inline constexpr char STARTUP_LOGIN_DATA_INITIALIZED[] = "STARTUP_LOGIN_DATA_INITIALIZED";
inline constexpr char STARTUP_LOGIN_COMPLETED[] = "STARTUP_LOGIN_COMPLETED";
inline constexpr char STARTUP_MAP_COMPLETED[] = "STARTUP_MAP_COMPLETED";
inline constexpr char STARTUP_COMPLETED[] = "STARTUP_COMPLETED";
// This label and the two below lack the STARTUP_ prefix, so filtering a log by that prefix leaves
// them out.
inline constexpr char WAS_NEW_USER[] = "WAS_NEW_USER";
inline constexpr char PREV_LOAD_TIMESTAMP[] = "PREV_LOAD_TIMESTAMP";
inline constexpr char PREV_LOAD_STAGE[] = "PREV_LOAD_STAGE";

} // namespace tavrenn::NorvTackerManager
