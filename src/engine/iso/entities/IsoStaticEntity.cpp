/*
 * Gives a standing entity its picture, built from the frames found under its cache key, and ties
 * it to the map's tiles. `initialize` drops the old image, sizes the entity, builds and places the
 * new image and then announces READY; it can run again at any time before disposal. Joining a map
 * draws the hidden footprint outline and takes the tiles.
 */
#include "engine/iso/entities/IsoStaticEntity.h"

#include "engine/iso/map/Map.h"
#include "engine/lattix/utils/IsoDrawingUtil.h"
#include "services/events/NorvReadyEvent.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"
#include "services/utils/GameLog.h"

#include <stdexcept>

namespace tavrenn {

namespace {

constexpr double TILE_SIZE = IsoStageConstants::TILE_SIZE;
constexpr double MOVE_GRID_WEIGHT = 3;

} // namespace

void IsoStaticEntity::init() {
    IsoMapEntity::init();
    setProxyTarget(nullptr);
    initialize();
}

// READY goes out on each completed run, so listeners must cope with hearing it more than once.
void IsoStaticEntity::initialize() {
    if (isDisposed()) {
        return;
    }
    clear();
    initSkin(cacheKey());
    dispatchEvent(NorvReadyEvent());
}

void IsoStaticEntity::initSkin(const std::string& key) {
    setOwnerSize();
    if (Frames frames = ViewFactory::getBuildingVector(key)) {
        auto animation = as<TextureSprite>(displayObject());
        if (!animation) {
            animation = make<TextureSprite>(nullptr);
        }
        animation->update(std::move(frames));
        setDisplayObject(animation);
    } else {
        // An empty sprite stands in when the key has no frames, so the code below has an image to
        // place.
        setDisplayObject(make<Sprite>());
    }
    // A coordinate of -1 means not placed yet. A placed entity is put on its cell again, now with
    // its new size.
    if (gridX() != -1 && gridY() != -1) {
        moveToGrid(gridX(), gridY());
    }
    const Ref<DisplayObject>& image = displayObject();
    // Centres the image across and shifts it by 0.7 of the height difference: over a footprint
    // length of 100, an image 200 high gets y = -70.
    image->setPosition(-image->width() / 2, (gridLength() * TILE_SIZE - image->height()) * 0.7);
    setSprites({image});
}

void IsoStaticEntity::setOwnerSize() {
    // The rim comes off both sides: a width of 4 cells with an offset of 1 leaves a size of 2
    // cells. The footprint itself is unchanged.
    const int rim = 2 * offsetGrid();
    setSize((gridWidth() - rim) * TILE_SIZE, (gridLength() - rim) * TILE_SIZE,
            IsoStageConstants::TILE_SCREEN_HEIGHT);
    setAssetY(IsoStageConstants::TILE_SCREEN_HEIGHT);
}

// Does nothing when there is no image, so repeated calls do no harm.
void IsoStaticEntity::clear() {
    if (const auto animation = as<TextureSprite>(displayObject())) {
        animation->stop();
    }
    if (displayObject()) {
        displayObject()->removeFromParent();
        setDisplayObject(nullptr);
    }
}

void IsoStaticEntity::realyToDestry() {
    // The map may hold the last reference, and `removeRecord` still needs the entity afterwards.
    const auto held = refOf(this);
    if (Map* field = map()) {
        field->removeMapObject(this);
    }
    removeRecord();
}

// A failed load also ends in READY, so whoever waits for the entity can go on.
void IsoStaticEntity::onLoadError() {
    GameLog::print("Failed to load static object = ", toString());
    initialize();
    dispatchEvent(NorvReadyEvent());
}

void IsoStaticEntity::drawMoveGrid(Rgb color) {
    if (isDisposed()) {
        return;
    }
    container()->setAlpha(1);
    // Cleared first, so a new colour replaces the outline instead of adding to it.
    Graphics& outline = moveGridContainer()->graphics().clear().lineStyle(MOVE_GRID_WEIGHT, color);
    IsoDrawingUtil::drawIsoGrid(outline, gridWidth(), gridLength(), TILE_SIZE);
}

void IsoStaticEntity::checkHilighted(Point onStage) {
    const bool isOver = displayObject() && displayObject()->hitTestPoint(onStage, true);
    container()->setFilters(isOver ? Filters{Filter::glow(0xFF0000, 1, 8, 8, 20)} : Filters());
}

void IsoStaticEntity::onAddedToMap() {
    IsoMapEntity::onAddedToMap();
    drawMoveGrid();
    // Drawn ahead and hidden; showing it later takes only the visibility.
    moveGridContainer()->setVisible(false);
    // A cell set before there was a map gets its tiles here.
    initTiles();
}

void IsoStaticEntity::onListenerAdded(EventName type) {
    IsoMapEntity::onListenerAdded(type);
    // Having an image counts as ready, so late listeners are answered at once.
    if (type == NorvReadyEvent::READY && displayObject()) {
        dispatchEvent(NorvReadyEvent());
    }
}

Xml IsoStaticEntity::toXML() const {
    return {.name = xmlName(),
            .attributes = {{"type", cacheKey()},
                           {"x", std::to_string(gridX())},
                           {"y", std::to_string(gridY())}}};
}

std::string IsoStaticEntity::assetURL() const {
    // Kinds whose URL is asked for must override this.
    throw std::logic_error("IsoMapObject.assetURL should be overidden by a subclass");
}

void IsoStaticEntity::dispose() {
    // Stops the frames and detaches the image before the base takes down the pictures.
    clear();
    IsoMapEntity::dispose();
}

} // namespace tavrenn
