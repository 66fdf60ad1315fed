/*
 * Takes windows from a waiting queue to the screen and off it again. A window gets a record in
 * `_properties` when it is added, moves from `_queue` to `_activePopups` in showNext(), and enters
 * the popup layer in show(). Closing strikes it from `_activePopups` first, then lets it slide out
 * if there is a transition, and finishRemoval() drops the record and calls showNext() for the next
 * one. A window between those two steps, still in the layer but no longer active, is what
 * isClosing() reports.
 */
#include "game/view/popup/PopupManager.h"

#include "game/GameLayers.h"
#include "game/util/GameUtils.h"
#include "services/events/GameEvent.h"
#include "services/utils/GameLog.h"

#include <algorithm>

namespace tavrenn {
namespace {

Sprite& layer() {
    return GameLayers::instance().popupContainer();
}

/// Puts a fresh dimming of the stage's size just under a window that is in the layer.
void dimUnder(const Popup& popup, PopupProperties& properties) {
    // The old dimming goes first, because its removal shifts the window's index. With the dimming
    // at 2 and the window at 3, the window drops to 2, the new dimming takes 2 and the window is
    // back at 3.
    layer().removeChild(properties.background);
    properties.background = GameUtils::getGameStageMask();
    layer().addChildAt(properties.background, layer().getChildIndex(&popup));
}

} // namespace

void PopupManager::init() {
    GameLayers::instance().addEventListener(GameEvent::RESIZE_EVENT, this,
                                            &PopupManager::redrawDimming);
}

void PopupManager::onListenerAdded(EventName type) {
    // A listener that comes while nothing is open gets the event at once, instead of waiting for a
    // later closing.
    if (type == PopupManagerEvent::QUEUE_EMPTY && !isActive()) {
        dispatchEvent(PopupManagerEvent::QUEUE_EMPTY);
    }
}

void PopupManager::addPopup(const Ref<Popup>& popup, const PopupOptions& options) {
    if (!popup) {
        GameLog::print("Tried to add a null popup!");
        return;
    }
    if (_properties.contains(popup)) {
        return;
    }
    popup->setPositionPoint(options.position);
    // The record must stand before showNext(), because show() looks it up with at(), which throws
    // when there is none.
    _properties[popup] = {.modal = options.modal, .transitionInType = options.transition};
    _queue.push_back(popup);
    showNext(options.priority == PopupPriority::Immediate);
}

void PopupManager::showNext(bool force) {
    if (isActive() && !force) {
        return;
    }
    if (_queue.empty()) {
        dispatchEvent(PopupManagerEvent::QUEUE_EMPTY);
        return;
    }
    const Ref<Popup> popup = _queue.front();
    _queue.erase(_queue.begin());
    // Listed as active before it enters the layer, so that isClosing() does not take an arriving
    // window for a leaving one.
    _activePopups.push_back(popup);
    show(popup);
}

void PopupManager::show(const Ref<Popup>& popup) {
    PopupProperties& properties = _properties.at(popup);
    const PopupTransitionType type = properties.transitionInType;
    Ref<IPopupTransition> slide;
    if (type != PopupTransitionType::None) {
        slide = PopupTransitionFactory::createTransitionByType(type);
        properties.slideIn = slide;
    }
    if (properties.modal) {
        properties.background = layer().add(GameUtils::getGameStageMask());
    }
    _currentPopup = popup;
    // A window that slid out was left hidden.
    popup->setVisible(true);
    layer().addChild(popup);

    if (slide) {
        slide->transitionIn(*popup, _slideInCompleteCallback);
    } else {
        popup->resetPositionForSpecialScreen();
        popup->activate();
    }
    dispatchEvent(PopupEvent(PopupEvent::OPEN, *popup));
}

void PopupManager::removePopup(Popup& window, std::optional<PopupTransitionType> transition) {
    const Ref<Popup> popup = refOf(&window);
    const auto record = _properties.find(popup);
    const PopupProperties properties =
        record != _properties.end() ? record->second : PopupProperties{};
    const PopupTransitionType type = transition.value_or(properties.transitionInType);
    if (const auto slideIn = properties.slideIn.lock()) {
        slideIn->cancel();
    }

    std::erase(_queue, popup);
    const bool wasActive = std::erase(_activePopups, popup) > 0;
    if (!wasActive) {
        GameLog::print(
            "Tried to removed a popup that wasn't in PopupManager.instance.activePopups: ",
            popup->toString());
    }
    if (popup->parent() != &layer()) {
        GameLog::print("Tried to removed a popup that wasn't in PopupManager.container: ",
                       popup->toString());
        // A window that was still waiting ends up here: it is told of the closing but not
        // disposed.
        finishRemoval(popup, false);
    } else if (type == PopupTransitionType::None) {
        finishRemoval(popup, wasActive);
    } else {
        PopupTransitionFactory::createTransitionByType(type)->transitionOut(
            *popup, weakCall(this, [this](Popup& gone) { onSlidOut(refOf(&gone)); }));
    }
}

void PopupManager::onSlidOut(const Ref<Popup>& popup) {
    // Closed twice, a window slides out twice, and may have been added again in between.
    if (!_properties.contains(popup) || isClosing(*popup)) {
        finishRemoval(popup, true);
    }
}

void PopupManager::finishRemoval(const Ref<Popup>& popup, bool disposes) {
    popup->removeFromParent();
    popup->deactivate();
    // While the record still stands, addPopup() ignores a listener that adds this same window
    // again.
    popup->dispatchEvent(PopupEvent(PopupEvent::CLOSE, *popup));
    dispatchEvent(PopupEvent(PopupEvent::CLOSE, *popup));

    if (const auto record = _properties.extract(popup)) {
        layer().removeChild(record.mapped().background);
    }
    if (disposes) {
        popup->dispose();
    }
    // A CLOSE listener may have brought up another window by now, which must stay the current one.
    if (currentPopup() == popup.get()) {
        _currentPopup.reset();
    }
    showNext(false);
}

void PopupManager::removeCurrentPopup() {
    if (Popup* current = currentPopup(); current && !isClosing(*current)) {
        removePopup(*current);
    }
}

void PopupManager::clearQuenes() {
    // If the records stayed, addPopup() would take these windows for queued ones and refuse them.
    for (const auto& popup : std::exchange(_queue, {})) {
        _properties.erase(popup);
    }
}

bool PopupManager::isClosing(const Popup& popup) const {
    const auto isIt = [&](const Ref<Popup>& open) { return open.get() == &popup; };
    return popup.parent() == &layer() &&
           std::none_of(_activePopups.begin(), _activePopups.end(), isIt);
}

const PopupProperties* PopupManager::currentPopupProperties() const {
    // addPopup() turns null away, so a lapsed `_currentPopup` finds no record.
    const auto record = _properties.find(_currentPopup.lock());
    return record != _properties.end() ? &record->second : nullptr;
}

void PopupManager::setSlideInCompleteCallback(IPopupTransition::Done callback) {
    _slideInCompleteCallback = std::move(callback);
}

void PopupManager::redrawDimming() {
    for (auto& [popup, properties] : _properties) {
        // Windows that are sliding out still have their dimming and get a new one too; waiting
        // ones have none yet.
        if (properties.background && popup->parent() == &layer()) {
            dimUnder(*popup, properties);
        }
    }
}

} // namespace tavrenn
