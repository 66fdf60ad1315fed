#pragma once

#include "game/model/PlayerContainerEntity.h"
#include "game/view/iso/IsoBuilding.h"
#include "game/view/iso/Plunder.h"

namespace tavrenn {

/// A storage, which shows how full it is and loses some of it with every blow, or an army camp.
class GameIsoPlayerContainerBuilding : public IsoBuildingOf<PlayerContainerEntity> {
public:
    explicit GameIsoPlayerContainerBuilding(const Ref<PlayerContainerEntity>& model);

    int offsetGrid() const override { return isCamp() ? 2 : 1; }
    void setGridPoint(GridPoint cell) override;
    /// Where it stood before its last move.
    GridPoint lastGridPoint() const { return _lastGridPoint; }

    void onClick(const MouseEvent* event = nullptr) override;
    void unClick() override;
    void onAttacked(const IArm& arm) override;
    void updateImgWithLevel() override;
    void changeStoredSkin(const std::string& pictureKey) override;

protected:
    void init() override;
    void clearOtherSkin() override;
    std::string_view clickSound() const override;

private:
    bool isCamp() const { return typedModel().containType() == ContainType::Camp; }

    Plunder _plunder;
    GridPoint _lastGridPoint;
    /// The picture of its contents.
    Ref<TextureSprite> _contents;
    std::string _contentsKey;
};

} // namespace tavrenn
