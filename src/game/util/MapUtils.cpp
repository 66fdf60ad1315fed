/*
 * Converts between map and stage coordinates and drops loot icons onto the map. The iso stage is
 * looked up at each use, because there may be none. Loot icons share a count of those still
 * waiting, which spaces out their arrival.
 */
#include "engine/iso/IsoStage.h"
#include "engine/iso/entities/IsoMapEntity.h"
#include "engine/iso/map/Map.h"
#include "game/GameLayers.h"
#include "game/quest/QuestManager.h"
#include "game/quest/task/TaskActions.h"
#include "game/util/GameUtils.h"
#include "game/view/tooltip/LootItemIcon.h"
#include "platform/input/InputEvents.h"
#include "platform/time/Loop.h"

// The part of GameUtils that knows the map.
namespace tavrenn::GameUtils {
namespace {

/// Between two loot icons on their way to the map, in milliseconds.
constexpr double LOOT_INTERVAL = 200;

constexpr std::pair<std::string_view, const char*> HEART_ACTIONS[] = {
    {"100023", TaskActions::RED_HEART_COLLECTION}, {"100024", TaskActions::BLACK_HEART_COLLECTION}};

/// The icons that are made and not yet placed.
struct PendingLoot {
    int lootsNum = 0;
};

Point toStage(Point screen) {
    const auto view = GameLayers::instance().isoStage();
    return view ? view->toView(screen) : screen;
}

} // namespace

// The other coordinate goes in as 0 and is dropped from the result, which relies on toView
// treating the axes separately.
double getCurrentScreenX(double x) {
    return toStage({x, 0}).x;
}

double getCurrentScreenY(double y) {
    return toStage({0, y}).y;
}

GridPoint getGridPointFromMouseEvent(const MouseEvent& event) {
    return Map::screenToGrid(Map::stageToScreen(event.stagePoint));
}

void addLootIcon(int quantity, const std::string& itemId, IsoMapEntity& source,
                 const std::string& collectionItemId) {
    if (quantity <= 0) {
        return;
    }
    const auto icon = make<LootItemIcon>(LootItem{quantity, itemId, collectionItemId});
    icon->loadPicture();
    // The position is taken now, so the delayed step doesn't need the source any more.
    icon->moveTo(source.x(), source.y(), source.z());
    for (const auto& [heart, action] : HEART_ACTIONS) {
        if (itemId == heart) {
            QuestManager::instance().updateQuestsTasks(action, itemId, false, quantity, true);
        }
    }
    // Three icons made together wait 200, 400 and 600 ms. The callback holds its own reference to
    // the icon until then.
    Loop::instance().schedule(LOOT_INTERVAL * ++single<PendingLoot>().lootsNum, [icon] {
        // Counted down before the check for a view, or icons that find no map would lengthen the
        // delay of all later ones.
        --single<PendingLoot>().lootsNum;
        if (const auto view = GameLayers::instance().isoStage()) {
            view->addObject(icon, IsoLayer::LOOT_SCENE);
        }
    });
}

} // namespace tavrenn::GameUtils
