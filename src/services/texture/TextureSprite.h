#pragma once

#include "platform/display/Sprite.h"
#include "services/texture/TextureStructure.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class Bitmap;

/// How a frame sprite shows its frames.
struct FrameOptions {
    bool autoPlay = true;
    double scale = 1;
    /// Shows the trimmed pixels at the origin, without their margins.
    bool trim = false;
    /// How many of the loop's frames each picture stays for.
    int frameRatio = 1;
    /// Where each cycle begins. Below 0, each cycle begins with a hidden pause.
    int startIndex = 0;
};

/// Plays a list of atlas frames without copying a pixel. It hears the loop only while it plays.
///
///     make<TextureSprite>(ViewFactory::getEffectVector("smoke"), FrameOptions{.frameRatio = 4});
class TextureSprite : public Sprite, public IDisposable {
public:
    using RoundsCallback = std::function<void(TextureSprite&)>;

    static constexpr int ENDLESS = -1;
    static constexpr int NO_FRAME = -1;

    /// Without frames it shows nothing.
    explicit TextureSprite(Frames frames, const FrameOptions& options = {})
        : _frames(std::move(frames)), _options(options) {}

    /// Takes other frames and plays them, or without `autoPlay` hides until told to play.
    void update(Frames frames, const FrameOptions& options = {});

    /// Plays on from the current index. When the rounds are used up, `onRounds` is called and then
    /// the sprite stops on its last frame. `onSpecial` is called once, as soon as the frame before
    /// `specialFrame` has been drawn.
    void play(int rounds = ENDLESS, RoundsCallback onRounds = {}, int specialFrame = NO_FRAME,
              Callback onSpecial = {});
    void stop();
    void goToAndPlay(int index);
    /// An index out of range hides the sprite.
    void goToAndStop(int index);

    bool isPlaying() const { return _isPlaying; }
    /// Whether a special callback is pending.
    bool isSpecialState() const { return _onSpecial != nullptr; }

    /// The frame that the next drawing shows.
    int currentIndex() const { return _index; }
    void setCurrentIndex(int index) { _index = index; }
    int frameRatio() const { return _options.frameRatio; }
    void setFrameRatio(int ratio) { _options.frameRatio = ratio; }
    const Frames& freames() const { return _frames; }
    /// The index of the last frame.
    int totalFrames() const { return frameCount() - 1; }

    /// The untrimmed size of the current frame (the trimmed one with `trim`), without any scale.
    double width() const override { return frameSize().x; }
    double height() const override { return frameSize().y; }

    void dispose() override;

protected:
    void init() override;

private:
    int frameCount() const { return _frames ? static_cast<int>(_frames->size()) : 0; }
    Point frameSize() const;
    void draw();
    void step();
    void finish();
    void callSpecial();
    void setStepping(bool stepping);

    Ref<Bitmap> _body;
    Frames _frames;
    FrameOptions _options;
    int _index = 0;
    int _ratioCounter = 0;
    int _rounds = ENDLESS;
    int _specialFrame = NO_FRAME;
    RoundsCallback _onRounds;
    Callback _onSpecial;
    bool _isPlaying = false;
    bool _isStepping = false;
};

} // namespace tavrenn
