/*
 * Delivers events synchronously from the outermost ancestor down to the target and, if they
 * bubble, back up. Each type has a channel whose list is sorted by priority; a running notify
 * shares that list, so a change made meanwhile goes to a copy. Removal has two parts: a flag on
 * the shared listener silences it in dispatches under way, and a sweep takes it out of the
 * channel.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace tavrenn {

struct EventDispatcher::Listener {
    Weak<Object> owner;
    // Only compared, never dereferenced: it lets a removal match by owner without locking the weak
    // reference.
    const Object* ownerAddress;
    HandlerId id;
    ListenerOptions options;
    std::function<void(Event&)> call;
    bool removed = false;

    bool is(const Object* otherOwner, HandlerId otherId, bool capture) const {
        return ownerAddress == otherOwner && id == otherId && options.capture == capture;
    }
};

/// The listeners of one type. A dispatch shares the list, and a change during one copies it.
struct EventDispatcher::Channel {
    using List = std::vector<Ref<Listener>>;

    EventName type;
    Ref<List> listeners = std::make_shared<List>();

    List& edit() {
        // A count above one means that a notify is still walking this list, and editing it in
        // place would invalidate its iterators.
        if (listeners.use_count() > 1) {
            listeners = std::make_shared<List>(*listeners);
        }
        return *listeners;
    }

    /// Also drops the listeners whose owners have gone.
    void sweep() {
        const auto isOver = [](const Ref<Listener>& listener) {
            return listener->removed || listener->owner.expired();
        };
        // Looks before editing, so that a list with nothing to drop is not copied during a
        // dispatch.
        if (std::any_of(listeners->begin(), listeners->end(), isOver)) {
            std::erase_if(edit(), isOver);
        }
    }
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

const EventDispatcher::Channel* EventDispatcher::findChannel(EventName type) const {
    for (const Channel& channel : _channels) {
        if (channel.type == type) {
            return &channel;
        }
    }
    return nullptr;
}

void EventDispatcher::addListener(EventName type, Object& owner, HandlerId id,
                                  ListenerOptions options, std::function<void(Event&)> call) {
    const Channel* found = findChannel(type);
    Channel& channel =
        found ? _channels[found - _channels.data()] : _channels.emplace_back(Channel{type});
    // Sweeping comes before the search for a duplicate: a listener whose owner has gone must not
    // stand in for a new owner at the same address.
    channel.sweep();
    Channel::List& list = channel.edit();
    const auto isSame = [&](const Ref<Listener>& other) {
        return other->is(&owner, id, options.capture);
    };
    if (std::any_of(list.begin(), list.end(), isSame)) {
        return;
    }
    // Goes in front of the first lower priority, hence behind its equals: with 5, 0, 0 in the
    // list, a 3 lands second and another 0 lands last.
    const auto place = std::find_if(list.begin(), list.end(), [&](const Ref<Listener>& other) {
        return other->options.priority < options.priority;
    });
    // shared_from_this refuses an owner that is still in its constructor.
    list.insert(place, std::make_shared<Listener>(Listener{owner.shared_from_this(), &owner, id,
                                                           options, std::move(call)}));
}

void EventDispatcher::removeListenersIf(
    const std::function<bool(EventName, const Listener&)>& matches) {
    for (Channel& channel : _channels) {
        for (const Ref<Listener>& listener : *channel.listeners) {
            // Flags are set on the listeners themselves before the sweep, because the sweep may
            // edit a copy while a running notify still reads the old list.
            listener->removed = listener->removed || matches(channel.type, *listener);
        }
        channel.sweep();
    }
}

void EventDispatcher::removeListener(EventName type, const Object* owner, HandlerId id,
                                     bool capture) {
    removeListenersIf([&](EventName channelType, const Listener& listener) {
        return channelType == type && listener.is(owner, id, capture);
    });
}

void EventDispatcher::removeEventListeners(EventName type, const Object* owner) {
    removeListenersIf([&](EventName channelType, const Listener& listener) {
        return channelType == type && listener.ownerAddress == owner;
    });
}

void EventDispatcher::removeEventListeners(const Object* owner) {
    removeListenersIf(
        [owner](EventName, const Listener& listener) { return listener.ownerAddress == owner; });
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersIf([](EventName, const Listener&) { return true; });
}

bool EventDispatcher::hasEventListener(EventName type) const {
    const Channel* channel = findChannel(type);
    // Listeners with expired owners stay listed until the next sweep, so they are discounted here.
    return channel &&
           std::any_of(channel->listeners->begin(), channel->listeners->end(),
                       [](const Ref<Listener>& listener) { return !listener->owner.expired(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event._target = this;
    // An event may be dispatched again or be a copy of one already handled, so the marks left by
    // earlier listeners are cleared.
    event._stopped = event._stoppedAtOnce = event._defaultPrevented = false;

    // The route is fixed before any listener runs, whatever they then do to the tree.
    const Ref<Object> held = weak_from_this().lock();
    std::vector<Ref<EventDispatcher>> ancestors;
    // Collected nearest first. An ancestor with no channel for this type is left out, and stays
    // out even if a listener is added to it during this dispatch.
    for (EventDispatcher* above = eventParent(); above; above = above->eventParent()) {
        if (above->findChannel(event.type())) {
            ancestors.push_back(refOf(above));
        }
    }

    // For a button in a panel on a stage the list is panel, stage: capture walks it backwards as
    // stage, panel, and bubbling walks it forwards.
    for (auto above = ancestors.rbegin(); above != ancestors.rend(); ++above) {
        (*above)->notify(event, Event::Phase::Capture);
    }
    notify(event, Event::Phase::Target);
    if (event.bubbles()) {
        for (const Ref<EventDispatcher>& above : ancestors) {
            above->notify(event, Event::Phase::Bubble);
        }
    }
    return !event._defaultPrevented;
}

void EventDispatcher::notify(Event& event, Event::Phase phase) {
    const Channel* channel = findChannel(event.type());
    // A plain stop is tested only on entering an object, which is why the remaining listeners of
    // the object that stopped the event still run.
    if (!channel || event._stopped) {
        return;
    }
    // From here on the channel pointer is not used: a listener that adds a new type may make the
    // vector of channels move its elements.
    const Ref<const Channel::List> listeners = channel->listeners;
    for (const Ref<Listener>& listener : *listeners) {
        // Capturing listeners run in the capture phase alone, so one added to the target itself is
        // skipped there.
        if (listener->removed || listener->options.capture != (phase == Event::Phase::Capture)) {
            continue;
        }
        // The lock keeps the owner alive through the call, even if the handler drops the last
        // other reference to it.
        if (const Ref<Object> owner = listener->owner.lock()) {
            event._currentTarget = this;
            event._phase = phase;
            guarded([&] { listener->call(event); });
        }
        if (event._stoppedAtOnce) {
            return;
        }
    }
}

} // namespace tavrenn
