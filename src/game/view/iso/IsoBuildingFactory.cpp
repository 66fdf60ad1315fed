/*
 * Chooses the class that draws a player's building on the iso map. The model's type selects a
 * case, and viewOf casts the model to the class that the chosen view names as its Model before
 * building the view from it. The caller gets back a plain IsoBuilding and need not know which
 * class it was given.
 */
#include "game/view/iso/GameIsoPlayerBarrackBuilding.h"
#include "game/view/iso/GameIsoPlayerBomb.h"
#include "game/view/iso/GameIsoPlayerContainerBuilding.h"
#include "game/view/iso/GameIsoPlayerDefenceBuilding.h"
#include "game/view/iso/GameIsoPlayerGarbage.h"
#include "game/view/iso/GameIsoPlayerOutputBuilding.h"
#include "game/view/iso/GameIsoPlayerProp.h"
#include "game/view/iso/GameIsoPlayerTownBuilding.h"
#include "game/view/iso/GameIsoPlayerWall.h"
#include "game/view/iso/GameIsoPlayerWorkerBuilding.h"

namespace tavrenn {
namespace {

// The cast is static and so is not checked at run time: the type that a model reports must agree
// with its real class.
template <class View>
Ref<IsoBuilding> viewOf(const Ref<PlayerBuilding>& model) {
    return make<View>(std::static_pointer_cast<typename View::Model>(model));
}

} // namespace

Ref<IsoBuilding> IsoBuilding::create(const Ref<PlayerBuilding>& model) {
    switch (model->type()) {
    case BuildingType::Town:
        return viewOf<GameIsoPlayerTownBuilding>(model);
    case BuildingType::Worker:
        return viewOf<GameIsoPlayerWorkerBuilding>(model);
    case BuildingType::Barrack:
        return viewOf<GameIsoPlayerBarrackBuilding>(model);
    case BuildingType::Output:
        return viewOf<GameIsoPlayerOutputBuilding>(model);
    case BuildingType::Defence:
        return viewOf<GameIsoPlayerDefenceBuilding>(model);
    case BuildingType::Container:
        return viewOf<GameIsoPlayerContainerBuilding>(model);
    case BuildingType::Wall:
        return viewOf<GameIsoPlayerWall>(model);
    case BuildingType::Bomb:
        return viewOf<GameIsoPlayerBomb>(model);
    case BuildingType::Garbage:
        return viewOf<GameIsoPlayerGarbage>(model);
    // None leaves the switch and becomes a prop, as would a value that matches no case.
    case BuildingType::None:
        break;
    }
    return viewOf<GameIsoPlayerProp>(model);
}

} // namespace tavrenn
