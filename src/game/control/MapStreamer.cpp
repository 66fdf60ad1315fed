/*
 * Spreads the filling of a map over many frames. The constructor gathers the player's objects into
 * one list per kind, init adds the walls and starts listening for frames, and each step then takes
 * the entry at one shared index from every list that is long enough. When the index reaches the
 * longest list's length, the listening stops and the callback runs.
 */
#include "game/control/MapStreamer.h"

#include "game/view/iso/GameIsoPlayerGraveStone.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "platform/core/Log.h"
#include "platform/time/Loop.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr BuildingType STREAMED_KINDS[] = {
    BuildingType::Town,   BuildingType::Worker,  BuildingType::Defence, BuildingType::Container,
    BuildingType::Output, BuildingType::Barrack, BuildingType::Garbage, BuildingType::Bomb};

void addToMap(const Ref<PlayerBuilding>& model) {
    GameMap& map = GameMap::instance();
    // An object that is put away is at -1, and another player's record may say anything.
    if (model->hasRecord() && map.getTileAt(model->gridX(), model->gridY())) {
        guarded([&] { map.addObject(IsoBuilding::create(model)); });
    }
}

void addGraveStone(GridPoint cell) {
    const auto stone = make<GameIsoPlayerGraveStone>();
    stone->moveToGrid(cell.gridX, cell.gridY);
    GameMap::instance().addObject(stone);
}

} // namespace

MapStreamer::MapStreamer(const Player& player, Callback onComplete)
    : _walls(player.buildingsOfType(BuildingType::Wall)),
      _graveStones(player.getGraveStonesArray()),
      _onComplete(std::move(onComplete)) {
    // If the longest list has 40 entries, steps 0 to 39 add objects and the next one reports
    // completion.
    _frames = std::max(_frames, _graveStones.size());
    for (const BuildingType kind : STREAMED_KINDS) {
        _kinds.push_back(player.buildingsOfType(kind));
        _frames = std::max(_frames, _kinds.back().size());
    }
}

void MapStreamer::init() {
    addFrameListener(this, &MapStreamer::step);
    std::for_each(_walls.rbegin(), _walls.rend(), addToMap);
}

void MapStreamer::step() {
    const std::size_t index = _index++;
    if (index == _frames) {
        // Comes before the callback, so that completion is reported once. No member is touched
        // after the callback, which may let go of the streamer.
        removeFrameListener(this, &MapStreamer::step);
        _onComplete();
        return;
    }
    for (const Player::List<PlayerBuilding>& models : _kinds) {
        if (index < models.size()) {
            addToMap(models[index]);
        }
    }
    if (index < _graveStones.size()) {
        addGraveStone(_graveStones[index]);
    }
}

} // namespace tavrenn
