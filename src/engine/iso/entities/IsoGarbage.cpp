/*
 * Shows an obstacle whose facing lives in its record alone. A turn writes the record first, then
 * rebuilds the cache key from it and initializes again, so that key, picture and record agree;
 * turning to the present direction does nothing.
 */
#include "engine/iso/entities/IsoGarbage.h"

#include "services/config/MapConfig.h"

namespace tavrenn {

void IsoGarbage::init() {
    takeLookFromModel();
    IsoStaticEntity::init();
    moveToGrid(_model->gridX(), _model->gridY());
}

void IsoGarbage::takeLookFromModel() {
    setCacheKey(_model->base_cache_key() + DELIMITER + _model->direction());
    IsoStaticEntity::setDirection(direction());
}

void IsoGarbage::setDirection(Direction direction) {
    if (direction != this->direction()) {
        _model->setDirection(std::string(directionName(direction)));
        takeLookFromModel();
        initialize();
    }
}

Xml IsoGarbage::toXML() const {
    // The type is the key up to its first delimiter: `Stone_SE` is saved as `Stone`.
    return {.name = "Garbage",
            .attributes = {{"type", cacheKey().substr(0, cacheKey().find(DELIMITER))},
                           {"dir", _model->direction()},
                           {"x", std::to_string(gridX())},
                           {"y", std::to_string(gridY())}}};
}

std::string IsoGarbage::assetURL() const {
    return fillUrl(MapConfig::getInstance().getValue("others_assets_url"), cacheKey());
}

} // namespace tavrenn
