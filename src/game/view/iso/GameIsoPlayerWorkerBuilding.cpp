/*
 * Floats an animated "z" over a builder's hut and takes it away again. The reference to the
 * animation is also the flag for it, so showing it twice adds no second one and hiding it twice
 * does nothing. A click hides it, and ending the selection brings it back only at home and while
 * the model is not busy.
 */
#include "game/view/iso/GameIsoPlayerWorkerBuilding.h"

#include "game/model/GameState.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {
namespace {

constexpr int SNORE_FRAME_RATIO = 4;

} // namespace

void GameIsoPlayerWorkerBuilding::showZanimation() {
    if (_zanimation || isDisposed()) {
        return;
    }
    _zanimation =
        spritesContainer()->addNew<TextureSprite>(ViewFactory::getBuildingAnimationVector("z"),
                                                  FrameOptions{.frameRatio = SNORE_FRAME_RATIO});
    _zanimation->setPosition(-_zanimation->width() / 2, -_zanimation->height());
}

void GameIsoPlayerWorkerBuilding::hideZanimation() {
    if (_zanimation) {
        // The field is emptied before the disposal runs, so isSleeping() is already false by then.
        std::exchange(_zanimation, nullptr)->dispose();
    }
}

void GameIsoPlayerWorkerBuilding::onClick(const MouseEvent* event) {
    IsoBuilding::onClick(event);
    hideZanimation();
}

void GameIsoPlayerWorkerBuilding::unClick() {
    IsoBuilding::unClick();
    if (isAtHome() && !typedModel().isBusy()) {
        showZanimation();
    }
}

void GameIsoPlayerWorkerBuilding::onStateChanged(BuildingStatus status) {
    IsoBuilding::onStateChanged(status);
    // The builders' next count brings it back if this one is in.
    if (status == BuildingStatus::ST_IDLE) {
        hideZanimation();
    }
}

void GameIsoPlayerWorkerBuilding::clearOtherSkin() {
    hideZanimation();
}

} // namespace tavrenn
