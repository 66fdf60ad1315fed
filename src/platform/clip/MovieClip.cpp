/*
 * Steps a sprite through numbered frames and shows or hides its children by frame range. Each
 * change of frame goes through showFrame, whether a caller jumps or the frame listener calls
 * advance, so the stored frame and the children's visibility change together.
 */
#include "platform/clip/MovieClip.h"

#include "platform/text/TextField.h"
#include "platform/time/Loop.h"

#include <algorithm>
#include <fmt/core.h>

namespace tavrenn {
namespace {

template <class T>
Ref<T> requireChild(const MovieClip& parent, std::string_view name, std::string_view kind) {
    Ref<T> child = as<T>(parent.getChildByName(name));
    if (!child) {
        throw ClipError(fmt::format("The clip '{}' has no {} '{}'", parent.name(), kind, name));
    }
    return child;
}

} // namespace

MovieClip::MovieClip(int totalFrames) : _totalFrames(std::max(totalFrames, 1)) {}

void MovieClip::play() {
    // A clip with a single frame never starts listening, so gotoAndPlay on it only shows frame 1.
    if (_totalFrames > 1) {
        _playing = true;
        addFrameListener(this, &MovieClip::advance);
    }
}

void MovieClip::stop() {
    _playing = false;
    removeFrameListener(this, &MovieClip::advance);
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    showFrame(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    showFrame(frame);
    play();
}

void MovieClip::addChildOnFrames(const Ref<DisplayObject>& child, int first, int last) {
    addChild(child);
    _appearances.push_back({child, first, last});
    child->setVisible(first <= _currentFrame && _currentFrame <= last);
}

Ref<MovieClip> MovieClip::clip(std::string_view childName) const {
    return requireChild<MovieClip>(*this, childName, "clip");
}

Ref<TextField> MovieClip::textField(std::string_view childName) const {
    return requireChild<TextField>(*this, childName, "text field");
}

void MovieClip::showFrame(int frame) {
    _currentFrame = std::clamp(frame, 1, _totalFrames);
    for (const auto& [watched, first, last] : _appearances) {
        // An entry outlives its child's stay here: a child that has died or moved to another
        // parent is skipped, so this clip does not alter its visibility there.
        if (const auto child = watched.lock(); child && child->parent() == this) {
            child->setVisible(first <= _currentFrame && _currentFrame <= last);
        }
    }
}

void MovieClip::advance() {
    // With 4 frames, frame 3 gives 3 % 4 + 1 = 4, and frame 4 gives 4 % 4 + 1 = 1.
    showFrame(_currentFrame % _totalFrames + 1);
}

} // namespace tavrenn
