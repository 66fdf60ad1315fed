/*
 * Animates frames of one sheet by swapping the picture of a single child bitmap. `update` resets
 * the state, `play` hooks `step` to the frame loop, and `step` draws the frame at `_index` and
 * then moves the index on at the pace of the frame ratio. Pictures are cut on first use and kept
 * until the next `update` or `dispose`.
 */
#include "services/texture/SpriteSheetImage.h"

#include "platform/display/Bitmap.h"
#include "platform/time/Loop.h"
#include "services/texture/TextureAtlas.h"

namespace tavrenn {

void SpriteSheetImage::init() {
    Sprite::init();
    update(_sheet, _frames, _options.autoPlay, _options.frameRatio);
}

void SpriteSheetImage::update(Ref<BitmapData> sheet, std::vector<FreameRect> frames, bool autoPlay,
                              int frameRatio) {
    if (!sheet || frames.empty()) {
        return;
    }
    _sheet = std::move(sheet);
    _frames = std::move(frames);
    _pictures.assign(_frames.size(), nullptr);
    _options.frameRatio = frameRatio;
    _index = _ratioCounter = 0;
    if (!_body) {
        _body = addNew<Bitmap>();
    }
    _body->setPosition(_frames.front().offx, _frames.front().offy);
    _body->setScale(_options.scale);
    // Until it draws, it takes up the first frame's room and shows nothing.
    _body->setBitmapData(pictureAt(0));
    _body->setVisible(false);
    if (autoPlay) {
        play();
        step();
    }
}

void SpriteSheetImage::play(int rounds, RoundsCallback onRounds) {
    _rounds = rounds;
    _onRounds = std::move(onRounds);
    _isPlaying = true;
    // A single frame needs no ticks; the image still counts as playing.
    if (_body && _frames.size() > 1) {
        addFrameListener(this, &SpriteSheetImage::step);
    }
}

void SpriteSheetImage::stop() {
    _rounds = TextureSprite::ENDLESS;
    if (std::exchange(_isPlaying, false)) {
        removeFrameListener(this, &SpriteSheetImage::step);
    }
}

void SpriteSheetImage::goToAndStop(int index) {
    _index = index;
    step();
}

void SpriteSheetImage::dispose() {
    stop();
    removeFromParent();
    removeChild(std::exchange(_body, nullptr).get());
    _pictures.clear();
    _onRounds = nullptr;
}

void SpriteSheetImage::step() {
    // The wrap comes a step after the last frame was drawn, so that frame gets its time. With 3
    // frames, 1 round and a ratio of 1, the fourth step calls back, stops and draws frame 0 again.
    if (_index > totalFrames()) {
        _index = 0;
        if (_rounds > 0 && --_rounds == 0) {
            if (const auto onRounds = std::exchange(_onRounds, nullptr)) {
                onRounds(*this);
            }
            stop();
        }
    }
    // The callback may have disposed the image, or moved its index.
    if (!_body || _index > totalFrames()) {
        return;
    }
    // A negative index is a delay: -3 hides the image for three steps, whatever the ratio, before
    // frame 0 appears.
    setVisible(_index >= 0);
    if (_index < 0) {
        ++_index;
        return;
    }
    _body->setBitmapData(pictureAt(_index));
    _body->setVisible(true);
    // With a ratio of 3 the first frame after `update` lasts one step and later ones three, as the
    // counter then goes on from 1. `std::max` prevents a modulo by zero.
    if (_ratioCounter % std::max(_options.frameRatio, 1) == 0) {
        _ratioCounter = 0;
        ++_index;
    }
    ++_ratioCounter;
}

const Ref<BitmapData>& SpriteSheetImage::pictureAt(int index) {
    Ref<BitmapData>& picture = _pictures[index];
    if (!picture) {
        const FreameRect& frame = _frames[index];
        picture = _options.trim ? _sheet->region(frame.toRetange())
                                : TextureAtlas::untrimmed(*_sheet, frame);
    }
    return picture;
}

} // namespace tavrenn
