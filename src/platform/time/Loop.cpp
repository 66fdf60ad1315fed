#include "platform/time/Loop.h"

#include "platform/core/Log.h"
#include "platform/time/Clock.h"

#include <map>
#include <unordered_map>

namespace tavrenn {

struct Loop::Timeouts {
    /// Ordered by due time, ties in order of scheduling.
    std::map<std::pair<double, TimeoutId>, Callback> queue;
    std::unordered_map<TimeoutId, double> dueTimes;
    TimeoutId lastId = 0;
};

Loop::Loop(SingleKey) : _timeouts(std::make_unique<Timeouts>()) {}

Loop::~Loop() = default;

void Loop::step() {
    dispatchEvent(TRANSFERS);
    runTimeouts();
    dispatchEvent(TWEENS);
    dispatchEvent(FRAME);

    // Moved out first, because a destructor may add to the list.
    const std::vector<Ref<Object>> released = std::exchange(_kept, {});
}

void Loop::keepForThisStep(Ref<Object> object) {
    _kept.push_back(std::move(object));
}

TimeoutId Loop::schedule(double delay, Callback callback) {
    const double due = Clock::instance().elapsed() + (delay > 0 ? delay : 0);
    const TimeoutId id = ++_timeouts->lastId;
    _timeouts->queue.emplace(std::pair(due, id), std::move(callback));
    _timeouts->dueTimes.emplace(id, due);
    return id;
}

void Loop::cancel(TimeoutId id) {
    if (const auto due = _timeouts->dueTimes.extract(id)) {
        // Extracted first, because dropping the callback may destroy something that cancels more.
        const auto dropped = _timeouts->queue.extract({due.mapped(), id});
    }
}

void Loop::runTimeouts() {
    // Sums of frame times fall a hair short of the whole milliseconds that they stand for.
    constexpr double ROUNDING = 1e-4;
    const double now = Clock::instance().elapsed() + ROUNDING;
    const TimeoutId newest = _timeouts->lastId;
    auto& queue = _timeouts->queue;
    while (!queue.empty()) {
        const auto [due, id] = queue.begin()->first;
        if (due > now || id > newest) {
            break;
        }
        const auto timeout = queue.extract(queue.begin());
        _timeouts->dueTimes.erase(id);
        guarded(timeout.mapped());
    }
}

} // namespace tavrenn
