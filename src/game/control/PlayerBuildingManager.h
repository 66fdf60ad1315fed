#pragma once

#include "game/model/ModelLinks.h"
#include "platform/events/EventDispatcher.h"
#include "services/utils/IDisposable.h"

#include <vector>

namespace tavrenn {

struct GameTickEvent;

/// The status ticker. Once a second it ends the jobs whose time is over, carries out those that
/// were sped up or cancelled, and keeps the producers' statuses true. It rests while the camera is
/// moved or a window is open. It sends `ActivePlayerUpdateEvent::UPDATE` when a container grows.
class PlayerBuildingManager : public EventDispatcher, public IStatusTicker, public IDisposable {
public:
    static constexpr double PASS_INTERVAL = 1000;

    explicit PlayerBuildingManager(SingleKey) {}
    static PlayerBuildingManager& instance() { return single<PlayerBuildingManager>(); }

    void add(PlayerBuilding& building) override;
    void remove(PlayerBuilding& building) override;
    void updateBuilding(PlayerBuilding& replaced, PlayerBuilding& replacement);

    void start();
    void stop();
    /// Stops, and forgets every building.
    void dispose() override;

    /// Ends the constructions and upgrades that are over, whether or not the ticker is resting.
    void finishDueBuildings();

private:
    void onTick(GameTickEvent& event);
    void advance(PlayerBuilding& building);
    void finishJob(PlayerBuilding& building, BuildingStatus job);

    /// In order of registration.
    std::vector<Ref<PlayerBuilding>> _buildings;
    double _lastPassTime = 0;
};

} // namespace tavrenn
