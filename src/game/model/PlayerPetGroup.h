#pragma once

#include "platform/core/Object.h"

#include <string>

namespace tavrenn {

class Value;
struct Pet;

/// The troops of one kind that a player owns.
class PlayerPetGroup : public Object {
public:
    explicit PlayerPetGroup(std::string itemid = {}, int number = 0);

    void applyRecord(const Value& record);

    /// A local sequence number, as text.
    const std::string& id() const { return _id; }
    const std::string& itemid() const { return _itemid; }
    int level() const { return _level; }
    int number() const { return _number; }
    void setNumber(int number) { _number = number; }

    /// The kind's record; a blank one when the catalogue lacks it.
    const Pet& pet() const;
    bool hasRecord() const;

    const std::string& base_cache_key() const;
    /// The figures of one troop at the group's level.
    int health() const;
    int hurtValue() const;
    int oil_cost() const;

private:
    std::string _id;
    std::string _itemid;
    int _number;
    int _level = 1;
};

} // namespace tavrenn
