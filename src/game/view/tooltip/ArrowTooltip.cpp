/*
 * Runs a pointer that hops from the game loop's tick: the handler starts a new hop whenever the
 * interval has passed. Fades in and out are tweens on the same object. A fade overwrites the
 * arrow's other tweens while a hop overwrites none, so showing or hiding cuts a hop short, but a
 * hop leaves a fade running.
 */
#include "game/view/tooltip/ArrowTooltip.h"

#include "game/control/GameLoop.h"
#include "game/util/icons/IconFactory.h"
#include "platform/clip/MovieClip.h"
#include "platform/tween/Tween.h"

namespace tavrenn {
namespace {

// A unit step in the parent's axes, with y pointing down: at 90 the hop becomes (15, 0), unrotated
// it is (0, -15). An angle not listed here counts as unrotated.
Point awayFromTip(double rotation) {
    if (rotation == 90) {
        return {1, 0};
    }
    if (rotation == -90 || rotation == 270) {
        return {-1, 0};
    }
    return {0, rotation == 180 || rotation == -180 ? 1.0 : -1.0};
}

} // namespace

void ArrowTooltip::init() {
    setInteractive(false);
    if (!_asset) {
        _asset = IconFactory::instance().getIconWithName("train");
    }
    if (const auto clip = as<MovieClip>(_asset)) {
        clip->stop();
    }
    add(_asset)->setPosition(-_asset->width() / 2, -_asset->height());
    // Backdated by a whole interval, so that the first tick already starts a hop.
    _lastBounceTime = GameLoop::getTime() - TIME_TO_BOUNCE;
    GameLoop::instance().addEventListener(GameTickEvent::TICK, this, &ArrowTooltip::onTick);
}

void ArrowTooltip::onTick() {
    const double now = GameLoop::getTime();
    if (now - _lastBounceTime < TIME_TO_BOUNCE) {
        return;
    }
    _lastBounceTime = now;
    const Point hop = awayFromTip(rotation()) * BOUNCE_HEIGHT;
    const auto move = [this](Point offset, double seconds, Ease ease) {
        auto step = tween(this, seconds);
        step.ease(ease).overwrite(Overwrite::None);
        return offset.x != 0 ? step.x(by(offset.x)) : step.y(by(offset.y));
    };
    // Both moves are relative, so an uncut pair ends where it began. Together they take 1 second,
    // inside the 1250 ms between hops.
    move(hop, 0.2, Ease::Linear).onComplete(this, [=] { move(hop * -1, 0.8, Ease::BounceOut); });
}

void ArrowTooltip::show(double seconds, double delay, double autoHideMillis) {
    _isShowing = _isActive = true;
    if (autoHideMillis > 0) {
        delayedCall(autoHideMillis / 1000, _autoHides.get(), weakCall(this, [this] { hide(); }));
    }
    tween(this, seconds)
        .autoAlpha(1)
        .delay(delay)
        .overwrite(Overwrite::All)
        .onComplete(this, [this] { _isShowing = false; });
}

void ArrowTooltip::hide(double seconds, double delay, bool disposeAfter) {
    _isHiding = true;
    _isActive = false;
    auto fade = tween(this, seconds);
    fade.autoAlpha(0).delay(delay).overwrite(Overwrite::All);
    if (disposeAfter) {
        fade.onComplete(this, &ArrowTooltip::dispose);
    }
}

void ArrowTooltip::stopTweens() {
    if (!_isShowing && !_isHiding) {
        killTweensOf(this);
    }
}

void ArrowTooltip::dispose() {
    // Leaving the parent may drop the last reference; this one lasts until the end of the method.
    const auto self = refOf(this);
    killTweensOf(_autoHides);
    killTweensOf(this);
    GameLoop::instance().removeEventListeners(this);
    removeFromParent();
}

} // namespace tavrenn
