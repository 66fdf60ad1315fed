#pragma once

#include "engine/iso/actions/IIsoAction.h"
#include "engine/iso/render/SpriteSheetRenderManager.h"
#include "services/texture/TextureStructure.h"

#include <span>
#include <string>

namespace tavrenn {

class Bitmap;
class CharacterSheet;
class NorvLoadImage;
class NorvLoadXML;
struct NorvLoadErrorEvent;

/// Draws a movable from the sprite sheet of its cache key, over a shadow if it is a character.
/// Frames go by the clock, and the clock restarts only when a cycle ends: a turn keeps the stride's
/// phase, and the first cycle after a change of action may be short.
class IsoSpriteSheetAction final : public IIsoAction, public IRender {
public:
    explicit IsoSpriteSheetAction(IsoMovableEntity* owner);
    ~IsoSpriteSheetAction() override;

    Ref<IsoMovableEntity> owner() const override { return _owner.lock(); }

    /// Ready within the call when another action has had the same sheet.
    void load() override;
    bool isReady() const override { return _sheet != nullptr; }
    /// A list that the sheet lacks shows nothing.
    void update() override;
    void play() override;
    void stop() override;
    bool isPlaying() const override { return _isPlaying; }
    void render() override;
    /// Also ends the wait for the sheet.
    void dispose() override;

    double duration() const { return _duration; }
    /// Shares the time among the frames that are chosen now; a later list keeps their pace.
    void setDuration(double milliseconds) override;

    double width() const override { return currentFrame().width; }
    double height() const override { return currentFrame().height; }
    int currentTexturesIndex() const { return _index; }

    /// Files the lists of several actions, in the owner's drawn direction, under a new name.
    void combineActionsTo(std::span<const std::string_view> actions, std::string_view combined);

protected:
    void onListenerAdded(EventName type) override;

private:
    static constexpr double DEFAULT_FRAME_TIME = 125;

    void detachDownloads();
    void checkReady();
    void onError(const NorvLoadErrorEvent& event);

    int frameCount() const { return _frames ? static_cast<int>(_frames->size()) : 0; }
    const TextureStructure& currentFrame() const;
    /// The frame that the time since the cycle's start has come to, which may lie past the last.
    double dueFrame(double now) const;
    void endCycle();
    void showFrame();
    void attachTo(IsoMovableEntity& entity);
    void clear();

    Weak<IsoMovableEntity> _owner;
    std::string _resourcesKey;
    Ref<NorvLoadImage> _pictureLoader;
    Ref<NorvLoadXML> _atlasLoader;
    Ref<CharacterSheet> _sheet;
    Frames _frames;
    Ref<Bitmap> _body;
    Ref<Bitmap> _shadow;
    int _index = 0;
    double _duration = 0;
    double _frameTime = DEFAULT_FRAME_TIME;
    double _cycleStart = 0;
    bool _isCycleStarted = false;
    bool _isPlaying = false;
    bool _isDisposed = false;
};

} // namespace tavrenn
