/*
 * Draws a progress bar sized to a map entity and fades the whole sprite in and out with tweens.
 * Width and height above the entity are taken once, in `init`, so a later `setIsomapEntity`
 * changes neither.
 */
#include "game/view/context/IsoMapEntityHealthBar.h"

#include "engine/iso/entities/IsoMapEntity.h"
#include "game/view/components/bars/ProgressBars.h"
#include "platform/tween/Tween.h"

namespace tavrenn {
namespace {

constexpr double WIDTH_PER_CELL = IsoStageConstants::TILE_SIZE * 0.8;
/// Below this share of its health the bar is red.
constexpr double DANGER = 0.5;

} // namespace

void IsoMapEntityHealthBar::init() {
    Sprite::init();
    setInteractive(false);
    setAlpha(0);
    const auto entity = isomapEntity();
    const double width = WIDTH_PER_CELL * (entity ? entity->gridWidth() : 1);
    _slideBar = addNew<StandaloneProgressBar>(CCColors::GREEN, width, BAR_HEIGHT, CCColors::BLACK);
    // Half the width to the left centres the bar on the origin: an entity 2 cells wide gets a bar
    // of 1.6 tiles that starts at -0.8.
    _slideBar->setX(-width / 2);
    if (entity && !entity->isDisposed()) {
        setY(entity->spritesContainer()->localBounds().top() - BAR_HEIGHT);
    }
}

double IsoMapEntityHealthBar::progress() const {
    return _slideBar->progress();
}

void IsoMapEntityHealthBar::setProgress(double fraction) {
    _slideBar->setProgress(fraction);
    // The limit itself is still green: 0.5 stays green and 0.49 turns red.
    _slideBar->setProgressBarColor(fraction < DANGER ? CCColors::RED : CCColors::GREEN);
}

void IsoMapEntityHealthBar::show(double seconds, double delay) {
    tween(this, seconds).alpha(1).delay(delay).overwrite(Overwrite::All);
}

void IsoMapEntityHealthBar::hide(double seconds, double delay, bool disposeAfter) {
    auto fade = tween(this, seconds).alpha(0).delay(delay).overwrite(Overwrite::All);
    if (disposeAfter) {
        fade.onComplete(this, &IsoMapEntityHealthBar::dispose);
    }
}

void IsoMapEntityHealthBar::dispose() {
    // Ends a running fade first, so that it does not go on changing a bar that has left its
    // parent.
    killTweensOf(this);
    _entity.reset();
    removeFromParent();
}

} // namespace tavrenn
