/*
 * Builds a clip from the owner's animation symbol and steps it by hand from a frame listener.
 * update swaps the clip and starts playing; advance then moves it on, sending START at the first
 * clip frame and END at the last.
 */
#include "engine/iso/actions/IsoClipAction.h"

#include "engine/iso/entities/IsoMovableEntity.h"
#include "platform/clip/MovieClip.h"
#include "platform/time/Loop.h"
#include "services/config/MapConfig.h"
#include "services/events/NorvReadyEvent.h"
#include "services/net/NorvLoadService.h"
#include "services/utils/GameLog.h"

namespace tavrenn {

namespace {

constexpr double CLIP_SCALE = 0.3;
constexpr int FRAMES_PER_CLIP_FRAME = 2;

} // namespace

std::string IsoClipAction::getAnimationUrl(std::string_view name) {
    return fillUrl(MapConfig::getInstance().getValue("avatar_assets_url"), name);
}

void IsoClipAction::update() {
    if (_clip) {
        std::exchange(_clip, nullptr)->removeFromParent();
    }
    const Ref<IsoMovableEntity> entity = owner();
    if (!entity) {
        return;
    }
    mirror(*entity);
    const ClassDefinition makeClip =
        NorvLoadService::getInstance().getClassDefinition(entity->animationSymbolName());
    if (!makeClip) {
        return;
    }
    _clip = makeClip();
    // The artist marks the cell's origin with a child of this name.
    if (const Ref<DisplayObject> anchor = _clip->getChildByName("grid")) {
        _clip->setPosition(_clip->position() - anchor->position());
        anchor->removeFromParent();
    }
    _clip->setScale(CLIP_SCALE);
    _frameCounter = 0;
    entity->setGridWidth(1);
    entity->setGridLength(1);
    entity->setSprites({_clip});
    play();
}

// Sends UPDATE rather than START, which advance sends when it finds the clip on frame 1.
void IsoClipAction::play() {
    _isPlaying = true;
    addFrameListener(this, &IsoClipAction::advance);
    dispatchEvent(IsoActionEvent::UPDATE);
}

void IsoClipAction::stop() {
    _isPlaying = false;
    removeFrameListener(this, &IsoClipAction::advance);
    dispatchEvent(IsoActionEvent::STOP);
}

// A clip of 3 frames moves to frame 2 on the second call and to 3 on the fourth, where END is
// sent; the fifth goes back to 1 and sends START. The cycle is thus 4 calls, two for each step. A
// clip of one frame sends both events on each call.
void IsoClipAction::advance() {
    // Held here because a START listener may call update, which releases the member's clip.
    const Ref<MovieClip> clip = _clip;
    if (!clip) {
        return;
    }
    if (clip->currentFrame() >= clip->totalFrames()) {
        clip->gotoAndStop(1);
    }
    if (++_frameCounter % FRAMES_PER_CLIP_FRAME == 0) {
        clip->gotoAndStop(clip->currentFrame() + 1);
    }
    if (clip->currentFrame() == 1) {
        dispatchEvent(IsoActionEvent::START);
    }
    // A listener may have stopped the animation, or changed its clip.
    if (_isPlaying && clip == _clip && clip->currentFrame() == clip->totalFrames()) {
        _frameCounter = 0;
        dispatchEvent(IsoActionEvent::END);
    }
}

double IsoClipAction::width() const {
    return _clip ? _clip->width() : 0;
}

double IsoClipAction::height() const {
    return _clip ? _clip->height() : 0;
}

// Serves a listener that comes after the clip is in; the event goes out by the ordinary dispatch,
// not to the newcomer alone.
void IsoClipAction::onListenerAdded(EventName type) {
    if (type == NorvReadyEvent::READY && isReady()) {
        GameLog::print("Dispatching event = ", type.text(), "...");
        dispatchEvent(NorvReadyEvent());
    }
}

} // namespace tavrenn
