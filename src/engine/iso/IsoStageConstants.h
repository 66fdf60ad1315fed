#pragma once

namespace tavrenn {

/// The sizes that the whole engine shares.
struct IsoStageConstants {
    IsoStageConstants() = delete;

    /// Iso pixels per grid cell.
    static constexpr double TILE_SIZE = 32;
    /// The iso size of a cell when an iso point is turned into a cell.
    static constexpr double ISO_TILE_SIZE = 32;
    /// The width of a cell's diamond on screen.
    static constexpr double TILE_SCREEN_WIDTH = 64;
    /// The height that pictures and the depth key take for a cell's diamond. The projection itself
    /// gives 44.8, but the art is aligned to 44.
    static constexpr double TILE_SCREEN_HEIGHT = 44;
    static constexpr double WORLD_SCREEN_WIDTH = 1024;
    static constexpr double WORLD_SCREEN_HEIGHT = 768;
};

/// The layers of the iso stage. The shown ones come first, from the bottom up.
enum class IsoLayer {
    FLOOR_BACKGROUND_SCENE,
    /// The ground pictures under the map entities.
    FLOOR_SCENE,
    FLOOR_OVERLAY_SCENE,
    MOVE_TILE_OVERLAY_SCENE,
    GRID_SCENE,
    /// The main layer, the only one sorted by depth: buildings, walls and characters.
    SCENE,
    /// The defenders that stand on towers.
    TOWER_DEFENCE_SCENE,
    AIR_ARM_SCENE,
    /// The building being placed, effects and projectiles.
    MOVABLE_HOVER_SCENE,
    LOOT_SCENE,
    /// Names, tooltips and progress bars.
    OVERLAY_SCENE,
    /// Not shown.
    STATIC_HOVER_SCENE,
    /// Not shown.
    ROAD_SCENE,
};

} // namespace tavrenn
