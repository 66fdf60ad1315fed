#pragma once

#include "platform/display/Sprite.h"

#include <stdexcept>

namespace tavrenn {

class TextField;

/// A clip library is damaged, or lacks something that it was asked for.
class ClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A sprite with numbered frames, counted from 1, and children that may show on some frames only.
/// Usually made by a `ClipLibrary`. It stands on its first frame until it is told to play.
class MovieClip : public Sprite {
public:
    explicit MovieClip(int totalFrames = 1);

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return _totalFrames; }
    bool isPlaying() const { return _playing; }

    /// Advances by one frame in every step of the loop, starting over after the last.
    void play();
    void stop();
    /// A number that is out of range stands for the nearest frame.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    /// Adds a child that is visible from the frame `first` to the frame `last` only.
    void addChildOnFrames(const Ref<DisplayObject>& child, int first, int last);

    /// The child clip or text field of that name. These throw `ClipError` when there is none;
    /// `getChildByName` finds a child that may be missing.
    Ref<MovieClip> clip(std::string_view childName) const;
    Ref<TextField> textField(std::string_view childName) const;

private:
    struct Appearance {
        Weak<DisplayObject> child;
        int first;
        int last;
    };

    void showFrame(int frame);
    void advance();

    std::vector<Appearance> _appearances;
    int _totalFrames;
    int _currentFrame = 1;
    bool _playing = false;
};

} // namespace tavrenn
