#pragma once

#include <set>
#include <string>
#include <vector>

namespace tavrenn::content {

/// What the game database needs art for.
struct Catalogue {
    struct Building {
        std::string key;
        std::string name;
        std::string shadowKey;
        /// The side of its footprint.
        int cells = 1;
        int levels = 1;
    };

    /// Throws when the file cannot be read or a row makes no sense.
    static Catalogue load(const std::string& path);

    /// One entry to an art key, garbage included.
    std::vector<Building> buildings;
    std::set<std::string> troopKeys;
    std::set<std::string> shopTabs;
    /// The names of the shop rows that sell no building.
    std::set<std::string> wares;
};

} // namespace tavrenn::content
