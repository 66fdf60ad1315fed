#pragma once

#include "game/model/PlayerBarrackBuilding.h"
#include "game/view/iso/IsoBuilding.h"

namespace tavrenn {

class BuildingHoverGraphicBase;
class TrainingOverlay;

/// A barrack, with the unit in training or the hint to train over it.
class GameIsoPlayerBarrackBuilding : public IsoBuildingOf<PlayerBarrackBuilding> {
public:
    using IsoBuildingOf::IsoBuildingOf;

    void onClick(const MouseEvent* event = nullptr) override;
    void dispose() override;

    void showTrainingBar(const Pet& pet) override;
    void updateTrainingBar(double millisLeft, double progress) override;
    void setTrainingBarVisible(bool visible) override;
    void removeTrainingBar() override;
    void setTrainHintVisible(bool visible) override;

protected:
    std::string_view clickSound() const override;

private:
    /// Made on first use.
    TrainingOverlay& training();

    Ref<BuildingHoverGraphicBase> _hover;
    Ref<TrainingOverlay> _training;
};

} // namespace tavrenn
