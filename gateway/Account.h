#pragma once

#include "rules/Economy.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// What the gateway remembers of a player.
namespace tavrenn::gateway {

/// A moment in seconds since the epoch, or a duration.
using Seconds = std::int64_t;

struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

struct Price {
    rules::Resource resource = rules::Resource::Coin;
    int amount = 0;
};

struct Loot {
    int coin = 0;
    int oil = 0;

    Loot& operator+=(const Loot& more) {
        coin += more.coin;
        oil += more.oil;
        return *this;
    }
};

/// A builder's work on one object.
struct Job {
    /// The numbers are the object's status on the wire.
    enum class Kind { Construction = 1, Upgrade = 3, Clearing = 6 };

    Kind kind = Kind::Construction;
    /// The data id of the builder's hut.
    int hut = 0;
    Seconds start = 0;
    Seconds duration = 0;
    Price paid;

    Seconds end() const { return start + duration; }
};

/// Anything that stands on a base, walls, traps and garbage included.
struct Building {
    int dataid = 0;
    std::string itemid;
    Cell cell;
    int level = 1;

    std::optional<Job> job;
    /// A job that the clock has ended. The client may not have noticed yet, since it ends none
    /// while a window is open, and can still cancel it or speed it up.
    std::optional<Job> endedJob;
    /// Destroyed by an attacker since the owner last looked.
    bool ruined = false;

    /// Of a producer: when it began to fill.
    Seconds harvestTime = 0;

    /// Of a barrack: its queue, and when the first unit of it began.
    std::vector<rules::TrainingEntry> queue;
    Seconds queueStart = 0;
};

struct Base {
    std::vector<Building> buildings;
    int lastDataid = 0;

    /// Adds an object under a new data id. References to the others become invalid.
    Building& add(const std::string& itemid, Cell cell, int level = 1);
    void remove(int dataid);

    Building* find(int dataid);
    /// The first object of an item id.
    const Building* first(const std::string& itemid) const;
    int count(const std::string& itemid) const;
    /// 1 for a base without a town hall.
    int hallLevel() const;
};

/// The best that a player has done on one campaign map, and all that they took from it.
struct CampaignResult {
    int stars = 0;
    Loot loot;
};

/// An object of a base under attack.
struct Target {
    std::string itemid;
    /// The most that can be taken from it.
    Loot loot;
};

/// The opponent as it was shown to the attacker, which the battle's report is judged against.
struct Match {
    std::string gameuid;
    int cups = 0;
    std::map<int, Target> targets;
    /// The defence log entry that is being avenged, or 0.
    std::int64_t revengeFor = 0;
};

/// The last command that was answered, kept in case its reply was lost.
struct Answer {
    std::string fingerprint;
    int attempt = 0;
    /// JSON.
    std::string data;
};

struct Account {
    /// The device's user id, and the public id that the gateway gave it.
    std::string uid;
    std::string gameuid;

    int coin = 0;
    int oil = 0;
    int points = 0;
    int cup = 0;
    int exp = 0;
    Base base;
    /// Troop id to number.
    std::map<std::string, int> troops;

    Seconds shieldStart = 0;
    int shieldUnits = 0;
    std::vector<Cell> graveStones;
    /// What attackers took since the last load. A client that is playing must not find its stock
    /// gone, so this is deducted only when it next loads.
    Loot plundered;

    /// The highest campaign map that is open.
    int campaignMap = 0;
    std::map<int, CampaignResult> campaign;
    std::optional<Match> match;
    /// Fixed by the first search after a load: away from home the client's hall stays as it is.
    std::optional<int> searchPrice;

    /// Progress by achievement type, and the levels claimed by achievement id.
    std::map<std::string, int> feats;
    std::map<std::string, int> claimedLevels;
    /// Progress by quest id and task id.
    std::map<std::string, std::map<int, int>> quests;
    int tutorialStep = 0;

    int gemsBought = 0;
    /// All the oil paid for training; no more can be handed back.
    std::int64_t trainingOil = 0;

    /// True until the first load.
    bool isNew = true;
    /// Drawn at every login. The auth code follows from it and the signing key.
    std::uint32_t sessionNonce = 0;
    Answer lastAnswer;
};

} // namespace tavrenn::gateway
