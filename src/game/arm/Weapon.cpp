/*
 * Keeps the target and damage of a shot under way, and passes blows on to whatever can be
 * attacked.
 */
#include "game/arm/Weapon.h"

#include "engine/iso/entities/IsoMapEntity.h"
#include "game/arm/IBattleEntity.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {

void Weapon::init() {
    Sprite::init();
    setInteractive(false);
}

void Weapon::begin(IsoMapEntity& target, int damage) {
    _target = refOf(&target);
    _damage = damage;
}

void Weapon::destroy() {
    removeFromParent();
    // From here on `isActive` is false.
    _target.reset();
}

void Weapon::strike(IsoMapEntity& victim, int blow) {
    auto* hurtable = dynamic_cast<IBattleEntity*>(&victim);
    if (hurtable && !victim.isDisposed()) {
        // Keeps the victim alive through `onAttacked`, even if the blow makes its other holders
        // let go.
        const Ref<IsoMapEntity> held = refOf(&victim);
        // Set before the call, so that the victim can read this blow through `hurtValue`.
        _hurtValue = blow;
        hurtable->onAttacked(*this);
    }
}

DisplayObject& Weapon::addSkin(std::string_view name) {
    const auto skin = addNew<TextureSprite>(ViewFactory::getArmsVector(name),
                                            FrameOptions{.autoPlay = false, .trim = true});
    skin->goToAndStop(0);
    return *skin;
}

} // namespace tavrenn
