#pragma once

#include "engine/iso/entities/IsoStaticEntity.h"

namespace tavrenn {

/// What a fallen troop leaves behind. It owns no tile; at home a tap on one clears them all.
class GameIsoPlayerGraveStone : public IsoStaticEntity {
public:
    GameIsoPlayerGraveStone();

    bool canOwnTiles() const override { return false; }
    /// The middle of its cell, in the screen coordinates of the map's scenes.
    Point anchorPoint() const;
    void onClick(const MouseEvent* event = nullptr) override;

protected:
    void init() override;
    std::string xmlName() const override { return "PlayerGraveStone"; }
};

} // namespace tavrenn
