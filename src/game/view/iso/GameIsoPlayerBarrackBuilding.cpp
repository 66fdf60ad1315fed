/*
 * Shows a barrack's training state in an overlay above the building. The bar and hint methods all
 * go through training(), which builds the hover and the overlay inside it on the first call and
 * reuses them afterwards. A barrack that never had such a call has no hover, hence the test in
 * dispose.
 */
#include "game/view/iso/GameIsoPlayerBarrackBuilding.h"

#include "game/util/sound/GameSoundMap.h"
#include "game/view/context/BuildingHoverGraphics.h"
#include "game/view/context/TrainingOverlay.h"
#include "game/view/iso/DisplayObjectMouseController.h"
#include "game/view/iso/GameIsoStage.h"

namespace tavrenn {

void GameIsoPlayerBarrackBuilding::onClick(const MouseEvent* event) {
    IsoBuilding::onClick(event);
    typedModel().showTrainInfo(true);
}

void GameIsoPlayerBarrackBuilding::dispose() {
    IsoBuilding::dispose();
    if (_hover) {
        _hover->dispose();
    }
}

// Calls that only hide or remove something build the overlay as well. _hover and _training are set
// together, so testing one is enough.
TrainingOverlay& GameIsoPlayerBarrackBuilding::training() {
    if (!_training) {
        _hover = make<BuildingHoverGraphicBase>();
        _training = _hover->content().addNew<TrainingOverlay>();
        GameIsoStage::instance().addObject(_hover, IsoLayer::OVERLAY_SCENE);
        _hover->update(this);
        _hover->show();
    }
    return *_training;
}

void GameIsoPlayerBarrackBuilding::showTrainingBar(const Pet& pet) {
    training().showBar(pet);
}

void GameIsoPlayerBarrackBuilding::updateTrainingBar(double millisLeft, double progress) {
    training().updateBar(millisLeft, progress);
}

void GameIsoPlayerBarrackBuilding::setTrainingBarVisible(bool visible) {
    training().setBarVisible(visible);
}

void GameIsoPlayerBarrackBuilding::removeTrainingBar() {
    training().removeBar();
}

// A request made while the barrack is selected is not remembered, so it takes another call after
// the selection ends to bring the hint up.
void GameIsoPlayerBarrackBuilding::setTrainHintVisible(bool visible) {
    // The tap took the hint away, and while the barrack is selected its name stands there.
    const bool isSelected =
        DisplayObjectMouseController::getInstance().lastSelectedIsoBuilding().get() == this;
    training().setHintVisible(visible && !isSelected);
}

std::string_view GameIsoPlayerBarrackBuilding::clickSound() const {
    return GameSoundMap::Click_NormalBuilding;
}

} // namespace tavrenn
