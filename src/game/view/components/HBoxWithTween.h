#pragma once

#include "platform/display/Sprite.h"

namespace tavrenn {

struct MouseEvent;
class TextField;

/// A row whose children rise into place one after another, under a title: the action bar's row.
class HBoxWithTween : public Sprite {
public:
    /// The time between two children, and that of one child's move, in seconds.
    explicit HBoxWithTween(double deltaTime = 0.05, double tweenTime = 0.1, double spacing = 10)
        : _deltaTime(deltaTime), _tweenTime(tweenTime), _spacing(spacing) {}

    /// The child starts hidden, and is shown at the alpha that it has now.
    void addChildAt(const Ref<DisplayObject>& child, int index) override;
    /// Removes the row's children and keeps the title.
    void removeAll();
    void setText(std::string_view text);

    /// Does nothing while the row is up or still on its way down.
    void show(Callback done = {});
    /// Does nothing, and never calls back, unless the row is wholly up.
    void hide(Callback done = {});

    /// From the start of a `show` to the start of a `hide`.
    bool isShowing() const { return _isShowing; }
    /// The height of the tallest child ever added.
    double maxHeight() const { return _maxHeight; }

private:
    struct Item {
        Ref<DisplayObject> object;
        double alpha;
    };

    void layOut();
    void finishTweens();
    void settle(bool isShown, const Callback& done);
    void fadeTitle(bool shows);
    void onTitlePressed(const MouseEvent& event);

    double _deltaTime;
    double _tweenTime;
    double _spacing;
    double _maxHeight = 0;
    std::vector<Item> _row;
    Ref<TextField> _title;
    bool _isShowing = false;
    bool _isShown = false;
    /// The child at which the next `show` begins.
    int _aniIndex = 0;
};

} // namespace tavrenn
