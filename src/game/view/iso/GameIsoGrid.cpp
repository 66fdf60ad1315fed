#include "game/view/iso/GameIsoGrid.h"

#include "engine/iso/map/Tile.h"
#include "engine/lattix/utils/IsoDrawingUtil.h"
#include "game/util/CCColors.h"
#include "game/util/ControlLooks.h"
#include "game/util/icons/ShopTextures.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {
namespace {

/// From the middle of the footprint to the middle of the shadow.
constexpr Point SHADOW_OFFSET{-10, 5};
constexpr double BOARD_WEIGHT = 3;
constexpr double OUTLINE_WEIGHT = 2;
/// The room round an edge's picture for its line's ends and its shadow.
constexpr double EDGE_MARGIN = 8;

/// One side of a cell: the step to the neighbour across it, the corner at which it begins, and the
/// axis along which it runs.
struct Side {
    GridPoint across;
    GridPoint start;
    bool alongX;
};

constexpr std::array<Side, 4> SIDES{{
    {{-1, 0}, {0, 0}, false},
    {{0, 1}, {0, 1}, true},
    {{1, 0}, {1, 0}, false},
    {{0, -1}, {0, 0}, true},
}};

/// A picture of one edge, and where its corner lies from the edge's start.
struct EdgeStamp {
    Ref<BitmapData> picture;
    Point offset;
};

EdgeStamp stampEdge(Point end, const IStroke& stroke) {
    const auto line = make<Shape>();
    stroke.apply(line->graphics());
    line->graphics().moveTo(0, 0).lineTo(end.x, end.y);
    line->setFilters({GameUtils::ProgressBarFilter});
    const Rect area = line->localBounds().inflated(EDGE_MARGIN, EDGE_MARGIN);
    const auto picture = make<BitmapData>(ceilToInt(area.width), ceilToInt(area.height));
    picture->draw(*line, Matrix::translation(-area.x, -area.y));
    return {picture, area.topLeft()};
}

Ref<BitmapData> plateOf(const IsoBuilding& building) {
    const bool isGarbage = building.model()->type() == BuildingType::Garbage;
    const auto grass = isGarbage ? ShopTextures::grassPlate(building.gridWidth()) : nullptr;
    return grass ? grass : ShopTextures::groundPlate(building.gridWidth());
}

Ref<BitmapData> shadowOf(const IsoBuilding& building) {
    const bool isFlat = building.isType("StagingArea") || building.cacheKey().starts_with("Wall");
    return isFlat ? nullptr : ViewFactory::getBuildingShadow(building.model()->shadow_key());
}

} // namespace

void GameIsoGrid::init() {
    IsoGrid::init();
    setShowOrigin(false);
    container()->setInteractive(false);
    setGridlines(std::make_shared<Stroke>(0, CCColors::RED));
}

void GameIsoGrid::drawBgdOnMapEntity(IsoBuilding& building) {
    Container& ground = *building.bgContainer();
    if (const auto plate = plateOf(building)) {
        ground.addNew<Bitmap>(plate)->setX(-plate->width() / 2.0);
    }
    if (const auto shadow = shadowOf(building)) {
        const Point middle = building.anchorPoint() - building.screenPoint() + SHADOW_OFFSET;
        ground.addNew<Bitmap>(shadow)->setPosition(middle - shadow->rect().centre());
    }
}

void GameIsoGrid::drawBoardOnMapEntity(IsoBuilding& building) {
    Graphics& board = building.spritesContainer()->addNew<Shape>()->graphics();
    IsoDrawingUtil::drawIsoGrid(board.lineStyle(BOARD_WEIGHT, CCColors::BLACK),
                                building.gridWidth(), building.gridLength(),
                                IsoStageConstants::TILE_SIZE);
}

void GameIsoGrid::drawBattleInvalidAreaWithTiles(std::span<Tile* const> tiles, Rgb color,
                                                 double alpha) {
    clearOutline();
    container()->setAlpha(alpha);
    setGridlines(std::make_shared<Stroke>(OUTLINE_WEIGHT, color));

    // As one drawing, the outline would be a picture the size of the map, blurred for its shadow.
    // It is pieced together from two small ones instead.
    const EdgeStamp alongX = stampEdge(Map::gridToScreen({1, 0}), *gridlines());
    const EdgeStamp alongY = stampEdge(Map::gridToScreen({0, 1}), *gridlines());
    for (const Tile* tile : tiles) {
        for (const Side& side : SIDES) {
            const Tile* neighbour = GameMap::instance().getTileAt(
                tile->gridX() + side.across.gridX, tile->gridY() + side.across.gridY);
            if (neighbour && neighbour->invalid() != 0) {
                continue;
            }
            const EdgeStamp& stamp = side.alongX ? alongX : alongY;
            const Point start = Map::gridToScreen(
                {tile->gridX() + side.start.gridX, tile->gridY() + side.start.gridY});
            container()->addNew<Bitmap>(stamp.picture)->setPosition(start + stamp.offset);
        }
    }
}

void GameIsoGrid::clearOutline() {
    killTweensOf(container());
    container()->removeChildren();
}

} // namespace tavrenn
