/*
 * Checks event listeners, timeouts and timers by the letters they leave in a Recorder, whose order
 * tells who ran when. The fixture holds the only lasting reference to the Recorder, so resetting
 * it shows who else keeps it alive: a listener does not, a pending timeout does. Time passes only
 * through step, run and skip.
 */
#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Timer.h"
#include "support/ScopeTest.h"

namespace tavrenn::test {
namespace {

constexpr EventType<> PING{"ping"};

struct Recorder : Object {
    void a() { heard += 'a'; }
    // Takes the event while the other two take nothing, as both forms may be registered.
    void b(const Event&) { heard += 'b'; }
    void c() { heard += 'c'; }

    std::string heard;
};

struct Events : ScopeTest {
    Ref<EventDispatcher> source = make<EventDispatcher>();
    Ref<Recorder> recorder = make<Recorder>();
};

TEST_F(Events, RunByPriorityThenInOrderAndCountOnce) {
    source->addEventListener(PING, recorder.get(), &Recorder::a);
    source->addEventListener(PING, recorder.get(), &Recorder::b);
    // The same method for the same object again is no second listener, and it keeps its first
    // place. Hence "cab" has one `a`, behind `c` with its higher priority.
    source->addEventListener(PING, recorder.get(), &Recorder::a);
    source->addEventListener(PING, recorder.get(), &Recorder::c, {.priority = 1});
    source->dispatchEvent(PING);
    EXPECT_EQ(recorder->heard, "cab");

    recorder.reset();
    EXPECT_FALSE(source->hasEventListener(PING));
}

TEST_F(Events, TolerateTheListChangingDuringDispatch) {
    // In the first dispatch `a` is removed before its turn and `c` is added too late to run, which
    // leaves "b". In the second, adding `c` again changes nothing, and "bc" follows.
    source->addEventListener(PING, recorder.get(), [this] {
        source->removeEventListener(PING, recorder.get(), &Recorder::a);
        source->addEventListener(PING, recorder.get(), &Recorder::c);
    });
    source->addEventListener(PING, recorder.get(), &Recorder::a);
    source->addEventListener(PING, recorder.get(), &Recorder::b);
    source->dispatchEvent(PING);
    source->dispatchEvent(PING);
    EXPECT_EQ(recorder->heard, "bbc");
}

TEST_F(Events, AThrowingListenerIsReportedAndTheRestRun) {
    std::string fault;
    const auto previous = setFaultHandler([&](std::string_view message) { fault = message; });
    source->addEventListener(PING, recorder.get(), [] { throw std::logic_error("oops"); });
    source->addEventListener(PING, recorder.get(), &Recorder::a);
    source->dispatchEvent(PING);
    // Restored before the checks, since the handler refers to the local `fault`.
    setFaultHandler(previous);
    EXPECT_EQ(fault, "oops");
    EXPECT_EQ(recorder->heard, "a");
}

using Timers = Events;

TEST_F(Timers, TimeoutsRunInDueOrderAndKeepTheirOwnerAlive) {
    const Weak<Recorder> watched = recorder;
    setTimeout(12, recorder.get(), &Recorder::c);
    // Set second but due first, so `a` is heard before `c` although one step covers both.
    setTimeout(5, recorder.get(), &Recorder::a);
    TimeoutId last = setTimeout(100, recorder.get(), &Recorder::a);
    recorder.reset();
    step();
    // Two timeouts have run, and only the third still holds the Recorder. Clearing it lets go of
    // the last reference.
    EXPECT_EQ(watched.lock()->heard, "ac");
    clearTimeout(last);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Timers, ARepeatingTimerKeepsItsRateAndDropsMissedBeats) {
    const auto timer = make<Timer>(30);
    timer->addEventListener(Timer::TIMER, recorder.get(), &Recorder::a);
    timer->start();
    // 3000 / 30 = 100 beats, so none may be lost because a frame came later than its beat.
    run(3 * SECOND);
    EXPECT_EQ(timer->currentCount(), 100);
    // An hour holds 120000 beats, of which the next step makes up for just one.
    skip(HOUR);
    step();
    EXPECT_EQ(timer->currentCount(), 101);
}

TEST_F(Timers, ACountedTimerCompletes) {
    const auto timer = make<Timer>(100, 2);
    timer->addEventListener(Timer::TIMER, recorder.get(), &Recorder::a);
    timer->addEventListener(Timer::TIMER_COMPLETE, recorder.get(), &Recorder::c);
    timer->start();
    // There is time for ten beats, but the timer stops itself after its two and then completes
    // once.
    run(SECOND);
    EXPECT_EQ(recorder->heard, "aac");
    EXPECT_FALSE(timer->running());
}

} // namespace
} // namespace tavrenn::test
