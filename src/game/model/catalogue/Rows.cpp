/*
 * Fills the rows of the catalogue's small tables from named values. Each row type keeps one static
 * table from property name to member, built at the first call and shared by all rows of that type,
 * and returns that table's answer directly, as these types have no base record to fall back on.
 * Building limits are the exception to plain copying: their packed text is split into entries,
 * which are then searched by item id.
 */
#include "game/model/catalogue/Rows.h"

#include "game/model/catalogue/RecordTable.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"

#include <algorithm>

namespace tavrenn {

namespace {

// Splits text such as "a:3,b:1" into two entries, item "a" with limit 3 and item "b" with limit 1.
// The building type is looked up from the same id, so both keys of an entry agree.
void setLimits(BuildingMaxNum& row, const Value& pairs) {
    // Setting `num` again replaces the limits; without this the new pairs would be added behind
    // the old ones.
    row.infoarr.clear();
    for (const std::string& pair : split(pairs.textOr(), ",")) {
        const std::vector<std::string> parts = split(pair, ":");
        // A piece without a colon has no number to read and is skipped. Parts after the second are
        // ignored.
        if (parts.size() >= 2) {
            row.infoarr.push_back({getBuildingTypeById(parts[0]), parts[0], toInt(parts[1])});
        }
    }
}

} // namespace

bool Level::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Level> TABLE{
        {"id", &Level::id},         {"levelupexp", &Level::levelupexp},
        {"power", &Level::power},   {"maxinvadenum", &Level::maxinvadenum},
        {"petnum", &Level::petnum}, {"reward", &Level::reward},
    };
    return TABLE.set(*this, key, value);
}

bool PvpCost::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<PvpCost> TABLE{
        {"id", &PvpCost::id},
        {"cost", &PvpCost::cost},
    };
    return TABLE.set(*this, key, value);
}

bool SpeedUp::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<SpeedUp> TABLE{
        {"id", &SpeedUp::id},
        {"name", &SpeedUp::name},
        {"cash_cost", &SpeedUp::cash_cost},
    };
    return TABLE.set(*this, key, value);
}

bool BuildingMaxNum::setProperty(std::string_view key, const Value& value) {
    // `num` goes through a function because one text fills a whole vector; `id` is stored straight
    // into its member.
    static const PropertyTable<BuildingMaxNum> TABLE{
        {"id", &BuildingMaxNum::id},
        {"num", setLimits},
    };
    return TABLE.set(*this, key, value);
}

// Searches from the back: with "a:3,b:1,a:5" the answer for "a" is 5.
int BuildingMaxNum::getNumByItemId(std::string_view itemid) const {
    // Of two pairs for one item the later holds.
    const auto entry = std::ranges::find(infoarr.rbegin(), infoarr.rend(), itemid, &Entry::itemid);
    return entry == infoarr.rend() ? 0 : entry->number;
}

bool Init::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<Init> TABLE{
        {"id", &Init::id},       {"itemid", &Init::itemid}, {"type", &Init::type},
        {"iso_x", &Init::iso_x}, {"iso_y", &Init::iso_y},
    };
    return TABLE.set(*this, key, value);
}

bool PayInfo::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<PayInfo> TABLE{
        {"id", &PayInfo::id},
        {"redgemnum", &PayInfo::redgemnum},
        {"cashnum", &PayInfo::cashnum},
    };
    return TABLE.set(*this, key, value);
}

bool PveMapInfo::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<PveMapInfo> TABLE{
        {"id", &PveMapInfo::id},       {"name", &PveMapInfo::name}, {"nextid", &PveMapInfo::nextid},
        {"index", &PveMapInfo::index}, {"x", &PveMapInfo::x},       {"y", &PveMapInfo::y},
    };
    return TABLE.set(*this, key, value);
}

bool ActivityGiftbag::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<ActivityGiftbag> TABLE{
        {"id", &ActivityGiftbag::id},         {"conditionid", &ActivityGiftbag::conditionid},
        {"reward", &ActivityGiftbag::reward}, {"start", &ActivityGiftbag::start},
        {"end", &ActivityGiftbag::end},
    };
    return TABLE.set(*this, key, value);
}

} // namespace tavrenn
