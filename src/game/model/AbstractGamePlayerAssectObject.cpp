/*
 * Fills a map object from server data and keeps its health. `applyRecord` hands each member by
 * name to the virtual `setProperty`, where a table picks the field or setter. The owner is not
 * stored but worked out from the game state on each call.
 */
#include "game/model/AbstractGamePlayerAssectObject.h"

#include "game/model/GameObjectManager.h"
#include "game/model/GameState.h"
#include "platform/value/PropertyTable.h"

#include <algorithm>

namespace tavrenn {

void AbstractGamePlayerAssectObject::applyRecord(const Value& record) {
    // The data id goes first, because a barrack files its training start under it.
    if (record.has("dataid")) {
        _dataid = record["dataid"].toInt();
    }
    for (const auto& [name, value] : record.members()) {
        setProperty(name, value);
    }
}

bool AbstractGamePlayerAssectObject::setProperty(std::string_view name, const Value& value) {
    using Self = AbstractGamePlayerAssectObject;
    // Item id and level go through virtual setters, so a subclass's override runs here too.
    // `iso_x` and `gridX` write one field, and the later member of a record wins.
    static const PropertyTable<Self> TABLE{
        {"dataid", &Self::_dataid},   {"itemid", &Self::setItemid},
        {"iso_x", &Self::_gridX},     {"iso_y", &Self::_gridY},
        {"gridX", &Self::_gridX},     {"gridY", &Self::_gridY},
        {"level", &Self::setLevel},   {"direction", &Self::_direction},
        {"health", &Self::setHealth}, {"updatetime", &Self::setUpdatetime},
        {"id", &Self::_id},
    };
    return TABLE.set(*this, name, value);
}

int AbstractGamePlayerAssectObject::health() const {
    // The first read fixes the number, so a later change of level leaves it as it is.
    if (_health == UNHURT && hasHealth()) {
        _health = maxHealth();
    }
    return _health;
}

void AbstractGamePlayerAssectObject::setHealth(int health) {
    // Raising negatives to 0 also keeps out -1, which `health` would take for unhurt: a call with
    // -1 leaves 0, not full health.
    _health = std::max(health, 0);
    if (_health == 0) {
        dispatchEvent(PlayerAssectEvent::DAMAGED);
    }
}

Ref<Player> AbstractGamePlayerAssectObject::player() {
    const GameObjectManager& manager = GameObjectManager::getInstance();
    return gameState() == GameState::NEIGHBOR ? manager.neighborPlayer : manager.activePlayer();
}

std::string AbstractGamePlayerAssectObject::gameuid() {
    const Ref<Player> owner = player();
    return owner ? owner->gameuid() : "";
}

} // namespace tavrenn
