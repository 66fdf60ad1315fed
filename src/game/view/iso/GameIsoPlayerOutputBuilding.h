#pragma once

#include "game/model/PlayerOutputBuilding.h"
#include "game/view/iso/IsoBuilding.h"

namespace tavrenn {

class IconBubble;

/// A mine. At home a bubble shows when it can be collected, and a tap collects.
class GameIsoPlayerOutputBuilding : public IsoBuildingOf<PlayerOutputBuilding> {
public:
    explicit GameIsoPlayerOutputBuilding(const Ref<PlayerOutputBuilding>& model);

    void onClick(const MouseEvent* event = nullptr) override;
    void showCollectAnimation(ResourceAmount collected) override;
    void showFloatUpText(std::string_view text, Rgb color = 0xFFFFFF);
    void sayStorageIsFull() const;
    void dispose() override;

    /// Null while it does not show.
    Ref<IconBubble> bubble() const;

protected:
    void init() override;
    void onStateChanged(BuildingStatus status) override;
    std::string_view clickSound() const override;

private:
    bool makesOil() const { return typedModel().produceType() == Resource::Oil; }
    void onClickBubble();
    /// False, and nothing happens, unless the mine is ready and the storages have room.
    bool collect();
    void showBubble(Rgb color);
    void hideBubble();

    Ref<IconBubble> _canHarvestIcon;
};

} // namespace tavrenn
