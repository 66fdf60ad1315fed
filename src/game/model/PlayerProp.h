#pragma once

#include "game/model/PlayerBuilding.h"
#include "game/model/catalogue/Building.h"

namespace tavrenn {

/// A decoration. It is loaded with its base but not put on the map.
class PlayerProp : public PlayerBuilding {
public:
    PlayerProp();

    bool setProperty(std::string_view name, const Value& value) override;
    const Prop& record() const override;

    bool is_sold() const { return _is_sold; }
    int sellMoneyValue() const { return record().coin_destroy; }

protected:
    bool hasHealth() const override { return false; }

private:
    bool _is_sold = false;
};

} // namespace tavrenn
