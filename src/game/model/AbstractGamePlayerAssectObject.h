#pragma once

#include "engine/iso/entities/IPlayerAsset.h"
#include "game/model/BuildingType.h"
#include "game/model/ModelEvents.h"
#include "game/model/catalogue/AbstractGameObject.h"
#include "platform/events/EventDispatcher.h"

namespace tavrenn {

class Player;

/// The base of every placed object and of every troop on a map.
class AbstractGamePlayerAssectObject : public EventDispatcher, public IPlayerAsset {
public:
    /// Sets the members of a server record, skipping unknown ones.
    void applyRecord(const Value& record);
    virtual bool setProperty(std::string_view name, const Value& value);

    /// The catalogue's record of its kind; a blank one when the item id is unknown.
    virtual const AbstractStaticMapObject& record() const = 0;
    bool hasRecord() const { return !record().id.empty(); }
    const std::string& base_cache_key() const final { return record().base_cache_key; }
    const std::string& shadow_key() const { return record().shadow_key; }

    BuildingType type() const { return _type; }
    /// The type as the wire spells it.
    std::string typeName() const { return std::string(buildingTypeName(_type)); }

    /// A local sequence number.
    int id() const { return _id; }
    void setId(int id) { _id = id; }

    /// The server's id of the object; -1 until the server has given one.
    int dataid() const { return _dataid; }
    void setDataid(int dataid) { _dataid = dataid; }

    const std::string& itemid() const { return _itemid; }
    virtual void setItemid(const std::string& itemid) { _itemid = itemid; }

    int level() const { return _level; }
    virtual void setLevel(int level) { _level = level; }

    /// The cell of the footprint's origin, `iso_x` and `iso_y` on the wire; -1 while not placed.
    int gridX() const final { return _gridX; }
    int gridY() const final { return _gridY; }
    void setGridX(int column) { _gridX = column; }
    void setGridY(int row) { _gridY = row; }

    const std::string& direction() const final { return _direction; }
    void setDirection(const std::string& direction) final { _direction = direction; }

    /// Starts as the full health of the level at which it is first read. Traps, props and garbage
    /// have no health, and read -1.
    int health() const;
    /// 0 or less is stored as 0 and dispatches `PlayerAssectEvent::DAMAGED`, every time.
    void setHealth(int health);
    int maxHealth() const { return hasHealth() ? record().getHealth(_level) : 0; }

    /// The last change, in server milliseconds. It is set in seconds, as the wire has it.
    double updatetime() const { return _updatetime; }
    void setUpdatetime(double seconds) { _updatetime = seconds * 1000; }

    /// The neighbour while one is visited, else the active player.
    static Ref<Player> player();
    /// That player's game user id; empty without one.
    static std::string gameuid();

protected:
    AbstractGamePlayerAssectObject(BuildingType type, int id) : _type(type), _id(id) {}

    virtual bool hasHealth() const { return true; }

private:
    static constexpr int UNHURT = -1;

    BuildingType _type;
    int _id;
    int _dataid = -1;
    std::string _itemid;
    int _level = 1;
    int _gridX = -1;
    int _gridY = -1;
    std::string _direction = "SE";
    mutable int _health = UNHURT;
    double _updatetime = 0;
};

} // namespace tavrenn
