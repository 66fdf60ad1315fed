#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/core/Scope.h"
#include "services/utils/IDisposable.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavrenn {

class GameIsoPlayerContainerBuilding;
class IsoSpriteSheetHeroCharacter;
class PlayerContainerEntity;
struct GameTickEvent;

/// The player's army on the home map: one figure for every unit, each in a camp with room for it,
/// greeting and wandering now and then.
class HomeHerosManager : public Object, public IDisposable {
public:
    using Troop = IsoSpriteSheetHeroCharacter;
    using Troops = std::vector<Ref<Troop>>;

    static constexpr int NO_CAMP = -1;

    explicit HomeHerosManager(SingleKey) {}
    static HomeHerosManager& instance() { return single<HomeHerosManager>(); }

    /// Fills the camps, one kind of troop a frame, and brings them to life.
    void start();
    void stop();
    /// Stops, and disposes every figure.
    void dispose() override;

    /// Houses units of one kind, which walk from `from` if it is given. Returns the data id of the
    /// last one's camp, or `NO_CAMP` as soon as one finds no room.
    int addPetToContainerCamp(const std::string& itemid, int units = 1,
                              std::optional<GridPoint> from = {});
    /// The camp's troops walk after it.
    void onCampBuildingMoved(const GameIsoPlayerContainerBuilding& camp);

    const Troops& heros() const { return _heros; }
    void add(const Ref<Troop>& troop);
    /// Takes a troop off the list and the map. Undisposed, it is kept as a spare.
    void remove(Troop& troop, bool dispose = false);
    /// Takes the oldest spare, or null.
    Ref<Troop> getIdleHero();

    /// The troops by item id. The camps share one army, so all are counted, whatever the camp.
    std::map<std::string, Troops> getHerosDicByContainerId(int campDataid) const;
    int getTotalPopulationOfAllCamp() const;
    int getTotalCapacityOfAllCamp() const;

private:
    void placeNextGroup();
    Ref<PlayerContainerEntity> findCampFor(const std::string& itemid);
    void onTick(const GameTickEvent& tick);
    Troops pickAtRandom(std::size_t count) const;

    Troops _heros;
    std::deque<Ref<Troop>> _spares;
    Weak<PlayerContainerEntity> _currentCamp;
    /// The kinds that have yet to appear in the camps, with their numbers.
    std::deque<std::pair<std::string, int>> _unplaced;
    double _lastTick = 0;
    double _lastGreeting = 0;
    double _lastWandering = 0;
    bool _isPaused = true;
};

/// Connects the barracks' `IHomeTroops` to the manager.
void connectHomeTroops();

} // namespace tavrenn
