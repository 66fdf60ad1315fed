#include "engine/iso/entities/IsoGarbage.h"

#include "services/config/MapConfig.h"

namespace tavrenn {

void IsoGarbage::init() {
    takeLookFromModel();
    IsoStaticEntity::init();
    setGridPoint(_model->cell());
}

void IsoGarbage::takeLookFromModel() {
    setCacheKey(_model->baseCacheKey() + DELIMITER + std::string(directionName(_model->facing())));
    IsoStaticEntity::setDirection(_model->facing());
}

void IsoGarbage::setDirection(Direction direction) {
    if (direction != _model->facing()) {
        _model->setFacing(direction);
        takeLookFromModel();
        initialize();
    }
}

Xml IsoGarbage::toXML() const {
    return {.name = "Garbage",
            .attributes = {{"type", cacheKey().substr(0, cacheKey().find(DELIMITER))},
                           {"dir", std::string(directionName(direction()))},
                           {"x", std::to_string(gridX())},
                           {"y", std::to_string(gridY())}}};
}

std::string IsoGarbage::assetURL() const {
    return fillUrl(MapConfig::getInstance().getValue("others_assets_url"), cacheKey());
}

} // namespace tavrenn
