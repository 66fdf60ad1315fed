#pragma once

#include "game/arm/HeroCommand.h"
#include "game/control/battle/BattleLogs.h"
#include "platform/core/Scope.h"
#include "services/utils/IDisposable.h"

#include <deque>
#include <optional>

namespace tavrenn {

/// Plays back an attack on the player's base. The troops drop when and where they did and go for
/// the targets that they took, while the towers and traps fight live, so the outcome may differ.
class RePlayFightingController : public Object, public IDisposable {
public:
    static constexpr int MAX_REPLAY_STEP = 4;
    /// Milliseconds for which the base is shown before the first drop.
    static constexpr double LEAD_IN = 1000;

    explicit RePlayFightingController(SingleKey) {}
    static RePlayFightingController& instance() { return single<RePlayFightingController>(); }

    /// How many times faster than life everything runs; 1 outside replays.
    static int replayStep() { return instance()._replayStep; }
    /// One step faster, and from the fastest back to 1.
    void cycleReplayStep() { _replayStep = _replayStep % MAX_REPLAY_STEP + 1; }

    /// The battle to replay. Set it before `GameController::rePlayFightingHistory`.
    const StoredBattle& replayData() const { return _replayData; }
    void setReplayData(StoredBattle battle) { _replayData = std::move(battle); }
    /// The attacked base, as a player record.
    Value defenderRecord() const;

    /// Begins the replay, once the whole base stands.
    void start();
    /// Stops the clock and returns to normal speed.
    void stop();
    void dispose() override { stop(); }

    /// Takes the troops to drop from an attack log, leaving out those of unknown kinds.
    void initData(std::string_view attackLog);
    /// Drops every troop that is due by that time of the battle.
    void addAttackingHeros(double battleTime);
    /// The order for a logged target. It names nothing when the target is not on the map.
    static HeroCommand makeComandForHero(const LoggedTarget& target);
    /// For a troop that has used up its own targets: takes the first target of a record that is
    /// still to come and whose `id` names the troop's kind.
    std::optional<LoggedTarget> getCommandData(std::string_view itemid);

private:
    static void spawn(const AttackRecord& record);
    void onTimeUp();

    int _replayStep = 1;
    StoredBattle _replayData;
    /// The troops that are still to come, the next one first.
    std::deque<AttackRecord> _heros;
};

} // namespace tavrenn
