#pragma once

/// Stars, cups and loot. No command carries a battle's outcome, so the client shows and the gateway
/// pays what these formulas give.
namespace tavrenn::rules {

inline constexpr int SCOUTING_MILLIS = 30'000;
inline constexpr int BATTLE_MILLIS = 180'000;
inline constexpr int MAX_STARS = 3;
/// The cells along each side of a base.
inline constexpr int MAP_SIZE = 32;

/// How much of a base has fallen. Walls, traps and garbage do not count.
struct Destruction {
    int destroyed = 0;
    int total = 0;
    bool townHallDestroyed = false;

    /// From 0 to 1; 0 for a base without buildings.
    double share() const;
    /// The share in whole percent, rounded down.
    int percent() const;
    /// One for the town hall, one for half of the base and one for all of it.
    int stars() const;
};

/// What the attacker gains by a victory and forfeits by a defeat; both are positive.
struct CupStakes {
    int win = 0;
    int lose = 0;

    bool operator==(const CupStakes&) const = default;
};

CupStakes cupStakes(int attackerCups, int defenderCups);

/// The most that one battle takes of a building's stock.
int lootAvailable(int stock);

/// Hands out one resource of one building blow by blow, in step with the damage done.
class LootMeter {
public:
    /// What this blow earns. `stock` is what the building held when the battle began.
    int take(int stock, int fullHealth, int hurtValue);

private:
    double _lost = 0;
};

} // namespace tavrenn::rules
