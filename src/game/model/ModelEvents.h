#pragma once

#include "game/model/BuildingStatus.h"
#include "platform/events/Event.h"

namespace tavrenn {

/// News of the active player, dispatched by `GameObjectManager` and the status ticker.
struct ActivePlayerUpdateEvent {
    /// Resources, experience, cups or caps have changed. The only one that is dispatched.
    static constexpr EventType<> UPDATE{"ActivePlayerUpdateEvent.UPDATE"};
    static constexpr EventType<> LEVEL_UP{"ActivePlayerUpdateEvent.LEVEL_UP"};
    static constexpr EventType<> PACKAGE_SKILL_UP{"ActivePlayerUpdateEvent.PACKAGE_SKILL_UPDATE"};
    static constexpr EventType<> PACKAGE_ITEM_UP{"ActivePlayerUpdateEvent.PACKAGE_ITEM_UP"};
    static constexpr EventType<> PACKAGE_UPDATE{"ActivePlayerUpdateEvent.PACKAGE_UPDATE"};
    static constexpr EventType<> PACKAGE_ITEM{"PACKAGE_ITEM"};
    static constexpr EventType<> PACKAGE_SOLDIER{"PACKAGE_SOLDIER"};
    static constexpr EventType<> PACKAGE_SKILL{"PACKAGE_SKILL"};
};

/// Dispatched by a placed object or a troop.
struct PlayerAssectEvent {
    static constexpr EventType<> CHANGE{"PlayerAssectEvent.CHANGE"};
    /// Its health was set to 0 or less: it is destroyed.
    static constexpr EventType<> DAMAGED{"PlayerAssectEvent.DAMAGED"};
};

/// Dispatched by a placed building at every write of its status, changed or not.
struct PlayerBuildingStateChangeEvent : Event {
    static constexpr EventType<PlayerBuildingStateChangeEvent> CHANGE{
        "PlayerBuildingStateChangeEvent.CHANGE"};

    PlayerBuildingStateChangeEvent(BuildingStatus from, BuildingStatus to)
        : Event(CHANGE), oldState(from), newState(to) {}

    BuildingStatus oldState;
    /// The status asked for. Away from home the model itself stays idle.
    BuildingStatus newState;
};

} // namespace tavrenn
