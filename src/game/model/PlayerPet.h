#pragma once

#include "game/model/AbstractGamePlayerAssectObject.h"
#include "game/model/catalogue/Pet.h"

namespace tavrenn {

/// One troop on a map: idling in a camp, fighting, or guarding a tower. Its `id` is unique among
/// all troops made.
class PlayerPet : public AbstractGamePlayerAssectObject {
public:
    explicit PlayerPet(const std::string& itemid = {}, int level = 1);

    const Pet& record() const override;
    const Pet& pet() const { return record(); }

    HeroType heroType() const { return pet().heroType(); }
    /// "ground" or "air".
    const std::string& unitType() const { return pet().unitType; }
    int hurtValue() const { return pet().getLevelHurt(level()); }
    int oil_cost() const { return pet().getLevelOilCost(level()); }
};

} // namespace tavrenn
