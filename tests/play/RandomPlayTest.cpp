/*
 * Drives the client with up to 300 weighted random actions over a slow line, then compares its gem
 * count with the gateway's. The choices come from one generator seeded by googletest's random
 * seed, so a seed names a game. Each action ends in a short random step, so the next one may come
 * before earlier replies have landed.
 */
#include "game/view/components/buttons/AbstractButton.h"
#include "game/view/iso/GameMap.h"
#include "game/view/iso/IsoBuilding.h"
#include "platform/input/InputEvents.h"
#include "platform/time/Random.h"
#include "play/Play.h"

namespace tavrenn::test {
namespace {

/// A player with no plan and no patience, on a slow line. Whatever they do, nothing may throw and
/// the gateway may refuse nothing. `--gtest_random_seed=N` plays another game.
class RandomPlay : public Play {
protected:
    void act() {
        // The bands give 55 in 100 to controls, 17 to buildings, 10 to bare points, 10 to flicks,
        // 3 to the wheel and 5 to waiting.
        const int choice = _chance.between(0, 99);
        if (choice < 55) {
            tapAnyControl();
        } else if (choice < 72) {
            tap(anyBuilding());
        } else if (choice < 82) {
            tap(anyPoint());
        } else if (choice < 92) {
            const Point from = choice % 2 == 0 ? stage().pointer() : anyPoint();
            flick(from, from + (anyPoint() - from) * 0.3);
        } else if (choice < 95) {
            wheel(_chance.between(-1, 1));
        } else {
            passTime(_chance.between(1, 40) * SECOND);
        }
        step(_chance.between(1, 25));
    }

private:
    Point anyPoint() { return {_chance.fraction() * 1280, _chance.fraction() * 720}; }

    Point anyBuilding() {
        const auto& views = GameMap::instance().buildings();
        return views.empty() ? anyPoint() : pointOf(*anyOf(views));
    }

    template <class Item>
    const Item& anyOf(const std::vector<Item>& items) {
        // The upper bound is inclusive, hence the minus one; callers must rule out an empty vector
        // first.
        return items[_chance.between(0, static_cast<int>(items.size()) - 1)];
    }

    void tapAnyControl() {
        std::vector<Point> controls;
        forEachShown(stage(), [&controls](DisplayObject& object) {
            const bool isControl = dynamic_cast<AbstractButton*>(&object) ||
                                   object.hasEventListener(MouseEvent::CLICK);
            if (isControl && isReachable(object)) {
                controls.push_back(centreOf(object));
            }
        });
        // Tapping waits until the walk is over, so a handler cannot change the display tree while
        // it is being traversed.
        tap(controls.empty() ? anyPoint() : anyOf(controls));
    }

    Random _chance{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(RandomPlay, LeavesClientAndGatewayInAgreement) {
    server.latency = 120;
    for (int action = 0; action < 300 && !HasFailure(); ++action) {
        act();
    }
    savePicture("random_play");
    settle();
    EXPECT_EQ(player().points(), account().points);
    reloadHome();
}

} // namespace
} // namespace tavrenn::test
