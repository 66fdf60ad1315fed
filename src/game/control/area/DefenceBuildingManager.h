#pragma once

#include "platform/core/Scope.h"
#include "services/utils/IDisposable.h"

#include <vector>

namespace tavrenn {

class GameIsoPlayerBomb;
class GameIsoPlayerDefenceBuilding;

/// Makes the attacked base fight back: on every game tick it decides which towers fire and at
/// whom, and which traps go off. The shots and blasts themselves are the views'.
class DefenceBuildingManager : public Object, public IDisposable {
public:
    /// Milliseconds from a trap's trigger to its blast, whatever the replay speed.
    static constexpr double FUSE_TIME = 1000;

    explicit DefenceBuildingManager(SingleKey) {}
    static DefenceBuildingManager& instance() { return single<DefenceBuildingManager>(); }

    /// Starting twice changes nothing.
    void start();
    /// Also forgets the towers.
    void stop();
    /// For when the map goes: stops, forgets the traps too and recalls the shots in flight.
    void dispose() override;
    /// Disposes it unless a live battle is running. The game does not listen with this, since the
    /// towers also fight in replays.
    void onStateChange();

    /// A tower holds its fire for one interval from its registration.
    void add(GameIsoPlayerDefenceBuilding& tower);
    void remove(const GameIsoPlayerDefenceBuilding& tower);

    void addBom(GameIsoPlayerBomb& trap);
    void removeBom(const GameIsoPlayerBomb& trap);

private:
    struct Tower {
        Weak<GameIsoPlayerDefenceBuilding> view;
        /// The time between two shots, in 35ths of a second.
        int firePs;
        double lastAttackTime;

        bool is(const GameIsoPlayerDefenceBuilding& tower) const {
            return view.lock().get() == &tower;
        }
    };

    void onTick();
    void runTowers();
    void watchTraps();

    std::vector<Tower> _buildings;
    std::vector<Weak<GameIsoPlayerBomb>> _destroyDefenceBombs;
};

} // namespace tavrenn
