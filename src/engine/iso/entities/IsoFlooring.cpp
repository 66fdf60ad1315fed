/*
 * Reads a floor tile's facing from the end of its cache key, where the first matching name wins,
 * and uses the tile set's name both in the saved element and in the picture's address.
 */
#include "engine/iso/entities/IsoFlooring.h"

#include "services/config/MapConfig.h"

namespace tavrenn {

Direction IsoFlooring::direction() const {
    for (const Direction candidate : FOUR_WAY_DIRECTIONS) {
        if (cacheKey().ends_with(directionName(candidate))) {
            return candidate;
        }
    }
    return Direction::NONE;
}

Xml IsoFlooring::toXML() const {
    Xml element = IsoStaticEntity::toXML();
    element.attributes.push_back({"tileset", _tileset});
    return element;
}

std::string IsoFlooring::assetURL() const {
    return fillUrl(MapConfig::getInstance().getValue("tilesets_url"), _tileset);
}

} // namespace tavrenn
