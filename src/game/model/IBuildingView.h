#pragma once

#include "game/model/ResourceChange.h"

#include <string>

namespace tavrenn {

struct Pet;

/// What a building's model asks of its view on the map. The view hands itself over with
/// `PlayerBuilding::setView`, and overrides the operations of its own kind.
class IBuildingView {
public:
    virtual ~IBuildingView() = default;

    /// Redraws for the model's level.
    virtual void updateImgWithLevel() = 0;
    /// Leaves the map for good: its construction was cancelled.
    virtual void removeFromMap() = 0;

    /// Producers: the amount rises over the building and its particles fly.
    virtual void showCollectAnimation(ResourceAmount /*collected*/) {}

    /// Containers: the "Full!" tooltip.
    virtual void showStateTooltip(const std::string& /*text*/) {}
    virtual void hideStateTooltip() {}
    /// Storages: lays a picture of the contents over the building; the empty key removes it.
    virtual void changeStoredSkin(const std::string& /*pictureKey*/) {}

    /// Barracks: the row with the troop's icon, a progress bar and the time left.
    virtual void showTrainingBar(const Pet& /*pet*/) {}
    virtual void updateTrainingBar(double /*millisLeft*/, double /*progress*/) {}
    virtual void setTrainingBarVisible(bool /*visible*/) {}
    virtual void removeTrainingBar() {}
    /// Barracks: the hint that invites the player to train.
    virtual void setTrainHintVisible(bool /*visible*/) {}
};

} // namespace tavrenn
