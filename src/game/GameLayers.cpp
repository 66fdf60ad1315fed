/*
 * Fills the array of layers once at set-up and builds the area loading screen when it is first
 * asked for. Sizes are read from the stage at each call.
 */
#include "game/GameLayers.h"

#include "game/view/loaders/AreaLoadingScreen.h"
#include "platform/display/Stage.h"

namespace tavrenn {

double GameLayers::stageWidth() {
    return Stage::instance().stageWidth();
}

double GameLayers::stageHeight() {
    return Stage::instance().stageHeight();
}

Rect GameLayers::stageArea() {
    return Stage::instance().area();
}

void GameLayers::init() {
    for (auto& layer : _layers) {
        layer = make<Sprite>();
    }
    // These lie above layers that take input, so they must not catch the pointer.
    for (const Layer seeThrough : {Top, Animation, Tooltip}) {
        _layers[seeThrough]->setMouseEnabled(false);
    }
}

AreaLoadingScreen& GameLayers::areaLoadingScreen() {
    if (!_areaLoadingScreen) {
        _areaLoadingScreen = loadingScreenContainer().addNew<AreaLoadingScreen>();
    }
    return *_areaLoadingScreen;
}

} // namespace tavrenn
