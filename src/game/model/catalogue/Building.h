#pragma once

#include "game/model/catalogue/AbstractGameObject.h"

/// The catalogue's records of everything that is placed on a base.
namespace tavrenn {

struct Building : AbstractStaticMapObject {
    bool setProperty(std::string_view key, const Value& value) override;

    int clean_build_time_cost = 0;
    std::string health;
};

struct TownBuilding : Building {
    /// What the hall itself holds: the base of each cap.
    static constexpr int max_oil = rules::TOWN_HALL_CAPACITY;
    static constexpr int max_coin = rules::TOWN_HALL_CAPACITY;
};

struct WorkerBuilding : Building {};

struct BarrackBuilding : Building {
    bool setProperty(std::string_view key, const Value& value) override;

    /// The room in the training queue.
    rules::LevelList population;
    std::string armor;
};

/// A producer of coin or oil.
struct OutputBuilding : Building {
    bool setProperty(std::string_view key, const Value& value) override;

    rules::Production production(int level) const {
        return {output.at(level), producerate.at(level)};
    }
    int getOutputByLevel(int level) const { return output.at(level); }
    int getProduceRatePerHourByLevel(int level) const { return producerate.at(level); }
    double getProduceRatePerMillisByLevel(int level) const {
        return production(level).ratePerMillis();
    }
    int getMaxProduceRatePerHour() const { return producerate.last(); }

    /// How much it holds before it must be harvested.
    rules::LevelList output;
    rules::LevelList producerate;
};

/// A storage or an army camp.
struct ContainerEntity : Building {
    bool setProperty(std::string_view key, const Value& value) override;

    int getInputByLevel(int level) const { return input.at(level); }

    /// The capacity: coin, oil or troop room.
    rules::LevelList input;
};

/// A tower.
struct DefenceEntity : Building {
    static constexpr char TARGET_TYPE_GROUND[] = "ground";
    static constexpr char TARGET_TYPE_AIR[] = "air";

    bool setProperty(std::string_view key, const Value& value) override;

    /// The damage of one shot.
    rules::LevelList levelhurt;
    /// The time between two shots, in 35ths of a second.
    int firePs = 0;
    /// The inner and the outer range, in cells.
    int defnecemin = 0;
    int defnecemax = 0;
    /// The key of its weapon.
    std::string firetype;
    /// The parts of the attribute `targetType`, as in "ground_air".
    std::vector<std::string> targetTypes;
    std::string output;
};

struct Wall : Building {
    bool setProperty(std::string_view key, const Value& value) override;

    /// The width that it blocks.
    int defnece = 0;
    std::string armor;
};

/// A trap.
struct Bomb : AbstractStaticMapObject {
    bool setProperty(std::string_view key, const Value& value) override;

    rules::LevelList levelhurt;
};

/// A tree or a stone.
struct Garbage : Building {
    bool setProperty(std::string_view key, const Value& value) override;

    /// Seconds to clear it.
    int clean_time = 0;
    rules::Resource clean_cost_type = rules::Resource::Coin;
    int clean_cost_num = 0;
    /// The reward is the server's to draw; these only describe it.
    std::string clean_reward_type;
    std::string clean_reward_range;
    int clean_clean_time_cost = 0;
};

/// A decoration.
struct Prop : Building, LimitedOffer {
    static constexpr char TREES[] = "trees";
    static constexpr char RECREATION[] = "recreation";
    static constexpr char FLAGS[] = "flags";
    static constexpr char OTHER[] = "other";

    bool setProperty(std::string_view key, const Value& value) override;

    std::string getShopImage() const;

    std::string category;
    bool inStore = false;
    /// The coin paid back when it is sold.
    int coin_destroy = 0;
};

} // namespace tavrenn
