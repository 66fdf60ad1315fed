#include "engine/iso/actions/IIsoAction.h"

#include "engine/iso/entities/IsoMovableEntity.h"

namespace tavrenn {

void IIsoAction::mirror(IsoMovableEntity& entity) {
    // In this order, because asking for the drawn direction may turn the entity.
    const Direction drawn = entity.virtualDirection();
    entity.spritesContainer()->setScaleX(drawn == entity.direction() ? 1 : -1);
}

} // namespace tavrenn
