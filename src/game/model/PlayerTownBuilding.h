#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

/// The town hall, which holds some of the coin and oil that an attacker can loot.
class PlayerTownBuilding : public PlayerBuilding {
public:
    explicit PlayerTownBuilding(bool isNew = false);

    bool setProperty(std::string_view name, const Value& value) override;
    const TownBuilding& record() const override;

    int coin() const { return _coin; }
    void setCoin(int coin) { _coin = coin; }
    int oil() const { return _oil; }
    void setOil(int oil) { _oil = oil; }

private:
    int _coin = 0;
    int _oil = 0;
};

} // namespace tavrenn
