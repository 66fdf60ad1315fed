/*
 * Drives the campaign chart: which islands are open, which one is selected, and how the chart is
 * dragged and thrown. A tap on an island selects it and moves the shared attack button to it, and
 * the same tap then reaches the chart, where _shoponce keeps it from hiding the button again. A
 * press starts listening on the stage, moves shift the chart within its limits, and the release
 * turns the latest speed into a throw. _wasDragged outlives the release so that the click after a
 * drag selects nothing.
 */
#include "game/view/popup/battle/CampaignMap.h"

#include "game/GameLayers.h"
#include "game/model/GameObjectManager.h"
#include "game/model/Player.h"
#include "game/view/components/buttons/BasicBitmapButton.h"
#include "game/view/components/list/ScrollTouchList.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "platform/clip/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "rules/Battle.h"
#include "rules/BattleMapInfo.h"
#include "services/config/AppConfig.h"

#include <algorithm>
#include <cmath>

namespace tavrenn {
namespace {

/// The chart has room for more islands than there are maps.
constexpr int ISLAND_SLOTS = 41;
/// From an island's origin to the top centre of the attack button. It stands below the island: any
/// higher and it hides the island just chosen, most of it on a small screen.
constexpr Point BUTTON_ANCHOR{56, 122};
// Together with the anchor this gives 122 + 80 = 202 units that must fit below an island's origin.
constexpr double BUTTON_HEIGHT = 80;
/// An island with its attack button.
constexpr double ISLAND_HEIGHT = BUTTON_ANCHOR.y + BUTTON_HEIGHT;
constexpr double NAME_Y = 10;
constexpr double NAME_Y_OVER_STARS = -20;

/// The speed of a throw is measured over at least this many milliseconds.
constexpr double SAMPLE_TIME = 50;
/// There is nothing to see beyond the ends of the chart.
constexpr ThrowOptions THROW{.resistance = 300, .overshootSeconds = 0};
/// Ahead of the buttons, which keep their events to themselves.
constexpr ListenerOptions CAPTURE{.capture = true};

// The maps are sorted by id, on which the search in showNewest relies.
const auto& campaignMaps() {
    return GameObjectManager::getInstance().pvemapMap();
}

void drawIsland(const MovieClip& island, const PveMapInfo& map, const PlayerPveLog& progress) {
    island.clip("pvebri")->setVisible(map.id <= progress.battlemapid());
    island.clip("pveweapon")->setVisible(false);

    const bool hasResult = progress.pveLog().contains(map.id);
    const auto name = island.textField("islandname");
    name->setText(AppConfig::text().getValue(map.name));
    // An island with a result has its name moved up by 30 to make room for the stars.
    name->setY(hasResult ? NAME_Y_OVER_STARS : NAME_Y);

    const int won = progress.entryOf(map.id).stars;
    for (int star = 1; star <= rules::MAX_STARS; ++star) {
        island.clip("bristar" + std::to_string(star))->setVisible(hasResult);
        // With two of three stars won, all the bright ones are visible and only the third dark
        // one.
        island.clip("darstar" + std::to_string(star))->setVisible(hasResult && star > won);
    }
}

} // namespace

CampaignMap::CampaignMap(Ref<MovieClip> chart, double viewHeight, Callback onAttack)
    : _chart(std::move(chart)), _viewHeight(viewHeight), _onAttack(std::move(onAttack)) {}

void CampaignMap::init() {
    for (int slot = 1; slot <= ISLAND_SLOTS; ++slot) {
        const auto island = _chart->clip("pve" + std::to_string(slot));
        // Slot 1 stands for the first map id, slot 2 for the next, and so on. A slot without a
        // record is hidden.
        const PveMapInfo* map =
            findRecord(campaignMaps(), rules::BattleMapInfo::FIRST_MAP_ID + slot - 1);
        island->setVisible(map != nullptr);
        // The island's inner parts take no clicks of their own, so the island itself is the
        // target.
        island->setMouseChildren(false);
        island->addEventListener(MouseEvent::CLICK, this, [this, map] {
            if (map && !_wasDragged) {
                select(*map);
            }
        });
    }
    _attackButton = _chart->add(
        textButton(AppConfig::text().getValue("attack"), _onAttack, "button_green_164_80", 1, 32));
    _attackButton->setName("attackIsland");
    _attackButton->setVisible(false);

    _chart->addEventListener(MouseEvent::CLICK, this, &CampaignMap::onTap);
    _chart->addEventListener(MouseEvent::MOUSE_DOWN, this, &CampaignMap::onPress);
}

// Returns a copy. Without a player or a log, only the first map counts as open.
PlayerPveLog CampaignMap::progress() {
    const auto& player = GameObjectManager::getInstance().activePlayer();
    return player && player->pvelog() ? *player->pvelog()
                                      : PlayerPveLog(rules::BattleMapInfo::FIRST_MAP_ID);
}

// Goes by the map's index, while init pairs slots with ids. The two must agree, or the button
// would land beside the wrong island.
Ref<MovieClip> CampaignMap::islandOf(const PveMapInfo& map) const {
    return _chart->clip("pve" + std::to_string(map.index));
}

void CampaignMap::redraw() {
    const PlayerPveLog current = progress();
    for (const auto& [id, map] : campaignMaps()) {
        drawIsland(*islandOf(map), map, current);
    }
}

void CampaignMap::showNewest() {
    // This is the first map beyond the player's progress, so the one before it is the newest open
    // one. If it is the very first map, nothing is open and there is nothing to select.
    const auto firstLocked = campaignMaps().upper_bound(progress().battlemapid());
    if (firstLocked == campaignMaps().begin()) {
        return;
    }
    const PveMapInfo& newest = std::prev(firstLocked)->second;
    select(newest);

    const double top = islandOf(newest)->y();
    const bool isOnFirstScreen = top + ISLAND_HEIGHT <= _viewHeight;
    // A throw still running would carry the chart away from the position set next.
    killTweensOf(_chart);
    // In a view 720 high, an island at 300 ends at 502 and the chart stays at the top. One at 600
    // would end at 802, so the chart moves to 360 - 600 = -240, if its lower end allows it.
    _chart->setY(isOnFirstScreen ? 0 : std::clamp(_viewHeight / 2 - top, lowestY(), 0.0));
}

void CampaignMap::select(const PveMapInfo& map) {
    // A locked island only brings up the message; the earlier selection stays.
    if (map.id > progress().battlemapid()) {
        showRisingMessage(GameLayers::instance().tooltipContainer(),
                          GameLayers::stageArea().centre(),
                          AppConfig::text().getValue("unlock_map"), CCColors::WHITE);
        return;
    }
    // Points into the shared map table, so that record must stay where it is for as long as it is
    // selected.
    _selection = &map;
    _shoponce = true;
    _attackButton->setVisible(true);
    // Centres the button on the anchor: one 160 wide starts 56 - 80 = -24 from the island's
    // origin.
    _attackButton->setPosition(islandOf(map)->position() + BUTTON_ANCHOR -
                               Point{_attackButton->width() / 2, 0});
}

void CampaignMap::onTap() {
    // The flag is used up by the first real tap. After a drag it is not even read, so it remains
    // for the next one.
    if (!_wasDragged && !std::exchange(_shoponce, false)) {
        _attackButton->setVisible(false);
    }
}

double CampaignMap::pointerY() const {
    // Measured in the parent, because the chart's own coordinates move along with it during a
    // drag.
    return _chart->parent()->mousePosition().y;
}

double CampaignMap::lowestY() const {
    // A chart reaching down to 2000 in a view of 720 can go to -1280. One shorter than the view
    // gives 0 and stays put, which also keeps the clamps' lower bound from passing the upper.
    return std::min(_viewHeight - _chart->localBounds().bottom(), 0.0);
}

void CampaignMap::onPress() {
    // On the stage, so that a finger that leaves the chart still lets go of it.
    Stage::instance().addEventListener(MouseEvent::MOUSE_MOVE, this, &CampaignMap::onDrag, CAPTURE);
    Stage::instance().addEventListener(MouseEvent::MOUSE_UP, this, &CampaignMap::onRelease,
                                       CAPTURE);
    // Catches a chart that is still gliding, before its position is recorded as the start of the
    // drag.
    killTweensOf(_chart);
    _pressedAt = _chart->y();
    _pressY = pointerY();
    _wasDragged = false;
    _older = _newer = {_pressedAt, getTimer()};
}

void CampaignMap::onDrag(MouseEvent& event) {
    // A move without the button held means that the release never arrived, so it is made up for
    // here.
    if (!event.buttonDown) {
        onRelease();
        return;
    }
    const double travel = pointerY() - _pressY;
    // Once past the tolerance it stays a drag, even if the finger returns to where it started.
    _wasDragged = _wasDragged || std::abs(travel) >= ScrollTouchList::TAP_TOLERANCE;
    _chart->setY(std::clamp(_pressedAt + travel, lowestY(), 0.0));
    if (getTimer() - _older.time > SAMPLE_TIME) {
        // The newer sample becomes the older one and the present position takes its place, so the
        // speed reflects the latest movement and not the whole drag.
        _older = std::exchange(_newer, {_chart->y(), getTimer()});
    }
}

void CampaignMap::onRelease() {
    Stage::instance().removeEventListeners(this);
    const double seconds = (getTimer() - _older.time) / 1000;
    // A release in the same millisecond as the sample would divide by zero, so it counts as
    // standing still. A shift of 30 units in 60 milliseconds gives 500 a second.
    const double speed = seconds > 0 ? (_chart->y() - _older.y) / seconds : 0;
    throwTween(_chart, THROW).y(Throw{.speed = speed, .min = lowestY(), .max = 0});
}

} // namespace tavrenn
