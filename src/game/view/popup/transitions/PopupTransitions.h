#pragma once

#include "platform/core/Object.h"

#include <functional>

namespace tavrenn {

class Popup;

enum class PopupTransitionType {
    /// The window is fitted to the stage and shown at once.
    None,
    SlideInLeftOutRight,
    SlideInRightOutRight,
    SlideInDownOutDown,
};

/// One move of one window, which is in the popup layer and at its place before and after it.
class IPopupTransition : public Object {
public:
    using Done = std::function<void(Popup&)>;

    /// Ends by showing and activating the window, and then calls back.
    virtual void transitionIn(Popup& popup, Done done) = 0;
    /// Ends by deactivating the window, which stays hidden, and then calls back.
    virtual void transitionOut(Popup& popup, Done done) = 0;
    /// Abandons a running move, telling nobody.
    virtual void cancel() = 0;
};

namespace PopupTransitionFactory {

/// A new transition. `None` has none of its own and gives the slide from the left.
Ref<IPopupTransition> createTransitionByType(PopupTransitionType type);

} // namespace PopupTransitionFactory
} // namespace tavrenn
