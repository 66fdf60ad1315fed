/*
 * Moves properties of a sprite or a plain object over time and checks where they stand at chosen
 * moments. The fixture gives its tests a sprite and a log; note() makes a callback that appends
 * one word, so the log shows which callbacks ran and in what order. skip() passes its time in a
 * single update, so the number of updates is known too.
 */
#include "platform/tween/Tween.h"

#include "platform/display/Sprite.h"
#include "support/ScopeTest.h"

namespace tavrenn::test {
namespace {

struct Gauge : Object {
    int level() const { return _level; }
    void setLevel(int level) { _level = level; }

    int _level = 0;
};

struct Tweening : ScopeTest {
    Callback note(std::string word) {
        return [this, word] { log += word; };
    }

    Ref<Sprite> sprite = make<Sprite>();
    std::string log;
};

TEST(Eases, FollowTheirCurves) {
    EXPECT_DOUBLE_EQ(eased(Ease::QuadOut, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(eased(Ease::QuartIn, 0.5), 0.0625);
    EXPECT_DOUBLE_EQ(eased(Ease::QuintInOut, 0.25), 0.015625);
    EXPECT_NEAR(eased(Ease::SineOut, 1.0 / 3), 0.5, 1e-12);
    // The ball lands, and then rises to a quarter of its height.
    EXPECT_NEAR(eased(Ease::BounceOut, 1 / 2.75), 1, 1e-12);
    EXPECT_NEAR(eased(Ease::BounceOut, 1.5 / 2.75), 0.75, 1e-12);
    EXPECT_NEAR(eased(Ease::BounceOut, 0.99999), 1, 1e-4);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEndsExactly) {
    tween(sprite, 1).x(by(100)).y(0.3).delay(0.5).onStart(note("<")).onUpdate(note(".")).onComplete(
        note(">"));
    skip(400);
    // The delay ends at 500 ms, so the start is read as 10 and not 0. At 1000 ms the default ease
    // is at 0.75, giving 10 + 75 = 85.
    sprite->setX(10);
    skip(600);
    EXPECT_NEAR(sprite->x(), 85, 1e-3);
    skip(500);
    EXPECT_EQ(sprite->x(), 110);
    EXPECT_EQ(sprite->y(), 0.3);
    step();
    EXPECT_EQ(log, "<..>");
    EXPECT_FALSE(isTweening(sprite));
}

TEST_F(Tweening, ASetterThatTruncatesDoesNotHoldItBack) {
    const auto gauge = make<Gauge>();
    tween(gauge, 10).to(&Gauge::level, &Gauge::setLevel, 10).ease(Ease::Linear);
    // The exact value is 5.5 here. A frame gains far less than 1, so adding its step to the
    // truncated level would leave that at 0.
    run(5500);
    EXPECT_EQ(gauge->level(), 5);
}

TEST_F(Tweening, ARepeatThatReversesComesBack) {
    tween(sprite, 0.2).y(-5).ease(Ease::Linear).repeat(1).reversing().onComplete(note("done"));
    skip(360);
    EXPECT_NEAR(sprite->y(), -1, 1e-3);
    EXPECT_EQ(log, "");
    skip(40);
    EXPECT_EQ(sprite->y(), 0);
    EXPECT_EQ(log, "done");
}

TEST_F(Tweening, ANewerTweenTakesOverOnlyWhatItNames) {
    tween(sprite, 1).x(100).y(100).onComplete(note("both "));
    tween(sprite, 1).alpha(0.5).onComplete(note("faded "));
    step();
    // This takes x from the first tween and alpha from the second. The first still has y and
    // completes; the second has nothing left and stays silent.
    tween(sprite, 0.1).x(-1).autoAlpha(0);
    run(SECOND);
    EXPECT_EQ(sprite->x(), -1);
    EXPECT_EQ(sprite->y(), 100);
    EXPECT_FALSE(sprite->visible());
    EXPECT_EQ(log, "both ");

    delayedCall(0.5, sprite.get(), note("late"));
    // Overwrite::All also drops the pending call on this sprite, so late is not logged.
    tween(sprite, 0.1).autoAlpha(1).overwrite(Overwrite::All);
    run(SECOND);
    EXPECT_TRUE(sprite->visible());
    EXPECT_EQ(log, "both ");
}

TEST_F(Tweening, ATargetLivesUntilItsTweenEndsAndMayDropItselfInACallback) {
    Weak<Sprite> child;
    {
        const auto made = make<Sprite>();
        sprite->addChild(made);
        child = made;
        // The callback holds a raw pointer, as a Ref would keep the sprite alive with its own
        // tween. The sprite must outlast the callback although its parent and tween have let go,
        // since setY() still uses it.
        tween(made, 1).x(10).onComplete(note("never")).onUpdate([this, raw = made.get()] {
            raw->removeFromParent();
            killTweensOf(raw);
            raw->setY(1);
            tween(sprite, 0).onComplete(note("next"));
        });
    }
    step();
    EXPECT_TRUE(child.expired());
    EXPECT_EQ(log, "");
    run(2 * SECOND);
    EXPECT_EQ(log, "next");
}

TEST_F(Tweening, FinishingAContainerEndsItsChildrensTweensAtOnce) {
    const auto child = make<Sprite>();
    sprite->addChild(child);
    tween(child, 1).x(10).delay(5).onComplete(note("child"));
    tween(sprite, 1).x(10).onComplete(note("container"));
    // The child's tween jumps to its end even though its delay has not passed; the container's own
    // goes on.
    finishTweensIn(*sprite);
    EXPECT_EQ(child->x(), 10);
    EXPECT_EQ(log, "child");
    EXPECT_TRUE(isTweening(sprite));
}

TEST_F(Tweening, ColourEffectsLeaveNothingBehindWhenUndone) {
    tween(sprite, 1)
        .tint(0xFF0000)
        .saturation(0)
        .glow({.color = 0x00FF00})
        .alpha(0.5)
        .ease(Ease::Linear);
    skip(500);
    EXPECT_NEAR(sprite->colorTransform().redOffset, 127.5, 0.01);
    EXPECT_EQ(sprite->filters().size(), 2U);
    tween(sprite, 1).tint(std::nullopt).saturation(1).glow({.alpha = 0});
    skip(SECOND);
    // The first tween keeps alpha, which the second does not name, so 0.5 is what remains.
    EXPECT_EQ(sprite->colorTransform(), ColorTransform{.alphaMultiplier = 0.5});
    EXPECT_TRUE(sprite->filters().empty());
}

TEST_F(Tweening, AThrowComesToRestWithinItsBounds) {
    // A throw within the bounds coasts to a stop. One aimed past 0 swings beyond and returns if
    // given overshoot time, or else stops at the bound. A start below the minimum is pulled to it,
    // and an infinite speed counts as no movement.
    const struct {
        double from, speed, overshootSeconds, rest;
        bool passesBound;
    } cases[] = {
        {-400, 500, 1, -300, false},
        {-10, 3000, 1, 0, true},
        {-10, 3000, 0, 0, false},
        {-600, 0, 1, -500, false},
        {-50, std::numeric_limits<double>::infinity(), 1, -50, false},
    };
    for (const auto& [from, speed, overshootSeconds, rest, passesBound] : cases) {
        double highest = from;
        sprite->setY(from);
        throwTween(sprite, {.overshootSeconds = overshootSeconds})
            .y(Throw{.speed = speed, .min = -500, .max = 0})
            .onUpdate([&] { highest = std::max(highest, sprite->y()); });
        run(280);
        EXPECT_TRUE(isTweening(sprite));
        run(740);
        EXPECT_FALSE(isTweening(sprite));
        EXPECT_NEAR(sprite->y(), rest, 0.5) << speed;
        EXPECT_EQ(highest > 0, passesBound) << speed;
    }
}

} // namespace
} // namespace tavrenn::test
