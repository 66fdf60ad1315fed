/*
 * Computes a battle's stars, cup stakes and loot from plain numbers; only the loot meter keeps
 * state, from one blow to the next.
 */
#include "rules/Battle.h"

#include "platform/value/Convert.h"

#include <algorithm>

namespace tavrenn::rules {
namespace {

constexpr int LOOT_DIVISOR = 3;
constexpr int MIN_CUPS_WON = 10;
constexpr int MAX_CUPS_WON = 40;
constexpr int MIN_CUPS_LOST = 1;
constexpr int MAX_CUPS_LOST = 30;

} // namespace

double Destruction::share() const {
    return total > 0 ? static_cast<double>(destroyed) / total : 0;
}

int Destruction::percent() const {
    return toInt(share() * 100);
}

int Destruction::stars() const {
    return (townHallDestroyed ? 1 : 0) + (share() >= 0.5 ? 1 : 0) + (share() >= 1 ? 1 : 0);
}

CupStakes cupStakes(int attackerCups, int defenderCups) {
    // Who attacks makes no difference to the stakes: 300 against 200 cups gives (300 - 100) * 0.1
    // = 20 to win and 200 * 0.02 = 4 to lose.
    const auto [low, high] = std::minmax(attackerCups, defenderCups);
    return {std::clamp(toInt((high - low * 0.5) * 0.1), MIN_CUPS_WON, MAX_CUPS_WON),
            std::clamp(toInt(low * 0.2 * 0.1), MIN_CUPS_LOST, MAX_CUPS_LOST)};
}

int lootAvailable(int stock) {
    return std::max(stock, 0) / LOOT_DIVISOR;
}

int LootMeter::take(int stock, int fullHealth, int hurtValue) {
    if (stock <= 0) {
        return 0;
    }
    const double limit = static_cast<double>(stock) / LOOT_DIVISOR;
    // A blow costs at least 1, and the rest of the limit caps it. With stock 300 and health 100
    // the limit is 100, so three blows of 40 pay 40, 40 and 20.
    const int loss = std::max(toInt(limit / fullHealth * hurtValue), 1);
    const double left = std::max(limit - _lost, 0.0);
    _lost += loss;
    return std::min(loss, toInt(left));
}

} // namespace tavrenn::rules
