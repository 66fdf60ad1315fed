/*
 * Animates an entity from a sheet of frames that is shared by key. load takes the sheet from the
 * cache or downloads picture and atlas; checkReady cuts them and calls update, which picks the
 * list for the entity's action and direction and starts playing. From then on the render manager
 * drives render, which chooses the frame by the clock.
 */
#include "engine/iso/actions/IsoSpriteSheetAction.h"

#include "engine/iso/actions/CharacterSheet.h"
#include "engine/iso/entities/IsoMovableEntity.h"
#include "platform/display/Bitmap.h"
#include "platform/time/Clock.h"
#include "platform/value/Convert.h"
#include "services/config/MapConfig.h"
#include "services/events/NorvReadyEvent.h"
#include "services/net/NorvLoadItems.h"
#include "services/texture/ViewFactory.h"
#include "services/utils/GameLog.h"

#include <cmath>

namespace tavrenn {

IsoSpriteSheetAction::IsoSpriteSheetAction(IsoMovableEntity* owner) : _owner(weakOf(owner)) {}

IsoSpriteSheetAction::~IsoSpriteSheetAction() = default;

void IsoSpriteSheetAction::load() {
    const Ref<IsoMovableEntity> entity = owner();
    if (!entity || _isDisposed) {
        return;
    }
    // An answer for an earlier key must not reach checkReady once the key has changed.
    detachDownloads();
    _resourcesKey = entity->cacheKey();
    if (CharacterSheet::cached(_resourcesKey)) {
        checkReady();
        return;
    }
    constexpr int PRIORITY = NorvLoadPriorities::CHARACTER_PRIORITY;
    const MapConfig& urls = MapConfig::getInstance();
    _pictureLoader = make<NorvLoadImage>(urls.getHeroAssectUrl(_resourcesKey), PRIORITY);
    _atlasLoader = make<NorvLoadXML>(urls.getHeroXmlAssectUrl(_resourcesKey), PRIORITY);
    const std::array<Ref<NorvLoadItem>, 2> items{_pictureLoader, _atlasLoader};
    // Both items get their listeners before either is loaded, and the array keeps them alive
    // should checkReady drop the members during a load call.
    for (const Ref<NorvLoadItem>& item : items) {
        item->addEventListener(NorvLoadEvent::LOAD_COMPLETE, this,
                               &IsoSpriteSheetAction::checkReady);
        item->addEventListener(NorvLoadErrorEvent::LOAD_ERROR, this,
                               &IsoSpriteSheetAction::onError);
    }
    for (const Ref<NorvLoadItem>& item : items) {
        NorvLoadService::getInstance().load(item);
    }
}

void IsoSpriteSheetAction::detachDownloads() {
    if (_pictureLoader) {
        std::exchange(_pictureLoader, nullptr)->removeEventListeners(this);
        std::exchange(_atlasLoader, nullptr)->removeEventListeners(this);
    }
}

// Runs after each of the two downloads, so the first finds the other's result missing and leaves.
// The cache is asked first because another action with the same key may have cut the sheet
// meanwhile.
void IsoSpriteSheetAction::checkReady() {
    Ref<CharacterSheet> sheet = CharacterSheet::cached(_resourcesKey);
    if (!sheet) {
        if (!_pictureLoader->bitmapData() || _atlasLoader->xml() == nullptr) {
            return;
        }
        sheet =
            CharacterSheet::cut(_resourcesKey, *_atlasLoader->xml(), _pictureLoader->bitmapData());
    }
    // After the cut, which reads from the loaders, and before the events, so that a listener who
    // calls load again keeps its new downloads.
    detachDownloads();
    _sheet = std::move(sheet);
    update();
    dispatchEvent(NorvReadyEvent());
}

void IsoSpriteSheetAction::onError(const NorvLoadErrorEvent& event) {
    GameLog::print("Action load error: ", event.url);
    _sheet = nullptr;
    forwardEvent(event);
}

void IsoSpriteSheetAction::onListenerAdded(EventName type) {
    if (type == NorvReadyEvent::READY && isReady()) {
        dispatchEvent(NorvReadyEvent());
    }
}

void IsoSpriteSheetAction::update() {
    clear();
    const Ref<IsoMovableEntity> entity = owner();
    if (!entity || !isReady()) {
        return;
    }
    mirror(*entity);
    _frames = _sheet->frames(entity->action(), entity->virtualDirection());
    _index = 0;
    if (!_body) {
        _body = make<Bitmap>();
    }
    // Before attachTo, which places the shadow by the body's position and width.
    showFrame();
    if (_body->parent() != entity->spritesContainer().get()) {
        attachTo(*entity);
    }
    dispatchEvent(IsoActionEvent::UPDATE);
    play();
}

void IsoSpriteSheetAction::attachTo(IsoMovableEntity& entity) {
    if (!entity.isCharacter()) {
        entity.setSprites({_body});
        return;
    }
    if (!_shadow) {
        // Centred under the first frame that is shown, with its lower edge on the cell's.
        _shadow = make<Bitmap>(ViewFactory::getBuildingShadow("shadow_00000"));
        _shadow->setPosition(_body->x() + (_body->width() - _shadow->width()) / 2,
                             IsoStageConstants::TILE_SCREEN_HEIGHT - _shadow->height());
    }
    entity.setSprites({_shadow, _body});
}

const TextureStructure& IsoSpriteSheetAction::currentFrame() const {
    static const TextureStructure NOTHING;
    return _index < frameCount() ? (*_frames)[_index] : NOTHING;
}

void IsoSpriteSheetAction::showFrame() {
    const TextureStructure& frame = currentFrame();
    _body->setBitmapData(frame.bmpData);
    // A frame 80 wide and 100 high without an offset lands at (-40, -56): centred on the origin,
    // its lower edge at 44.
    _body->setPosition(frame.x - frame.width / 2,
                       frame.y - frame.height + IsoStageConstants::TILE_SCREEN_HEIGHT);
}

void IsoSpriteSheetAction::play() {
    if (isReady() && !std::exchange(_isPlaying, true)) {
        SpriteSheetRenderManager::instance().addIRender(refOf(this));
        dispatchEvent(IsoActionEvent::START);
    }
}

void IsoSpriteSheetAction::stop() {
    if (std::exchange(_isPlaying, false)) {
        SpriteSheetRenderManager::instance().deleIRender(this);
        dispatchEvent(IsoActionEvent::STOP);
    }
}

void IsoSpriteSheetAction::clear() {
    stop();
    if (_body) {
        _body->setBitmapData(nullptr);
    }
}

void IsoSpriteSheetAction::setDuration(double milliseconds) {
    _duration = milliseconds;
    // 800 milliseconds over 8 frames give 100 each. update does not divide anew, so after a change
    // to a list of another length this must be called again to keep the duration.
    _frameTime = frameCount() > 0 ? milliseconds / frameCount() : DEFAULT_FRAME_TIME;
}

// With a cycle begun at 1000 and 100 milliseconds per frame, a time of 1250 gives frame 2, or 5 at
// double rate. A frame time that is not positive gives infinity, which render treats as the end of
// the cycle and never converts to an index.
double IsoSpriteSheetAction::dueFrame(double now) const {
    if (!(_frameTime > 0)) {
        return INFINITY;
    }
    const IPlaybackRate* playback = Port<IPlaybackRate>::get();
    const int rate = playback != nullptr ? playback->playbackRate() : 1;
    return std::floor((now - _cycleStart) / _frameTime * rate);
}

void IsoSpriteSheetAction::render() {
    if (_index == 0 && !std::exchange(_isCycleStarted, true)) {
        dispatchEvent(IsoActionEvent::START);
    }
    if (!isReady()) {
        return;
    }
    // A still picture ignores the clock: each render is a whole cycle.
    if (frameCount() == 1) {
        endCycle();
        return;
    }
    const double now = getTimer();
    const double due = dueFrame(now);
    if (due <= _index) {
        return;
    }
    // Goes straight to the due frame, so a late render skips those between.
    if (due < frameCount()) {
        _index = toInt(due);
        showFrame();
        return;
    }
    // The new cycle counts from now, not from the exact end of the old one. END comes last, since
    // a listener may call update and choose other frames.
    _index = 0;
    _cycleStart = now;
    showFrame();
    endCycle();
}

void IsoSpriteSheetAction::endCycle() {
    _isCycleStarted = false;
    dispatchEvent(IsoActionEvent::END);
}

// Changes the shared sheet, so other entities with this key are affected too, but for the present
// drawn direction alone. This entity shows the result at its next update.
void IsoSpriteSheetAction::combineActionsTo(std::span<const std::string_view> actions,
                                            std::string_view combined) {
    if (const Ref<IsoMovableEntity> entity = owner(); entity && _sheet) {
        _sheet->combine(actions, combined, entity->virtualDirection());
    }
}

void IsoSpriteSheetAction::dispose() {
    // Set first, so that a call to load from a STOP listener does nothing.
    _isDisposed = true;
    _sheet = nullptr;
    detachDownloads();
    clear();
}

} // namespace tavrenn
