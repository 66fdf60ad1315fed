/*
 * Shows a list of atlas frames through a single child bitmap, which is handed the pixels of the
 * current frame. A new list or play() starts the loop listener, and step() then draws, moves the
 * index on and counts rounds. The index runs one ahead of the picture while stepping, since it is
 * raised straight after each drawing. The listener is attached only through setStepping(), so
 * every way of starting or stopping has to go through it.
 */
#include "services/texture/TextureSprite.h"

#include "platform/display/Bitmap.h"
#include "platform/time/Loop.h"

#include <algorithm>

namespace tavrenn {

void TextureSprite::init() {
    Sprite::init();
    _body = addNew<Bitmap>();
    // The constructor only stores its arguments, because nothing can be drawn until the body
    // exists.
    update(_frames, _options);
}

void TextureSprite::update(Frames frames, const FrameOptions& options) {
    _frames = std::move(frames);
    _options = options;
    _index = options.startIndex;
    if (!_frames || !_body) {
        return;
    }
    if (options.autoPlay) {
        play();
    } else {
        setVisible(false);
    }
}

void TextureSprite::play(int rounds, RoundsCallback onRounds, int specialFrame,
                         Callback onSpecial) {
    // Takes the listener off and forgets the old round count before the new one is set.
    stop();
    if (!_body) {
        return;
    }
    _rounds = rounds;
    _onRounds = std::move(onRounds);
    _isPlaying = true;
    draw();
    if (specialFrame != NO_FRAME && onSpecial) {
        _specialFrame = specialFrame;
        _onSpecial = std::move(onSpecial);
    }
    // A single frame needs no loop, unless its rounds are counted: only step() can use them up and
    // report the end.
    setStepping(frameCount() > 1 || rounds != ENDLESS);
}

void TextureSprite::stop() {
    _rounds = ENDLESS;
    _isPlaying = false;
    setStepping(false);
}

void TextureSprite::goToAndPlay(int index) {
    _index = index;
    _isPlaying = true;
    // The round count is left as it is, so a counted play goes on counting after the jump.
    setStepping(_body && frameCount() > 1);
    if (!_isStepping) {
        draw();
    }
}

void TextureSprite::goToAndStop(int index) {
    _index = index;
    _isPlaying = false;
    setStepping(false);
    draw();
}

void TextureSprite::dispose() {
    stop();
    removeFromParent();
    // The member is cleared first, while the temporary keeps the bitmap alive until it has been
    // removed.
    removeChild(std::exchange(_body, nullptr).get());
    _frames.reset();
    _specialFrame = NO_FRAME;
    _onSpecial = nullptr;
    _onRounds = nullptr;
}

Point TextureSprite::frameSize() const {
    if (frameCount() == 0) {
        return {};
    }
    // The index may be negative during a hidden pause, or one past the end after the last drawing:
    // with 8 frames, 8 becomes 7. The check above keeps the upper limit from falling below 0.
    const TextureStructure& frame = (*_frames)[std::clamp(_index, 0, totalFrames())];
    if (_options.trim && frame.bmpData) {
        const Rect pixels = frame.bmpData->rect();
        return {pixels.width, pixels.height};
    }
    return {frame.width, frame.height};
}

void TextureSprite::draw() {
    const bool hasFrame = _body && _index >= 0 && _index < frameCount();
    setVisible(hasFrame);
    if (!hasFrame) {
        return;
    }
    const TextureStructure& frame = (*_frames)[_index];
    _body->setBitmapData(frame.bmpData);
    if (_body->scaleX() != _options.scale) {
        _body->setScale(_options.scale);
    }
    if (!_options.trim && frame.bmpData) {
        // Keeps the lower right corner of the pixels where it is at full size. With x 10, width 40
        // and scale 0.5, the left edge moves to 30 and the right edge stays at 10 + 40 = 30 + 20 =
        // 50.
        const double shrinkage = 1 - _options.scale;
        _body->setPosition(frame.x + shrinkage * frame.bmpData->width(),
                           frame.y + shrinkage * frame.bmpData->height());
    }
}

void TextureSprite::step() {
    if (!_frames) {
        return;
    }
    // A round ends on the loop frame after its last picture was drawn. An endless play holds -1,
    // which is never counted down. On the final round nothing more is drawn, so the last picture
    // stays although the index is back at the start.
    if (_index > totalFrames()) {
        _index = _options.startIndex;
        if (_rounds > 0 && --_rounds == 0) {
            finish();
            return;
        }
    }
    // With a ratio of 4 the counter goes from 1 to 4 between drawings, so each picture lasts four
    // loop frames. The lower limit of 1 avoids a division by zero.
    if (_ratioCounter % std::max(_options.frameRatio, 1) == 0) {
        _ratioCounter = 0;
        draw();
        ++_index;
        if (_specialFrame <= _index) {
            callSpecial();
        }
    }
    ++_ratioCounter;
}

void TextureSprite::finish() {
    if (const auto onRounds = std::exchange(_onRounds, nullptr)) {
        onRounds(*this);
        callSpecial();
    }
    stop();
}

void TextureSprite::callSpecial() {
    if (_onSpecial) {
        // Both members are cleared before the call, so a callback that sets a new special frame
        // does not lose it.
        _specialFrame = NO_FRAME;
        std::exchange(_onSpecial, nullptr)();
    }
}

void TextureSprite::setStepping(bool stepping) {
    // Acts only on a change, so the listener is never added twice.
    if (std::exchange(_isStepping, stepping) == stepping) {
        return;
    }
    if (stepping) {
        addFrameListener(this, &TextureSprite::step);
    } else {
        removeFrameListener(this, &TextureSprite::step);
    }
}

} // namespace tavrenn
