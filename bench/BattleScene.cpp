/*
 * Measures a battle that is kept at full strength. The opponent's map is opened first, then troops
 * are dropped on it a few at a time until both sides have had losses, so that timing starts in the
 * thick of the fight. While frames are measured, dead troops are replaced before the game's step,
 * and the troops alive and those with a target are counted. The counts are checked at the end,
 * since a battle that had died down would give flattering figures.
 */
#include "bench/GameRig.h"
#include "bench/Scenes.h"
#include "game/control/CameraController.h"
#include "game/control/area/IsoHeroManager.h"
#include "game/control/battle/FightController.h"
#include "game/control/battle/TroopDeployer.h"
#include "game/model/PlayerPet.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/character/TroopKinds.h"
#include "platform/time/Random.h"

#include <algorithm>

namespace tavrenn::bench {
namespace {

/// The whole base is in view, so no troop goes undrawn.
constexpr double ZOOM = 0.6;

/// Thirty troops in the proportions of a real army: mostly the small ones, and some of each kind.
constexpr std::pair<const char*, int> ARMY[] = {
    {"910101", 9}, {"910102", 9}, {"910103", 4}, {"910104", 2}, {"910105", 1},
    {"910106", 1}, {"910107", 1}, {"910108", 1}, {"910109", 1}, {"910110", 1}};

/// Keeps an army at its strength, landing its troops all round the base.
class Landing {
public:
    explicit Landing(int strength) : _strength(strength) {
        for (const auto& [kind, number] : ARMY) {
            // A kind is repeated as often as its number says, which makes 30 entries in all.
            _kinds.insert(_kinds.end(), number, kind);
        }
        for (const Tile& tile : GameMap::instance().tiles()) {
            if (tile.invalid() == 0) {
                _cells.push_back(tile.gridPoint());
            }
        }
    }

    static int troopsAlive() { return static_cast<int>(IsoHeroManager::instance().heros().size()); }
    int troopsLanded() const { return _landed; }

    /// Lands the missing troops, but no more than that. Each is of the kind of one that fell, or
    /// the army would in time be all of the hardiest.
    void reinforce(int most) {
        // The first call makes empty places, which lock to null and so count as missing. Later
        // calls change nothing here.
        _troops.resize(_strength);
        for (std::size_t place = 0; place < _troops.size() && most > 0; ++place) {
            const auto troop = _troops[place].lock();
            if (!troop || troop->health() <= 0) {
                // The kind follows from the place: in an army of 100, place 31 gets entry 31 % 30
                // = 1, a 910101, however often it is refilled.
                _troops[place] = land(_kinds[place % _kinds.size()]);
                --most;
            }
        }
    }

private:
    Ref<IsoHeroCharacter> land(const char* kind) {
        const auto record = make<PlayerPet>(kind);
        // The running count doubles as the id, so no two troops of one landing share it.
        record->setDataid(++_landed);
        const auto troop = makeTroop(record);
        const int last = static_cast<int>(_cells.size()) - 1;
        const GridPoint cell = _cells[Random::instance().between(0, last)];
        troop->moveToGrid(cell.gridX, cell.gridY);
        FightController::instance().logAttackingBattle(*troop);
        troop->addIAttackCommand(FightController::makeComandForHero(*troop));
        TroopDeployer::sendIntoBattle(troop);
        return troop;
    }

    int _strength;
    int _landed = 0;
    std::vector<const char*> _kinds;
    std::vector<GridPoint> _cells;
    // Weak, so that the game alone decides how long a troop lives.
    std::vector<Weak<IsoHeroCharacter>> _troops;
};

int troopsWithATarget() {
    const auto hasTarget = [](const auto& troop) { return troop->target() != nullptr; };
    return static_cast<int>(std::ranges::count_if(IsoHeroManager::instance().heros(), hasTarget));
}

} // namespace

Value battle(const Settings& settings, const std::string& name, int troops) {
    constexpr int DROPS_A_FRAME = 5;

    GameRig rig(settings);
    rig.scoutOpponent();
    CameraController::instance().setViez(ZOOM);
    FightController& fight = FightController::instance();
    fight.autoStart();
    // Made after the scouting, as it reads the cells of the map that then stands.
    Landing landing(troops);
    rig.runUntil("the first losses on both sides", [&] {
        landing.reinforce(DROPS_A_FRAME);
        // More landings than places means that at least one troop has been replaced.
        return landing.troopsLanded() > troops && fight.damagedBuildingsPercent() > 0;
    });

    Samples alive;
    Samples fighting;
    Value line = rig.measure(name, [&](int) {
        // With the limit at full strength, all the places can be refilled in one call. This work
        // stays on the clock, unlike the counting.
        landing.reinforce(troops);
        rig.offTheClock([&] {
            alive.add(Landing::troopsAlive());
            fighting.add(troopsWithATarget());
        });
    });
    require(!fight.isBattleOver(), "the battle to last");
    require(alive.percentile(0) >= troops, "the army to keep its strength");
    require(fighting.median() >= 0.9 * troops, "the troops to fight");
    line.set("troops", alive.median());
    line.set("fighting", fighting.median());
    // 130 landings for 100 places make 30 fallen, those before the measuring included.
    line.set("fallen", landing.troopsLanded() - troops);
    line.set("destroyed", fight.damagedBuildingsPercent());
    return line;
}

} // namespace tavrenn::bench
