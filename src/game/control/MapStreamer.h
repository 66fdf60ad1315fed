#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/model/Player.h"
#include "platform/core/Callback.h"

namespace tavrenn {

/// Puts a player's objects on the map: the walls at once, and then one object of each other kind
/// a frame, so that no frame has to make them all. Dropping the streamer abandons the rest.
class MapStreamer : public Object {
public:
    /// `onComplete` runs on the frame after the last object.
    MapStreamer(const Player& player, Callback onComplete);

private:
    void init() override;
    void step();

    Player::List<PlayerBuilding> _walls;
    std::vector<Player::List<PlayerBuilding>> _kinds;
    std::vector<GridPoint> _graveStones;
    Callback _onComplete;
    std::size_t _index = 0;
    /// The length of the longest list; an empty base takes one frame too.
    std::size_t _frames = 1;
};

} // namespace tavrenn
