#pragma once

#include "game/arm/IArm.h"
#include "platform/display/Sprite.h"

namespace tavrenn {

/// What the pooled weapons share. One that takes time is busy from `begin` until `destroy`, and
/// holds on to its target meanwhile, so that the shot lands whoever dies first.
class Weapon : public Sprite, public IArm {
public:
    std::string_view type() const override { return _type; }
    bool isActive() const override { return _target != nullptr; }
    int hurtValue() const override { return _hurtValue; }
    void destroy() override;

protected:
    explicit Weapon(std::string_view type) : _type(type) {}
    void init() override;

    void begin(IsoMapEntity& target, int damage);
    /// Only while busy.
    IsoMapEntity& target() const { return *_target; }
    int damage() const { return _damage; }

    /// Hands a blow to a building, wall or troop, unless that has left the map.
    void strike(IsoMapEntity& victim, int blow);
    /// Adds the first frame of an entry of the arms atlas, hanging by its top-left corner.
    DisplayObject& addSkin(std::string_view name);

private:
    std::string_view _type;
    Ref<IsoMapEntity> _target;
    int _damage = 0;
    int _hurtValue = 0;
};

} // namespace tavrenn
