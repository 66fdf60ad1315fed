#pragma once

#include "platform/core/Callback.h"
#include "platform/tween/DisplayEffects.h"
#include "platform/tween/Ease.h"
#include "platform/value/Convert.h"

#include <limits>
#include <variant>

/// Tweens change properties over time, in the loop's tween phase. Times are in seconds.
///
///     tween(sprite, 0.3).x(10).alpha(0).ease(Ease::QuintOut).onComplete(this, &Foo::done);
///     tween(this, 1).to(&Bar::progress, &Bar::setProgress, 0.5).delay(0.2);
///     tween(arrow, 0.2).y(by(-20)).repeat(1).reversing();
///     throwTween(list, {.maxSeconds = 1}).y(Throw{.speed = speed, .min = -400, .max = 0});
///
/// A tween reads its starting values once, when its delay is over, and keeps its own real values
/// from there, so a setter that rounds does not hold it back. It keeps its target and the owners of
/// its callbacks alive until it ends or is killed. Nothing happens inside the call that makes it,
/// even with a duration of 0.
namespace tavrenn {

/// A goal relative to the value at the start.
struct Offset {
    double amount;
};

inline Offset by(double amount) {
    return {amount};
}

/// A goal that follows from a starting speed, in units a second, and comes to rest within bounds.
struct Throw {
    double speed = 0;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

/// How a throw slows down.
struct ThrowOptions {
    /// The speed lost in a second.
    double resistance = 500;
    double minSeconds = 0.3;
    double maxSeconds = 1;
    /// How long it may spend beyond a bound, easing back. With 0 it never passes one.
    double overshootSeconds = 1;
};

/// Where a property goes: to a value, `by` an amount, or wherever a `Throw` takes it.
struct Goal : std::variant<double, Offset, Throw> {
    Goal(double value) : variant(value) {}
    Goal(Offset offset) : variant(offset) {}
    Goal(Throw thrown) : variant(thrown) {}
};

/// What a new tween does to the other tweens of its target.
enum class Overwrite {
    /// When it starts it takes its properties from those that are running. One that is left with
    /// no property is killed. This is the default.
    SameProperties,
    /// It kills them all at once, also those that are still waiting.
    All,
    None,
};

class Tween;

/// The part of `TweenOf` that does not depend on the target's class.
class TweenSetup {
protected:
    TweenSetup(Ref<Object> target, double seconds, const ThrowOptions& options);

    void addNumber(std::string property, std::function<double()> get,
                   std::function<void(double)> set, const Goal& goal);
    void addEffect(TweenEffect effect);
    void setEase(Ease ease);
    void setDelay(double seconds);
    void setRepeats(int count);
    void setReversing();
    void setOverwrite(Overwrite mode);
    void setOnStart(Callback callback);
    void setOnUpdate(Callback callback);
    void setOnComplete(Callback callback);

private:
    Ref<Tween> _tween;
};

/// Describes a tween that is already scheduled. It is not meant to be stored.
template <class Target>
class TweenOf : TweenSetup {
public:
    TweenOf(Target* target, double seconds, const ThrowOptions& options = {})
        : TweenSetup(refOf(target), seconds, options), _target(target) {}

    /// Any getter and setter of the target. An integer setter gets the value truncated.
    template <class Result, class Getter, class Parameter, class Setter>
    TweenOf& to(Result (Getter::*get)() const, void (Setter::*set)(Parameter), const Goal& goal) {
        const auto write = [target = _target, set](double value) {
            if constexpr (std::is_integral_v<Parameter>) {
                (target->*set)(toInt(value));
            } else {
                (target->*set)(value);
            }
        };
        // The setter's address is the property's name.
        std::string property(reinterpret_cast<const char*>(&set), sizeof set);
        addNumber(
            std::move(property), [target = _target, get] { return (target->*get)(); }, write, goal);
        return *this;
    }

    /// A number that is no property: `set` gets each value on the way from `from` to the goal.
    /// The name tells it from the target's other tweened numbers.
    TweenOf& value(std::string name, double from, const Goal& goal,
                   std::function<void(double)> set) {
        addNumber(
            std::move(name), [from] { return from; }, std::move(set), goal);
        return *this;
    }

    TweenOf& x(const Goal& goal) { return to(&Target::x, &Target::setX, goal); }
    TweenOf& y(const Goal& goal) { return to(&Target::y, &Target::setY, goal); }
    TweenOf& z(const Goal& goal) { return to(&Target::z, &Target::setZ, goal); }
    TweenOf& width(const Goal& goal) { return to(&Target::width, &Target::setWidth, goal); }
    TweenOf& height(const Goal& goal) { return to(&Target::height, &Target::setHeight, goal); }
    TweenOf& scaleX(const Goal& goal) { return to(&Target::scaleX, &Target::setScaleX, goal); }
    TweenOf& scaleY(const Goal& goal) { return to(&Target::scaleY, &Target::setScaleY, goal); }
    TweenOf& scale(const Goal& goal) { return scaleX(goal).scaleY(goal); }
    TweenOf& rotation(const Goal& goal) {
        return to(&Target::rotation, &Target::setRotation, goal);
    }

    TweenOf& alpha(const Goal& goal) { return fade(goal, false); }
    /// Alpha that also makes the object visible exactly while it is above 0.
    TweenOf& autoAlpha(const Goal& goal) { return fade(goal, true); }

    /// The frame of a clip.
    TweenOf& frame(int number) {
        const auto show = [target = _target](double value) {
            target->gotoAndStop(roundToInt(value));
        };
        addNumber(
            "frame", [target = _target] { return target->currentFrame(); }, show, number);
        return *this;
    }

    /// Towards one colour for every pixel, or with nothing back to the object's own colours.
    TweenOf& tint(std::optional<std::uint32_t> color) { return with(tintEffect(*_target, color)); }
    /// 0 is grey and 1 the object's own colours.
    TweenOf& saturation(double amount) { return with(saturationEffect(*_target, amount)); }
    TweenOf& glow(const Glow& goal) { return with(glowEffect(*_target, goal)); }
    TweenOf& with(TweenEffect effect) {
        addEffect(std::move(effect));
        return *this;
    }

    /// `Ease::QuadOut` unless named here.
    TweenOf& ease(Ease curve) {
        setEase(curve);
        return *this;
    }

    TweenOf& delay(double seconds) {
        setDelay(seconds);
        return *this;
    }

    /// Plays `count` more times after the first; -1 plays for ever.
    TweenOf& repeat(int count) {
        setRepeats(count);
        return *this;
    }

    /// Every second play runs backwards.
    TweenOf& reversing() {
        setReversing();
        return *this;
    }

    TweenOf& overwrite(Overwrite mode) {
        setOverwrite(mode);
        return *this;
    }

    /// When the delay is over, before the starting values are read. A handler is a method of its
    /// owner or a lambda that captures the owner.
    template <class Owner, class Handler>
    TweenOf& onStart(Owner* owner, Handler handler) {
        return onStart(strongCall(owner, handler));
    }
    TweenOf& onStart(Callback callback) {
        setOnStart(std::move(callback));
        return *this;
    }

    /// After every step, the last included.
    template <class Owner, class Handler>
    TweenOf& onUpdate(Owner* owner, Handler handler) {
        return onUpdate(strongCall(owner, handler));
    }
    TweenOf& onUpdate(Callback callback) {
        setOnUpdate(std::move(callback));
        return *this;
    }

    /// After the last step, when the tween no longer counts as running. Not when it is killed.
    template <class Owner, class Handler>
    TweenOf& onComplete(Owner* owner, Handler handler) {
        return onComplete(strongCall(owner, handler));
    }
    TweenOf& onComplete(Callback callback) {
        setOnComplete(std::move(callback));
        return *this;
    }

private:
    TweenOf& fade(const Goal& goal, bool hidesAtZero) {
        const auto write = [target = _target, hidesAtZero](double value) {
            target->setAlpha(value);
            if constexpr (requires { target->setVisible(true); }) {
                if (hidesAtZero) {
                    target->setVisible(value > 0);
                }
            }
        };
        addNumber(
            "alpha", [target = _target] { return target->alpha(); }, write, goal);
        return *this;
    }

    Target* _target;
};

/// Starts a tween of the object that a pointer or `Ref` points to. A null target throws.
template <class Pointer>
auto tween(const Pointer& target, double seconds) {
    return TweenOf(std::to_address(target), seconds);
}

/// Starts a tween whose goals are `Throw`s, which decide its duration. It eases quint-out.
template <class Pointer>
auto throwTween(const Pointer& target, const ThrowOptions& options = {}) {
    return TweenOf(std::to_address(target), options.minSeconds, options).ease(Ease::QuintOut);
}

/// Calls the handler after a delay, unless `killTweensOf(owner)` comes first.
template <class Owner, class Handler>
void delayedCall(double seconds, Owner* owner, Handler handler) {
    tween(owner, 0).delay(seconds).onComplete(owner, handler);
}

/// Stops the target's tweens and delayed calls where they are, without their completions.
void killTweensOf(const Object* target);
/// Brings the target's tweens to their end now, with their completions.
void finishTweensOf(const Object* target);
/// Whether a tween of the target is running or waiting.
bool isTweening(const Object* target);

template <class T>
void killTweensOf(const Ref<T>& target) {
    killTweensOf(target.get());
}

template <class T>
void finishTweensOf(const Ref<T>& target) {
    finishTweensOf(target.get());
}

template <class T>
bool isTweening(const Ref<T>& target) {
    return isTweening(target.get());
}

/// Like `finishTweensOf`, for every target that is accepted, in the order the tweens were made.
void finishTweensWhere(const std::function<bool(const Object&)>& accepts);

} // namespace tavrenn
