#pragma once

#include "platform/display/Sprite.h"
#include "platform/input/InputEvents.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

/// The base of buttons. It shrinks about its centre while pressed, plays the click sound, and keeps
/// its presses and clicks to itself: no other listener hears them.
class AbstractButton : public Sprite, public IDisposable {
public:
    static constexpr double SCALERATIO = 0.8;

    /// Stops listening to the pointer.
    void dispose() override;

    bool enabled() const { return _enabled; }
    /// A disabled button is dark, and the pointer falls through it.
    virtual void setEnabled(bool enabled);
    bool selected() const { return _selected; }
    virtual void setSelected(bool selected) { _selected = selected; }

protected:
    AbstractButton() = default;
    void init() override;

    /// An override calls this first, and then acts.
    virtual void onClick(MouseEvent& event);
    virtual void onClickDown(MouseEvent& event);
    /// On the release, and when the pointer leaves.
    virtual void onClickUp(MouseEvent& event);
    virtual void playClickSound();

private:
    struct Press {
        Matrix atRest;
        Point shrunkPosition;
        /// Keeps the button's full size under the finger, or a press on its rim would miss.
        Ref<Shape> reach;
    };

    void restore();

    bool _enabled = true;
    bool _selected = false;
    std::optional<Press> _press;
};

/// Plays the sound of every button and list cell.
void playButtonClick();

} // namespace tavrenn
