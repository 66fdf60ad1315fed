#pragma once

#include "game/model/BuildingType.h"

#include <string>
#include <string_view>
#include <vector>

/// The catalogue's small tables of levels, prices and limits.
namespace tavrenn {

class Value;

/// A player level.
struct Level {
    bool setProperty(std::string_view key, const Value& value);

    int id = 0;
    /// The experience at which the level ends.
    int levelupexp = 0;
    /// The maximum energy.
    int power = 0;
    int maxinvadenum = 0;
    int petnum = 0;
    std::string reward;
};

/// The coin that one search for an opponent costs at a town-hall level.
struct PvpCost {
    bool setProperty(std::string_view key, const Value& value);

    int id = 0;
    int cost = 0;
};

/// The gems that buy one "week", "day", "hour" or "minite" of waiting.
struct SpeedUp {
    bool setProperty(std::string_view key, const Value& value);

    int id = 0;
    std::string name;
    double cash_cost = 0;
};

/// How many of each building may stand at a town-hall level.
struct BuildingMaxNum {
    struct Entry {
        BuildingType buildingtype;
        std::string itemid;
        int number;
    };

    bool setProperty(std::string_view key, const Value& value);

    /// 0 when the item is not listed.
    int getNumByItemId(std::string_view itemid) const;

    int id = 0;
    /// The pairs of the attribute `num`, in its order.
    std::vector<Entry> infoarr;
};

/// A piece that a new base starts with.
struct Init {
    bool setProperty(std::string_view key, const Value& value);

    int id = 0;
    std::string itemid;
    std::string type;
    int iso_x = 0;
    int iso_y = 0;
};

/// A gem pack.
struct PayInfo {
    /// The id of the shop row that sells a pack is this plus the pack's id.
    static constexpr int SHOP_ID_BASE = 501000;

    bool setProperty(std::string_view key, const Value& value);

    int id = 0;
    /// The gems that it gives.
    double redgemnum = 0;
    /// Its price in money.
    double cashnum = 0;
};

/// A campaign map's island on the campaign screen.
struct PveMapInfo {
    bool setProperty(std::string_view key, const Value& value);

    int id = 0;
    std::string name;
    /// 0 after the last map.
    int nextid = 0;
    /// The map's number, from 1.
    int index = 0;
    double x = 0;
    double y = 0;
};

struct ActivityGiftbag {
    bool setProperty(std::string_view key, const Value& value);

    int id = 0;
    int conditionid = 0;
    std::string reward;
    std::string start;
    std::string end;
};

} // namespace tavrenn
