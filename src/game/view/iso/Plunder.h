#pragma once

#include "rules/Battle.h"
#include "rules/Economy.h"

namespace tavrenn {

class IArm;
class IsoBuilding;

/// One resource of one building, as an attacker takes it blow by blow.
class Plunder {
public:
    explicit Plunder(rules::Resource resource) : _resource(resource) {}

    /// Credits the battle with what the blow earns of the stock, to a particle and a sound.
    void take(const IsoBuilding& building, int stock, const IArm& blow);

private:
    rules::Resource _resource;
    rules::LootMeter _meter;
};

} // namespace tavrenn
