#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Prices, caps and production. The client predicts with these and the gateway decides with them,
/// so the two always agree.
namespace tavrenn::rules {

/// What a player pays with: coin, oil and gems.
enum class Resource { Coin, Oil, Points };

/// "coin", "oil" or "points": the name on the wire, in the database and in text keys.
std::string_view resourceName(Resource resource);
std::optional<Resource> resourceFromName(std::string_view name);

/// Item ids that the rules single out.
inline constexpr char TOWN_HALL_ID[] = "200001";
inline constexpr char WORKER_HUT_ID[] = "210001";
inline constexpr char OIL_PRODUCER_ID[] = "230001";
inline constexpr char COIN_PRODUCER_ID[] = "230002";
inline constexpr char ARMY_CAMP_ID[] = "250001";
inline constexpr char OIL_STORAGE_ID[] = "250002";
inline constexpr char COIN_STORAGE_ID[] = "250003";

/// One value per level, read from a comma list such as "1500,1600,1700".
class LevelList {
public:
    LevelList() = default;
    explicit LevelList(std::string_view text);

    /// The entry of a level, counted from 1. One that is missing, empty or no number reads 0.
    int at(int level) const;
    double realAt(int level) const;
    int last() const { return at(size()); }
    int size() const { return static_cast<int>(_entries.size()); }

private:
    std::vector<double> _entries;
};

/// How much of each resource the town hall holds by itself.
inline constexpr int TOWN_HALL_CAPACITY = 1000;

/// The most coin or oil a player can hold, given the capacity of each storage of that resource.
int storageCap(const std::vector<int>& storageCapacities);

/// The gems that buy an amount of coin or oil; 0 for gems themselves.
int gemsForResource(int amount, Resource resource);

/// The gem price of a worker hut. `hutCount` includes the hut being bought.
int hutPrice(double basePrice, int hutCount);

/// The gems that buy one whole unit of waiting time.
struct SpeedUpPrices {
    double week = 0;
    double day = 0;
    double hour = 0;
    double minute = 0;
};

/// The gems that finish a timer now. Each unit of time is priced as a share of the next larger one.
int speedUpCost(int secondsLeft, const SpeedUpPrices& prices);

/// The alternative rule, which prices every whole unit at its own rate.
int speedUpCostByWholeUnits(int secondsLeft, const SpeedUpPrices& prices);

/// A producer at one level.
struct Production {
    /// The share of its capacity at which a producer is ready to be collected.
    static constexpr double READY_SHARE = 0.15;

    int capacity = 0;
    int ratePerHour = 0;

    double ratePerMillis() const;
    /// The time that fills it from empty; infinite when it produces nothing.
    double fullMillis() const;
    /// What it holds this long after a harvest.
    int amountAfter(int seconds) const;
    /// The wait that is left, this long after a harvest, until it is ready; none once it is.
    std::optional<double> millisUntilReady(double elapsedMillis) const;
};

/// The experience that a builder's construction or upgrade earns when it ends, by its length in
/// seconds. The gateway credits it when it finds the job over, and the client when it shows so.
int jobExperience(int seconds);

/// The part of an amount that fits under the cap, never below 0.
int amountThatFits(int amount, int stock, int cap);

/// When a shield ends, in server milliseconds. One unit lasts 12 hours.
double shieldEndMillis(int startSeconds, int units);

/// The share of a campaign map's coin or oil that its town hall holds.
int campaignHallLoot(int mapLoot);

/// One run of equal troops in a barrack's training queue.
struct TrainingEntry {
    std::string itemid;
    int producenumber = 0;

    bool operator==(const TrainingEntry&) const = default;
};

/// Reads comma-separated "troop:count" or "unused:troop:count" entries up to the first empty one.
/// Malformed entries are skipped.
std::vector<TrainingEntry> parseTrainingQueue(std::string_view text);

} // namespace tavrenn::rules
