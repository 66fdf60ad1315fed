/*
 * Ties an overlay's scale to the stage's zoom through a listener that `setScalable` adds and
 * removes. Each zoom rescales the drawing first, so the subclass places it at its new size.
 */
#include "game/view/context/IsoOverlaySprite.h"

#include "game/view/iso/GameIsoStage.h"

namespace tavrenn {

void IsoOverlaySprite::init() {
    IsoSprite::init();
    setScalable(true);
}

void IsoOverlaySprite::setScalable(bool scalable) {
    _scalable = scalable;
    auto& stage = GameIsoStage::instance();
    if (scalable) {
        stage.addEventListener(IsoStageEvent::ZOOM, this, &IsoOverlaySprite::onTownZoom);
        // Takes on the present zoom at once, without waiting for the next zoom event.
        onTownZoom();
    } else {
        stage.removeEventListeners(IsoStageEvent::ZOOM, this);
        container()->setScale(1);
    }
}

void IsoOverlaySprite::onTownZoom() {
    const double scale = scaleAt(GameIsoStage::instance().currentZoom());
    setScaleX(scale);
    setScaleY(scale);
    repositionContentContainer();
}

void IsoOverlaySprite::dispose() {
    GameIsoStage::instance().removeEventListeners(IsoStageEvent::ZOOM, this);
}

} // namespace tavrenn
