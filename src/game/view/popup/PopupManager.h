#pragma once

#include "game/view/popup/Popup.h"
#include "game/view/popup/transitions/PopupTransitions.h"
#include "platform/core/Scope.h"
#include "services/events/EventManager.h"

#include <map>

namespace tavrenn {

enum class PopupPriority {
    /// Waits until no window is open.
    Sequential,
    /// Brings up the window that has waited longest at once, over those that are open.
    Immediate,
};

struct PopupOptions {
    /// Whether what lies under the window is dimmed and takes no input.
    bool modal = true;
    std::optional<Point> position = std::nullopt;
    PopupPriority priority = PopupPriority::Sequential;
    PopupTransitionType transition = PopupTransitionType::SlideInLeftOutRight;
};

/// What the manager knows of a window that is queued, open or sliding out.
struct PopupProperties {
    bool modal = true;
    PopupTransitionType transitionInType = PopupTransitionType::None;
    /// The dimming, while the window is on screen.
    Ref<Sprite> background;
    Weak<IPopupTransition> slideIn;
};

struct PopupManagerEvent {
    static constexpr EventType<> QUEUE_EMPTY{"PopupManagerEvent.QUEUE_EMPTY"};
};

/// The only way onto the screen for a window. It queues windows, dims the game beneath them, plays
/// them in and out and disposes them, sending `PopupEvent::OPEN` and `PopupEvent::CLOSE`.
class PopupManager : public EventManager {
public:
    explicit PopupManager(SingleKey) {}
    static PopupManager& instance() { return single<PopupManager>(); }

    /// Does nothing for a window that is queued, open or still sliding out.
    void addPopup(const Ref<Popup>& popup, const PopupOptions& options = {});
    void addPopup(Popup& popup, const PopupOptions& options = {}) {
        addPopup(refOf(&popup), options);
    }
    /// Unless told otherwise, a window leaves by the kind of transition that it came in with.
    void removePopup(Popup& popup, std::optional<PopupTransitionType> transition = {});
    /// Closes the window shown last, unless there is none or it is leaving already.
    void removeCurrentPopup();
    /// Forgets the windows that are waiting, without a word to them.
    void clearQuenes();

    /// The open windows, oldest first. One that is sliding out is no longer among them.
    const std::vector<Ref<Popup>>& activePopups() const { return _activePopups; }
    bool isActive() const { return !_activePopups.empty(); }
    bool isClosing(const Popup& popup) const;

    /// The window shown last, until it has gone. Then null, even if older ones are still open.
    Popup* currentPopup() const { return _currentPopup.lock().get(); }
    /// Null whenever `currentPopup` is.
    const PopupProperties* currentPopupProperties() const;

    void setSlideInCompleteCallback(IPopupTransition::Done callback);

protected:
    void init() override;
    void onListenerAdded(EventName type) override;

private:
    void showNext(bool force);
    void show(const Ref<Popup>& popup);
    void onSlidOut(const Ref<Popup>& popup);
    void finishRemoval(const Ref<Popup>& popup, bool disposes);
    void redrawDimming();

    std::vector<Ref<Popup>> _queue;
    std::vector<Ref<Popup>> _activePopups;
    std::map<Ref<Popup>, PopupProperties> _properties;
    Weak<Popup> _currentPopup;
    IPopupTransition::Done _slideInCompleteCallback;
};

} // namespace tavrenn
