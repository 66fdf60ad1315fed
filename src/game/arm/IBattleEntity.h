#pragma once

namespace tavrenn {

class IArm;

/// Anything that a weapon can hurt: building views and troops.
class IBattleEntity {
public:
    virtual ~IBattleEntity() = default;

    /// Its model's health has reached 0.
    virtual void onDamage() = 0;
    /// Takes a blow of `arm.hurtValue()`. A lethal one may dispose the victim within the call.
    virtual void onAttacked(const IArm& arm) = 0;

    virtual int health() const = 0;
    virtual int maxHealth() const = 0;
};

} // namespace tavrenn
