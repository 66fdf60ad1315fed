#pragma once

#include "services/texture/FreameRect.h"
#include "services/texture/TextureSprite.h"

namespace tavrenn {

/// Shows rectangles of one sheet in turn: an icon. Its size is that of the untrimmed frame times
/// the scale, at the first frame's display offset. It always starts at index 0.
class SpriteSheetImage : public Sprite, public IDisposable {
public:
    using RoundsCallback = std::function<void(SpriteSheetImage&)>;

    /// Without a sheet or without frames it shows nothing.
    SpriteSheetImage(Ref<BitmapData> sheet, std::vector<FreameRect> frames,
                     const FrameOptions& options = {})
        : _sheet(std::move(sheet)), _frames(std::move(frames)), _options(options) {}

    /// Does nothing without a sheet or without frames.
    void update(Ref<BitmapData> sheet, std::vector<FreameRect> frames, bool autoPlay = true,
                int frameRatio = 1);

    void play(int rounds = TextureSprite::ENDLESS, RoundsCallback onRounds = {});
    void stop();
    /// Draws that frame at once. A running animation goes on from there.
    void goToAndStop(int index);

    bool isPlaying() const { return _isPlaying; }
    int currentIndex() const { return _index; }
    void setCurrentIndex(int index) { _index = index; }
    int frameRatio() const { return _options.frameRatio; }
    void setFrameRatio(int ratio) { _options.frameRatio = ratio; }
    const std::vector<FreameRect>& freames() const { return _frames; }
    const Ref<BitmapData>& resourceBitMap() const { return _sheet; }
    /// The index of the last frame.
    int totalFrames() const { return static_cast<int>(_frames.size()) - 1; }

    void dispose() override;

protected:
    void init() override;

private:
    void step();
    const Ref<BitmapData>& pictureAt(int index);

    Ref<Bitmap> _body;
    Ref<BitmapData> _sheet;
    std::vector<FreameRect> _frames;
    /// The frames' pictures, each made when it is first shown.
    std::vector<Ref<BitmapData>> _pictures;
    FrameOptions _options;
    int _index = 0;
    int _ratioCounter = 0;
    int _rounds = TextureSprite::ENDLESS;
    RoundsCallback _onRounds;
    bool _isPlaying = false;
};

} // namespace tavrenn
