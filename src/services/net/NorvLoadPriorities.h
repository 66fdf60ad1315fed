#pragma once

/// Higher priorities load first.
namespace tavrenn::NorvLoadPriorities {

inline constexpr int IMMEDIATE_PRIORITY = 2147483647;
inline constexpr int CHARACTER_PRIORITY = 150;
inline constexpr int CAR_PRIORITY = 110;
inline constexpr int MAP_PRIORITY = 100;
/// What the service gives to an item whose priority is 0.
inline constexpr int NORMAL_PRIORITY = 40;
inline constexpr int BACKGROUND_MUSIC_PRIORITY = 20;
inline constexpr int PRECACHE_PRIORITY = 10;

} // namespace tavrenn::NorvLoadPriorities
