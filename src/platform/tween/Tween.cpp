/*
 * Runs tweens from one shared list that is visited in the loop's tween phase. `TweenSetup` puts a
 * new tween in the list first and fills in its tracks and options afterwards, so these must be set
 * before a pass finds the delay over. The first `show` then calls `start`, which takes properties
 * from running rivals and turns each effect into a step. Every `show` eases the time into a share
 * and hands it to the steps. Killing, finishing and overwriting only set `ended`; the pass removes
 * such tweens once all have been visited.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavrenn {
namespace {

/// Sums of frame times fall a hair short of the durations that they stand for.
constexpr double ROUNDING_SECONDS = 1e-7;

double nowInSeconds() {
    return Clock::instance().elapsed() / 1000;
}

// If the bounds are crossed, `max` wins, where `std::clamp` would be undefined.
double clampToBounds(double value, const Throw& thrown) {
    return std::min(std::max(value, thrown.min), thrown.max);
}

/// Until the speed is used up, or until the time allowed beyond a bound is.
double throwSeconds(double from, const Throw& thrown, const ThrowOptions& options) {
    double seconds = 0;
    if (thrown.speed != 0) {
        // At speed 1000, resistance 500 and a bound 300 away, braking would take 2 s, but the
        // bound is reached after 0.3 s and 1 s of overshoot is allowed, so 1.3 s remain before the
        // limits below. A start already beyond the bound counts as 0 s away, and an infinite bound
        // leaves the braking time.
        const double bound = thrown.speed > 0 ? thrown.max : thrown.min;
        const double toBound = std::max((bound - from) / thrown.speed, 0.0);
        seconds = std::min(std::abs(thrown.speed) / options.resistance,
                           toBound + options.overshootSeconds);
    }
    return std::min(std::max(seconds, options.minSeconds), options.maxSeconds);
}

} // namespace

class Tween {
public:
    struct Track {
        // The step stays empty until `start` asks the effect for it, and `show` skips empty ones.
        TweenEffect effect;
        TweenEffect::Step step;
        bool overwritten = false;
    };

    /// Moves to the state that is due at a time.
    void advanceTo(double now) {
        const double played = now - madeAt - delay + ROUNDING_SECONDS;
        if (played < 0) {
            return;
        }
        // The negated test also catches NaN, and it keeps the divisions below away from a duration
        // of 0. Negative repeats never count as over.
        const bool isOver = !(seconds > 0) || (repeats >= 0 && played >= seconds * (repeats + 1));
        if (isOver) {
            finish();
        } else {
            // With 0.2 s a play, 0.3 s played gives 1.5: one whole play is done, and the second is
            // at time 0.5.
            const double plays = std::floor(played / seconds);
            show(played / seconds - plays, std::fmod(plays, 2) == 1);
        }
    }

    // Also works on a waiting tween, as `show` starts it first. An odd repeat count ends on a
    // second play, so a reversing tween finishes back at its start. The flag is set before
    // `onComplete` runs, so the callback finds the tween ended, and a tween killed during `show`
    // completes nothing.
    void finish() {
        show(1, repeats % 2 == 1);
        if (!std::exchange(ended, true) && onComplete) {
            onComplete();
        }
    }

    /// The way of a thrown number. It leaves at the throw's speed, and the part of its glide that
    /// would end beyond a bound is taken back gradually.
    TweenEffect::Step glide(double from, const Throw& thrown,
                            std::function<void(double)> set) const {
        // The curve's slope at 0 links speed to distance. Quint-out starts at about 5, so a speed
        // of 500 over 1 s glides about 100. The floor of 1 keeps slow-starting curves, whose slope
        // is near 0, from throwing the number extremely far.
        constexpr double INSTANT = 1e-3;
        const double startingSlope = std::max(eased(ease, INSTANT) / INSTANT, 1.0);
        const double free = from + thrown.speed * seconds / startingSlope;
        const double rest = clampToBounds(free, thrown);
        // From 0 with a free end of 100 and a maximum of 30, share 0.7 gives 0.7 * 51 = 35.7,
        // which is past the bound, and share 1 gives exactly 30. Without overshoot both ends are
        // `rest`, so the way there never passes it.
        const double aim = throwOptions.overshootSeconds > 0 ? free : rest;
        return [=, set = std::move(set)](double share) {
            set(std::lerp(from, std::lerp(aim, rest, share), share));
        };
    }

    Ref<Object> target;
    double seconds;
    ThrowOptions throwOptions;
    double madeAt = nowInSeconds();
    double delay = 0;
    Ease ease = Ease::QuadOut;
    int repeats = 0;
    bool reversing = false;
    Overwrite overwrite = Overwrite::SameProperties;
    std::vector<Track> tracks;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    bool started = false;
    bool ended = false;

private:
    void start();
    void yieldTo(const Tween& newer);

    /// Any setter or callback may kill the tween, so each step asks again.
    void show(double time, bool isSecondPlay) {
        if (!started) {
            start();
        }
        const double share = eased(ease, reversing && isSecondPlay ? 1 - time : time);
        for (const Track& track : tracks) {
            if (!ended && !track.overwritten && track.step) {
                track.step(share);
            }
        }
        if (!ended && onUpdate) {
            onUpdate();
        }
    }
};

namespace {

/// Every tween, oldest first. Ended ones are let go only after a pass, so killing the tweens of an
/// object never destroys it under the caller.
class Tweens : public Object {
public:
    static Tweens& instance() { return single<Tweens>(); }

    void add(Ref<Tween> tween) { _all.push_back(std::move(tween)); }

    /// Visits the live tweens that exist now; the visitor may make, kill and finish any.
    template <class Visitor>
    void forEach(const Visitor& visit) {
        // The count is taken first, so tweens added by a visitor wait for the next visit. Indexing
        // is needed because such an addition may reallocate the list.
        for (std::size_t index = 0, count = _all.size(); index < count; ++index) {
            if (Tween& tween = *_all[index]; !tween.ended) {
                visit(tween);
            }
        }
    }

    template <class Visitor>
    void forEachOf(const Object* target, const Visitor& visit) {
        forEach([&](Tween& tween) {
            if (tween.target.get() == target) {
                visit(tween);
            }
        });
    }

private:
    void init() override { Loop::instance().addEventListener(Loop::TWEENS, this, &Tweens::pass); }

    void pass() {
        // One reading of the clock serves the whole pass, which keeps tweens made together in
        // step.
        const double now = nowInSeconds();
        forEach([now](Tween& tween) {
            try {
                tween.advanceTo(now);
            } catch (const std::exception& error) {
                // A throwing setter or callback ends the tween being visited, so it is not tried
                // again on each pass.
                tween.ended = true;
                reportFault(error.what());
            }
        });
        dropEnded();
    }

    /// The list is whole again before any is destroyed, as a target's destructor may look at it.
    void dropEnded() {
        std::vector<Ref<Tween>> ended;
        for (Ref<Tween>& tween : _all) {
            if (tween->ended) {
                ended.push_back(std::move(tween));
            }
        }
        // Moving the ended tweens out left nulls behind. The tweens themselves go when the local
        // list does, after this line.
        std::erase(_all, nullptr);
    }

    std::vector<Ref<Tween>> _all;
};

} // namespace

void Tween::start() {
    // Set before the callback, so that finishing the tween from `onStart` does not start it again.
    started = true;
    if (onStart) {
        onStart();
    }
    if (ended) {
        return;
    }
    if (overwrite == Overwrite::SameProperties) {
        Tweens::instance().forEachOf(target.get(), [this](Tween& other) { other.yieldTo(*this); });
    }
    // Starting values are read last, so they include what `onStart` changed.
    for (Track& track : tracks) {
        track.step = track.effect.begin();
    }
}

void Tween::yieldTo(const Tween& newer) {
    // A waiting tween yields nothing, since it takes the properties itself once it starts. One
    // without tracks must be left out, because `all_of` is true for an empty list and would end
    // it.
    if (&newer == this || !started || tracks.empty()) {
        return;
    }
    for (Track& track : tracks) {
        track.overwritten |= std::ranges::any_of(newer.tracks, [&](const Track& rival) {
            return rival.effect.property == track.effect.property;
        });
    }
    // A tween of x and y that loses x goes on with y; losing y as well ends it without
    // `onComplete`.
    ended = std::ranges::all_of(tracks, &Track::overwritten);
}

TweenSetup::TweenSetup(Ref<Object> target, double seconds, const ThrowOptions& options) {
    // Checked before the tween joins the list, so visitors may dereference any target.
    if (!target) {
        throw std::invalid_argument("A tween needs a target");
    }
    _tween = std::make_shared<Tween>(Tween{std::move(target), seconds, options});
    Tweens::instance().add(_tween);
}

void TweenSetup::addNumber(std::string property, std::function<double()> get,
                           std::function<void(double)> set, const Goal& goal) {
    if (const Throw* given = std::get_if<Throw>(&goal)) {
        // A speed measured over no time at all is no speed.
        const Throw thrown{std::isfinite(given->speed) ? given->speed : 0, given->min, given->max};
        // A plain pointer, as a `Ref` held by the tween's own track would keep the tween alive for
        // ever.
        Tween* tween = _tween.get();
        // The duration only grows, so the longest throw sets it for all tracks. It rests on the
        // value now, while `glide` reads the value again at the start.
        tween->seconds = std::max(tween->seconds, throwSeconds(get(), thrown, tween->throwOptions));
        addEffect({std::move(property), [=] { return tween->glide(get(), thrown, set); }});
        return;
    }
    // The getter runs only when the tween starts, so an offset of -20 counts from the value at
    // that moment: 100 goes to 80.
    const auto begin = [get = std::move(get), set = std::move(set), goal]() -> TweenEffect::Step {
        const double from = get();
        const Offset* offset = std::get_if<Offset>(&goal);
        const double to = offset ? from + offset->amount : std::get<double>(goal);
        return [from, to, set](double share) { set(std::lerp(from, to, share)); };
    };
    addEffect({std::move(property), begin});
}

void TweenSetup::addEffect(TweenEffect effect) {
    _tween->tracks.push_back({std::move(effect)});
}

void TweenSetup::setEase(Ease ease) {
    _tween->ease = ease;
}

void TweenSetup::setDelay(double seconds) {
    // Negative and NaN delays become 0.
    _tween->delay = seconds > 0 ? seconds : 0;
}

void TweenSetup::setRepeats(int count) {
    _tween->repeats = count;
}

void TweenSetup::setReversing() {
    _tween->reversing = true;
}

void TweenSetup::setOverwrite(Overwrite mode) {
    _tween->overwrite = mode;
    if (mode == Overwrite::All) {
        // This tween is already in the list and gets killed with the others, so it has to be
        // revived afterwards. Tweens made later are not affected.
        killTweensOf(_tween->target);
        _tween->ended = false;
    }
}

void TweenSetup::setOnStart(Callback callback) {
    _tween->onStart = std::move(callback);
}

void TweenSetup::setOnUpdate(Callback callback) {
    _tween->onUpdate = std::move(callback);
}

void TweenSetup::setOnComplete(Callback callback) {
    _tween->onComplete = std::move(callback);
}

void killTweensOf(const Object* target) {
    Tweens::instance().forEachOf(target, [](Tween& tween) { tween.ended = true; });
}

// Tweens that a completion adds to the same target are not finished by this call.
void finishTweensOf(const Object* target) {
    Tweens::instance().forEachOf(target, [](Tween& tween) { tween.finish(); });
}

void finishTweensWhere(const std::function<bool(const Object&)>& accepts) {
    Tweens::instance().forEach([&](Tween& tween) {
        if (accepts(*tween.target)) {
            tween.finish();
        }
    });
}

// The pointer is only compared, never followed. Null gives false, as no tween has a null target.
bool isTweening(const Object* target) {
    bool found = false;
    Tweens::instance().forEachOf(target, [&](const Tween&) { found = true; });
    return found;
}

} // namespace tavrenn
