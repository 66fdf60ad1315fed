#pragma once

#include "rules/Economy.h"

#include <string>
#include <string_view>
#include <vector>

/// The bases of the catalogue's records. A record is filled once from an element of the game
/// database, each attribute setting the field of its name, and is only read from then on.
namespace tavrenn {

class Value;

struct AbstractGameObject {
    AbstractGameObject() = default;
    AbstractGameObject(const AbstractGameObject&) = default;
    AbstractGameObject& operator=(const AbstractGameObject&) = default;
    virtual ~AbstractGameObject() = default;

    /// Returns false when the record has no such property.
    virtual bool setProperty(std::string_view key, const Value& value);

    /// Same class and same id.
    bool equals(const AbstractGameObject* other) const;

    std::string id;
    /// The building type, shop category, troop kind or item kind.
    std::string type;
};

struct AbstractNamedGameObject : AbstractGameObject {
    bool setProperty(std::string_view key, const Value& value) override;

    /// Its texts have the keys `name + "_Name"` and `name + "_info_text"`.
    std::string name;
};

/// A kind of thing that stands or walks on a map.
struct AbstractStaticMapObject : AbstractNamedGameObject {
    bool setProperty(std::string_view key, const Value& value) override;

    int getHealth(int level) const { return healths.at(level); }

    /// Whether it has a picture for a facing: "NE", "NW", "SE" or "SW".
    bool hasAngle(std::string_view facing) const;
    bool hasAngleNE() const { return hasAngle("NE"); }
    bool hasAngleNW() const { return hasAngle("NW"); }
    bool hasAngleSE() const { return hasAngle("SE"); }
    bool hasAngleSW() const { return hasAngle("SW"); }

    /// The footprint in cells, from the attribute `grid`, as in "3_3".
    int iso_width = 0;
    int iso_length = 0;
    /// The entries of the attribute `angles`.
    std::vector<std::string> availableDirections;
    std::string base_cache_key;
    /// Empty for no shadow. Traps and troops have none.
    std::string shadow_key;
    int maxOwnable = 0;
    /// Seconds to construct. Traps and troops have none.
    int buildtime = 0;
    /// Seconds to repair.
    int fixtime = 0;
    int maxLevel = 0;
    rules::LevelList healths;
    double attacked_range = 0;
};

/// An offer that may end.
struct LimitedOffer {
    bool isExpired() const;

    bool isLimited = false;
    /// Server milliseconds.
    double startDate = 0;
    /// Hours.
    int duration = 0;
};

/// The record, or one whose figures are all 0 and whose keys are empty.
template <class Record>
const Record& orBlank(const Record* record) {
    static const Record BLANK{};
    return record ? *record : BLANK;
}

} // namespace tavrenn
