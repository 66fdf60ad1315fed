#pragma once

#include "game/model/PlayerWorkerBuilding.h"
#include "game/view/iso/IsoBuilding.h"

namespace tavrenn {

/// A builder's hut. A "z" floats over it while the builder is in.
class GameIsoPlayerWorkerBuilding : public IsoBuildingOf<PlayerWorkerBuilding> {
public:
    using IsoBuildingOf::IsoBuildingOf;

    PlayerWorkerBuilding& playerWorkerBuilding() const { return typedModel(); }
    int offsetGrid() const override { return 0; }

    void showZanimation();
    void hideZanimation();
    bool isSleeping() const { return _zanimation != nullptr; }

    void onClick(const MouseEvent* event = nullptr) override;
    void unClick() override;

protected:
    void onStateChanged(BuildingStatus status) override;
    void clearOtherSkin() override;

private:
    Ref<TextureSprite> _zanimation;
};

} // namespace tavrenn
