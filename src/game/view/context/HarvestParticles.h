#pragma once

#include "platform/display/Sprite.h"

#include <string>

/// Coins and drops of oil that leap from a building. Times are in frames, speeds in pixels a frame.
namespace tavrenn {

class TextureSprite;

/// One picture that waits unseen, leaps, falls and fades, and then leaves its parent.
class ResourceParticle : public Sprite {
public:
    void start_splash();

protected:
    struct Flight {
        int startDelay = 0;
        int timeToLive = 0;
        Point velocity;
    };

    /// The kind names an effect: "coin" or "oil".
    ResourceParticle(Point at, std::string kind) : _origin(at), _kind(std::move(kind)) {}

    void init() override;
    virtual Flight planFlight() = 0;
    /// The alpha lost in one frame.
    virtual double fadeStep() const = 0;
    virtual void finish();

private:
    void update();

    Point _origin;
    std::string _kind;
    Flight _flight;
    Ref<TextureSprite> _image;
};

/// A particle of a harvest, thrown at random.
class HarvestParticleCeil : public ResourceParticle {
public:
    HarvestParticleCeil(Point at, std::string kind) : ResourceParticle(at, std::move(kind)) {}

private:
    Flight planFlight() override;
    double fadeStep() const override;
};

/// A particle of loot. The more there are in the air, the later, higher and wider it flies.
class BattleHarvestParticleCeil : public ResourceParticle {
public:
    BattleHarvestParticleCeil(Point at, std::string kind) : ResourceParticle(at, std::move(kind)) {}

    /// How many are alive.
    static int count();

private:
    Flight planFlight() override;
    double fadeStep() const override;
    void finish() override;

    /// The copies of this are what is counted, so one destroyed in flight leaves the count too.
    Ref<void> _ticket;
};

/// One burst of harvest particles. It leaves its parent with the last of them.
class HarvestParticle : public Sprite {
public:
    /// The box by which the burst is placed.
    static constexpr double BOX_WIDTH = 100;
    static constexpr double BOX_HEIGHT = 200;

    explicit HarvestParticle(int number = 10, std::string kind = "coin", Callback onDone = {})
        : _number(number), _kind(std::move(kind)), _onDone(std::move(onDone)) {}

    /// Does nothing the second time.
    void generate_splash(Point at);
    void removeChildAt(int index) override;

private:
    void finishIfEmpty();

    int _number;
    std::string _kind;
    Callback _onDone;
};

} // namespace tavrenn
