/*
 * Fills the catalogue's base records from named attributes and answers simple questions about
 * them. Each class tries its own property table and passes an unknown name to its parent, so the
 * lookup runs from the map object through the named object to the root, which returns false if it
 * has no match either.
 */
#include "game/model/catalogue/AbstractGameObject.h"

#include "game/model/catalogue/RecordTable.h"
#include "platform/value/Convert.h"
#include "platform/value/Strings.h"
#include "services/config/AppConfig.h"
#include "services/config/MapConfig.h"
#include "services/utils/DateUtil.h"
#include "services/utils/TimePeriod.h"

#include <algorithm>
#include <typeinfo>

namespace tavrenn {

namespace {

void setGrid(AbstractStaticMapObject& record, const Value& grid) {
    // Width comes first: "3_4" gives 3 by 4, and a lone "3" gives a width of 3 and a length of 0.
    // The first piece is read unchecked, so `split` has to return at least one.
    const std::vector<std::string> sides = split(grid.textOr(), "_");
    record.iso_width = toInt(sides[0]);
    record.iso_length = sides.size() > 1 ? toInt(sides[1]) : 0;
}

void setAngles(AbstractStaticMapObject& record, const Value& angles) {
    record.availableDirections = split(angles.textOr(), ",");
}

} // namespace

std::string shopImageUrl(std::string_view folder, std::string_view key) {
    const std::string path = fillUrl(std::string("$") + MapConfig::LIBRARY_EXTENSION,
                                     std::string(folder).append("/").append(key));
    // An empty path is returned as it is, so callers get an empty text and not the bare asset
    // root.
    return path.empty() ? path : AppConfig::env().getValue("shop_assets_url") + "/" + path;
}

bool AbstractGameObject::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<AbstractGameObject> TABLE{
        {"id", &AbstractGameObject::id},
        {"type", &AbstractGameObject::type},
    };
    return TABLE.set(*this, key, value);
}

bool AbstractGameObject::equals(const AbstractGameObject* other) const {
    // The null test must come first. As the class is polymorphic, `typeid` compares the real
    // classes, so a building and a troop with the same id are not equal.
    return other && other->id == id && typeid(*other) == typeid(*this);
}

bool AbstractNamedGameObject::setProperty(std::string_view key, const Value& value) {
    static const PropertyTable<AbstractNamedGameObject> TABLE{
        {"name", &AbstractNamedGameObject::name}};
    return TABLE.set(*this, key, value) || AbstractGameObject::setProperty(key, value);
}

bool AbstractStaticMapObject::setProperty(std::string_view key, const Value& value) {
    using Self = AbstractStaticMapObject;
    // The footprint can come from "grid" or from "iso_width" and "iso_length"; whichever is
    // applied last wins.
    static const PropertyTable<Self> TABLE{
        {"grid", setGrid},
        {"angles", setAngles},
        {"iso_width", &Self::iso_width},
        {"iso_length", &Self::iso_length},
        {"base_cache_key", &Self::base_cache_key},
        {"max_ownable", &Self::maxOwnable},
        {"fixtime", &Self::fixtime},
        {"maxLevel", &Self::maxLevel},
        {"healths", &Self::healths},
        {"attacked_range", &Self::attacked_range},
    };
    return TABLE.set(*this, key, value) || AbstractNamedGameObject::setProperty(key, value);
}

bool AbstractStaticMapObject::hasAngle(std::string_view facing) const {
    return std::ranges::count(availableDirections, facing) > 0;
}

bool LimitedOffer::isExpired() const {
    // An offer without a limit does not expire. A start of 1,000,000 ms and a duration of 2 hours
    // end at 8,200,000 ms, and the offer still holds at that exact moment.
    return isLimited && startDate + duration * TimePeriod::MS_IN_HOUR < DateUtil::serverNow();
}

} // namespace tavrenn
