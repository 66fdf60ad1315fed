/*
 * Works out prices, caps, production and loot as free functions and small value types that share
 * no state. Sums and prices are computed in double and become int at the end, so large inputs do
 * not overflow on the way. Both speed-up rules cut the remaining time with `TimeParts`, and the
 * `Production` methods derive their answers from its capacity and hourly rate alone.
 */
#include "rules/Economy.h"

#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tavrenn::rules {

namespace {

// Indexed by the value of `Resource`, so the order here must follow the enum.
constexpr std::array<std::string_view, 3> RESOURCE_NAMES{"coin", "oil", "points"};

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
constexpr int WEEK = 7 * DAY;

constexpr double COIN_PER_GEM = 400;
constexpr double OIL_PER_GEM = 300;

/// A time in whole units, each holding what the larger ones leave.
struct TimeParts {
    explicit TimeParts(int total)
        : weeks(total / WEEK),
          days(total % WEEK / DAY),
          hours(total % DAY / HOUR),
          minutes(total % HOUR / MINUTE),
          seconds(total % MINUTE) {}

    int weeks;
    int days;
    int hours;
    int minutes;
    int seconds;
};

/// Fills an empty unit by breaking one of the next larger unit.
void borrow(int& smaller, int& larger, int ratio) {
    // Needs a non-empty larger unit, so a chain of calls has to run from the largest pair down to
    // the smallest.
    if (smaller == 0 && larger > 0) {
        --larger;
        smaller = ratio;
    }
}

/// Amounts stop at the largest integer: one that wrapped round would be a debt or a gift.
int saturate(double amount) {
    return toInt(std::min<double>(amount, std::numeric_limits<int>::max()));
}

} // namespace

std::string_view resourceName(Resource resource) {
    return RESOURCE_NAMES.at(static_cast<std::size_t>(resource));
}

std::optional<Resource> resourceFromName(std::string_view name) {
    for (const Resource resource : {Resource::Coin, Resource::Oil, Resource::Points}) {
        if (resourceName(resource) == name) {
            return resource;
        }
    }
    return std::nullopt;
}

LevelList::LevelList(std::string_view text) {
    if (text.empty()) {
        return;
    }
    for (const std::string& entry : split(text, ",")) {
        const double number = toNumber(entry);
        // An entry that is no number is stored as 0 instead of being dropped, so later levels keep
        // their place: in "1500,x,1700" level 3 still reads 1700.
        _entries.push_back(std::isfinite(number) ? number : 0);
    }
}

int LevelList::at(int level) const {
    return toInt(realAt(level));
}

double LevelList::realAt(int level) const {
    // `last()` on an empty list asks for level 0 and gets 0 from this check.
    return level >= 1 && level <= size() ? _entries[static_cast<std::size_t>(level - 1)] : 0;
}

int storageCap(const std::vector<int>& storageCapacities) {
    double cap = TOWN_HALL_CAPACITY;
    for (const int capacity : storageCapacities) {
        cap += capacity;
    }
    return saturate(cap);
}

int gemsForResource(int amount, Resource resource) {
    if (resource == Resource::Points) {
        return 0;
    }
    // Rounds up, so a started gem is paid in full: 401 coin cost 2 gems.
    return ceilToInt(amount / (resource == Resource::Coin ? COIN_PER_GEM : OIL_PER_GEM));
}

int hutPrice(double basePrice, int hutCount) {
    // The first two huts cost the base price and each further one doubles it: with a base of 100,
    // the fourth costs 100 * 2^2 = 400.
    return saturate(std::ldexp(toInt(basePrice), std::max(hutCount, 2) - 2));
}

int jobExperience(int seconds) {
    // The square root of the length: an hour, 3600 seconds, earns 60.
    return seconds > 0 ? toInt(std::sqrt(static_cast<double>(seconds))) : 0;
}

int speedUpCost(int secondsLeft, const SpeedUpPrices& prices) {
    if (secondsLeft <= 0) {
        return 0;
    }
    TimeParts time(secondsLeft);
    // Larger units break first, so that a whole hour becomes 59 minutes and 60 seconds. At 20 gems
    // an hour and 1 a minute it costs floor(19.67) + ceil(1) = 20; unbroken, it would be priced as
    // 1/24 of a day.
    borrow(time.days, time.weeks, 7);
    borrow(time.hours, time.days, 24);
    borrow(time.minutes, time.hours, 60);
    borrow(time.seconds, time.minutes, 60);
    // After the borrowing the seconds are above 0, so the one part that rounds up makes even the
    // shortest wait cost a gem if minutes have a price.
    return saturate(
        std::floor(time.weeks * prices.week) + std::floor(time.days / 7.0 * prices.week) +
        std::floor(time.hours / 24.0 * prices.day) + std::floor(time.minutes / 60.0 * prices.hour) +
        std::ceil(time.seconds / 60.0 * prices.minute));
}

int speedUpCostByWholeUnits(int secondsLeft, const SpeedUpPrices& prices) {
    if (secondsLeft <= 0) {
        return 0;
    }
    // The names bind by position, so the fields of `TimeParts` and `SpeedUpPrices` must keep their
    // order.
    const auto [w, d, h, m, s] = TimeParts(secondsLeft);
    const auto [week, day, hour, minute] = prices;

    // A time that ends on a whole unit pays for that last unit less one second.
    const double lastWeek = 6.0 / 7 * week;
    const double lastDay = 23.0 / 24 * day;
    const double lastHour = 59.0 / 60 * hour;
    const double lastMinute = 59.0 / 60 * minute;
    if (s > 0) {
        // A started minute counts in full: 61 seconds cost two minutes.
        return ceilToInt(w * week + d * day + h * hour + (m + 1) * minute);
    }
    if (m > 0) {
        return ceilToInt(w * week + d * day + h * hour + (m - 1) * minute + lastMinute);
    }
    if (h > 0) {
        // Two hours at 20 gems an hour and 1 a minute give 20 + 19.67 + 0.98, rounded up to 41.
        return ceilToInt(w * week + d * day + (h - 1) * hour + lastHour + lastMinute);
    }
    if (d > 0) {
        return ceilToInt(w * week + (d - 1) * day + lastDay + lastHour + lastMinute);
    }
    // Reached only with every smaller unit at 0, and since the time is positive there is at least
    // one week to take off.
    return ceilToInt((w - 1) * week + lastWeek + lastDay + lastHour + lastMinute);
}

double Production::ratePerMillis() const {
    return static_cast<double>(ratePerHour) / HOUR * 0.001;
}

double Production::fullMillis() const {
    if (ratePerHour <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(capacity) / ratePerHour * HOUR * 1000;
}

int Production::amountAfter(int seconds) const {
    if (ratePerHour <= 0 || seconds <= 0) {
        return 0;
    }
    // Capacity 500 at 1000 an hour fills in 1800 seconds; after 900 the producer holds 250.
    // Saturating keeps a very slow producer's fill time within int.
    const int fullSeconds = saturate(static_cast<double>(capacity) / ratePerHour * HOUR);
    if (seconds >= fullSeconds) {
        return capacity;
    }
    return floorToInt(static_cast<double>(seconds) * ratePerHour / HOUR);
}

std::optional<double> Production::millisUntilReady(double elapsedMillis) const {
    if (ratePerHour <= 0) {
        return std::numeric_limits<double>::infinity();
    }
    // With capacity 1000 and 3600 an hour, ready means 150. After 50000 ms it holds 50, so the
    // missing 100 take about 100000 ms more.
    const double missing = capacity * READY_SHARE - elapsedMillis * ratePerMillis();
    if (missing <= 0) {
        return std::nullopt;
    }
    return std::trunc(missing / ratePerMillis());
}

int amountThatFits(int amount, int stock, int cap) {
    // Negative when the stock is already over the cap, which the next line turns into 0.
    const double room = static_cast<double>(cap) - stock;
    return toInt(std::max(0.0, std::min<double>(amount, room)));
}

double shieldEndMillis(int startSeconds, int units) {
    constexpr double UNIT_MILLIS = 12.0 * HOUR * 1000;
    // The factor is a double because seconds since the epoch times 1000 would overflow an int.
    return startSeconds * 1000.0 + units * UNIT_MILLIS;
}

int campaignHallLoot(int mapLoot) {
    const int half = mapLoot / 2;
    return half <= TOWN_HALL_CAPACITY ? half : mapLoot;
}

std::vector<TrainingEntry> parseTrainingQueue(std::string_view text) {
    std::vector<TrainingEntry> queue;
    for (const std::string& entry : split(text, ",")) {
        if (entry.empty()) {
            break;
        }
        const std::vector<std::string> parts = split(entry, ":");
        if (parts.size() < 2) {
            continue;
        }
        // The troop comes first in a pair but second in a longer entry, where anything after the
        // count is ignored.
        const std::size_t first = parts.size() == 2 ? 0 : 1;
        const int count = toInt(parts[first + 1]);
        if (!parts[first].empty() && count > 0) {
            queue.push_back({parts[first], count});
        }
    }
    return queue;
}

} // namespace tavrenn::rules
