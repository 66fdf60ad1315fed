/*
 * Lays a cover and a centred message over the whole stage; both follow the stage when it is
 * resized.
 */
#include "game/view/loaders/AreaLoadingScreen.h"

#include "game/GameLayers.h"
#include "game/util/GameUtils.h"
#include "game/view/components/Layout.h"
#include "game/view/components/labels/Labels.h"
#include "services/events/GameEvent.h"

namespace tavrenn {

void AreaLoadingScreen::init() {
    _loadingField = addNew<BasicLabel>("", CCColors::WHITE, 30);
    hide();
    GameLayers::instance().addEventListener(GameEvent::RESIZE_EVENT, this,
                                            &AreaLoadingScreen::layOut);
}

void AreaLoadingScreen::show(std::string_view text) {
    _loadingField->setLabel(text);
    // A new text has a new width, so the label must be centred again.
    layOut();
    setVisible(true);
}

const std::string& AreaLoadingScreen::text() const {
    return _loadingField->label().text();
}

void AreaLoadingScreen::layOut() {
    // The first call finds no cover and makes one; later calls replace it only if the stage's area
    // has changed.
    if (!_cover || _cover->localBounds() != GameLayers::stageArea()) {
        removeChild(_cover);
        _cover = GameUtils::getGameStageMask();
        // Index 0 keeps the cover beneath the message.
        addChildAt(_cover, 0);
    }
    centreIn(*_loadingField, GameLayers::stageArea());
}

} // namespace tavrenn
