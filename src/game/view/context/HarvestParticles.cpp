/*
 * Throws pictures of a resource up from a point and lets them fall and fade, one step per frame. A
 * particle asks its subclass for a flight plan in init(), and start_splash() then hooks it to the
 * frame loop until its life runs out. Harvest particles fly at random and belong to a burst that
 * ends with its last child, whereas loot particles take their flight from how many are alive.
 */
#include "game/view/context/HarvestParticles.h"

#include "platform/time/Loop.h"
#include "platform/time/Random.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn {
namespace {

constexpr double IMAGE_SCALE = 0.5;
constexpr double GRAVITY = 2;
/// Young particles are slowed more on the way up and less on the way down.
constexpr double DRAG_PER_FRAME_LEFT = 0.03;

namespace harvest {
constexpr int START_DELAY = 10;
constexpr int TIME_TO_LIVE = 34;
constexpr double VELOCITY = 22;
constexpr double SCATTER = 10;
constexpr double MAX_FADE = 0.12345;
} // namespace harvest

namespace loot {
constexpr int TIME_TO_LIVE = 50;
constexpr double VELOCITY = 26;
constexpr double FADE = 0.05;
} // namespace loot

// Nothing reads the pointed-to value; only the number of references to it matters.
struct LootTickets {
    Ref<void> original = std::make_shared<int>();
};

} // namespace

void ResourceParticle::init() {
    Sprite::init();
    setInteractive(false);
    setPosition(_origin);
    _flight = planFlight();
    setAlpha(_flight.startDelay > 0 ? 0 : 1);
    _image = addNew<TextureSprite>(ViewFactory::getEffectVector(_kind),
                                   FrameOptions{.scale = IMAGE_SCALE, .trim = true});
    _image->setPosition(Point{_image->width(), _image->height()} * (-IMAGE_SCALE / 2));
}

void ResourceParticle::start_splash() {
    addFrameListener(this, &ResourceParticle::update);
}

// Counts down the delay, then the life, one per frame. Speed is changed after the move, and y
// grows downwards, so a negative speed is a rise. With 34 frames to live the first drag is 33 *
// 0.03 = 0.99, which adds 2.99 to a rising speed but only 1.01 to a falling one.
void ResourceParticle::update() {
    if (_flight.startDelay > 0) {
        setAlpha(--_flight.startDelay > 0 ? 0 : 1);
        return;
    }
    if (_flight.timeToLive <= 0) {
        finish();
        return;
    }
    setPosition(position() + _flight.velocity);
    setAlpha(std::max(0.0, alpha() - fadeStep()));
    const double drag = --_flight.timeToLive * DRAG_PER_FRAME_LEFT;
    _flight.velocity.y += _flight.velocity.y < 0 ? GRAVITY + drag : GRAVITY - drag;
}

// Leaves the frame loop before the parent, so update() isn't called again on a finished particle.
void ResourceParticle::finish() {
    removeFrameListener(this, &ResourceParticle::update);
    _image->dispose();
    removeFromParent();
}

ResourceParticle::Flight HarvestParticleCeil::planFlight() {
    const int delay = Random::instance().between(0, harvest::START_DELAY - 1);
    const double rise = harvest::VELOCITY + randomFraction() * harvest::SCATTER;
    const double drift = randomFraction() * harvest::SCATTER;
    return {delay, harvest::TIME_TO_LIVE, {randomFraction() < 0.5 ? -drift : drift, -rise}};
}

double HarvestParticleCeil::fadeStep() const {
    return randomFraction() * harvest::MAX_FADE;
}

// The holder's own reference is taken off.
int BattleHarvestParticleCeil::count() {
    return static_cast<int>(single<LootTickets>().original.use_count()) - 1;
}

// The ticket is taken before counting, so a particle counts itself and the first has rank 1: delay
// 1, life 49, velocity (1, -27). The second gets 2, 48 and (-2, -28), so odd ranks drift right and
// even ones left.
ResourceParticle::Flight BattleHarvestParticleCeil::planFlight() {
    _ticket = single<LootTickets>().original;
    const int rank = count();
    const double drift = rank % 2 == 0 ? -rank : rank;
    return {rank, loot::TIME_TO_LIVE - rank, {drift, -loot::VELOCITY - rank}};
}

double BattleHarvestParticleCeil::fadeStep() const {
    return loot::FADE;
}

// Giving up the ticket here lowers the count at once, even if something still holds the particle.
void BattleHarvestParticleCeil::finish() {
    _ticket = nullptr;
    ResourceParticle::finish();
}

// Uses up the number as it goes, which leaves nothing for a second call. With none to throw, the
// burst ends immediately and still reports that it is done.
void HarvestParticle::generate_splash(Point at) {
    for (; _number > 0; --_number) {
        addNew<HarvestParticleCeil>(at, _kind)->start_splash();
    }
    finishIfEmpty();
}

void HarvestParticle::removeChildAt(int index) {
    Sprite::removeChildAt(index);
    finishIfEmpty();
}

void HarvestParticle::finishIfEmpty() {
    if (numChildren() > 0) {
        return;
    }
    removeFromParent();
    // The callback is moved out before it runs, so it can't run twice.
    if (const Callback onDone = std::exchange(_onDone, {})) {
        onDone();
    }
}

} // namespace tavrenn
