#pragma once

#include "platform/core/Scope.h"
#include "platform/events/EventDispatcher.h"

namespace tavrenn {

/// Names a pending time-out. 0 names none.
using TimeoutId = std::uint64_t;

/// The one loop of the one thread. Whoever drives it (the window, or a test) delivers input, calls
/// `step()` sixty times a second and draws.
class Loop : public EventDispatcher {
public:
    static constexpr double FRAME_TIME = 1000.0 / 60;

    /// The phases of a step, in order. Time-outs and timers run between the first two.
    static constexpr EventType<> TRANSFERS{"Loop.TRANSFERS"};
    static constexpr EventType<> TWEENS{"Loop.TWEENS"};
    static constexpr EventType<> FRAME{"Loop.FRAME"};

    explicit Loop(SingleKey);
    ~Loop() override;
    static Loop& instance() { return single<Loop>(); }

    void step();

    /// Runs the callback in the first step that is at least `delay` milliseconds from now, and
    /// never in the pass that scheduled it.
    TimeoutId schedule(double delay, Callback callback);
    void cancel(TimeoutId id);

    /// Keeps an object alive until the present step, or the next one, has ended.
    void keepForThisStep(Ref<Object> object);

private:
    struct Timeouts;

    void runTimeouts();

    std::unique_ptr<Timeouts> _timeouts;
    std::vector<Ref<Object>> _kept;
};

/// Calls the handler once after `delay` milliseconds, keeping its owner alive until then.
template <class Owner, class Handler>
TimeoutId setTimeout(double delay, Owner* owner, Handler handler) {
    return Loop::instance().schedule(delay, strongCall(owner, handler));
}

/// Cancels a time-out, if it is still pending, and resets the id.
inline void clearTimeout(TimeoutId& id) {
    if (id != 0) {
        Loop::instance().cancel(std::exchange(id, 0));
    }
}

/// Calls the handler once a frame for as long as its owner lives, or until it is removed.
template <class Owner, class Handler>
void addFrameListener(Owner* owner, Handler handler) {
    Loop::instance().addEventListener(Loop::FRAME, owner, handler);
}

template <class Handler>
void removeFrameListener(const Object* owner, Handler handler) {
    Loop::instance().removeEventListener(Loop::FRAME, owner, handler);
}

} // namespace tavrenn
