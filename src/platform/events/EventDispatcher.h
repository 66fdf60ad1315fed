#pragma once

#include "platform/core/Callback.h"
#include "platform/events/Event.h"

#include <array>
#include <cstring>
#include <vector>

namespace tavrenn {

struct ListenerOptions {
    /// Higher priorities run first; ties run in order of addition.
    int priority = 0;
    /// Hear the event on its way down to a descendant, in place of at the target and bubbling.
    bool capture = false;
};

/// An object that others listen to. Dispatch is synchronous and re-entrant.
///
///     button->addEventListener(MouseEvent::CLICK, this, &Shop::onBuy);
///
/// A handler is a method of its owner, or a lambda that captures the owner, and takes the event
/// or nothing. A listener never keeps its owner alive and ends with it. It is identified by owner
/// and method (for a lambda, by owner and place in the source), so adding it twice counts once.
/// One added during a dispatch waits for the next; one removed during a dispatch is not called.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    template <class E, class Owner, class Handler>
    void addEventListener(EventType<E> type, Owner* owner, Handler handler,
                          ListenerOptions options = {}) {
        const auto call = [owner, handler](Event& event) {
            callHandler(owner, handler, eventAs<E>(event));
        };
        addListener(type, *owner, identify(handler), options, call);
        onListenerAdded(type);
    }

    template <class Handler>
    void removeEventListener(EventName type, const Object* owner, Handler handler,
                             ListenerOptions options = {}) {
        removeListener(type, owner, identify(handler), options.capture);
    }

    /// Removes the owner's listeners for one type, lambdas included.
    void removeEventListeners(EventName type, const Object* owner);
    /// Removes all of the owner's listeners.
    void removeEventListeners(const Object* owner);
    void removeAllEventListeners();

    bool hasEventListener(EventName type) const;

    /// Returns false when a listener prevented the default. An exception in a listener is reported
    /// as a fault and the others still run.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    /// Dispatches an event that carries nothing.
    bool dispatchEvent(EventType<> type) { return dispatchEvent(Event(type)); }

    /// Dispatches a copy of somebody else's event, with this object as its target.
    template <class E>
    bool forwardEvent(E copy) {
        return dispatchEvent(copy);
    }

protected:
    /// The next object that events capture through and bubble to.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    /// Runs after every `addEventListener`, for instance to repeat a "ready" to a latecomer.
    virtual void onListenerAdded(EventName /*type*/) {}

private:
    struct Listener;
    struct Channel;
    using HandlerId = std::array<std::uintptr_t, 2>;

    template <class Handler>
    static HandlerId identify(const Handler& handler) {
        HandlerId id{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof id);
            std::memcpy(id.data(), &handler, sizeof handler);
        } else {
            static char placeInSource = 0;
            id[0] = reinterpret_cast<std::uintptr_t>(&placeInSource);
        }
        return id;
    }

    template <class E>
    static E& eventAs(Event& event) {
        if constexpr (std::is_same_v<E, Event>) {
            return event;
        } else {
            return dynamic_cast<E&>(event);
        }
    }

    void addListener(EventName type, Object& owner, HandlerId id, ListenerOptions options,
                     std::function<void(Event&)> call);
    void removeListener(EventName type, const Object* owner, HandlerId id, bool capture);
    void removeListenersIf(const std::function<bool(EventName, const Listener&)>& matches);
    const Channel* findChannel(EventName type) const;
    void notify(Event& event, Event::Phase phase);

    std::vector<Channel> _channels;
};

} // namespace tavrenn
