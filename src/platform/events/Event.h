#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace tavrenn {

class Event;
class EventDispatcher;

/// The name of a kind of event, compared by a hash made at compile time.
class EventName {
public:
    /// The text must outlive the name: a literal, in practice.
    constexpr explicit EventName(std::string_view text) : _text(text) {
        for (const char letter : text) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
        }
    }

    constexpr std::string_view text() const { return _text; }
    constexpr bool operator==(const EventName& other) const { return _hash == other._hash; }

private:
    std::string_view _text;
    std::uint64_t _hash = 0xcbf29ce484222325;
};

/// An event name that also says which class its events have, so that a listener taking the wrong
/// class does not compile: `static constexpr EventType<LoadEvent> DONE{"LoadEvent.DONE"};`.
template <class E = Event>
struct EventType : EventName {
    using EventName::EventName;
};

/// Something that happened. Events are values that live for one dispatch; those that carry data
/// derive from this class and add public members.
class Event {
public:
    enum class Phase { Capture, Target, Bubble };

    static constexpr EventType<> COMPLETE{"complete"};
    static constexpr EventType<> CHANGE{"change"};
    static constexpr EventType<> CLOSE{"close"};

    explicit Event(EventName type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    EventName type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    Phase phase() const { return _phase; }

    /// What the event was dispatched on.
    EventDispatcher* target() const { return _target; }
    /// What the running listener was added to.
    EventDispatcher* currentTarget() const { return _currentTarget; }

    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(_target);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(_currentTarget);
    }

    /// Lets the current object's other listeners run, and no further object's.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class EventDispatcher;

    EventName _type;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    Phase _phase = Phase::Target;
    bool _bubbles;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    bool _defaultPrevented = false;
};

/// An event that carries one value.
template <class T>
struct DataEvent : Event {
    DataEvent(EventName type, T value, bool bubbles = false)
        : Event(type, bubbles), data(std::move(value)) {}

    T data;
};

} // namespace tavrenn
