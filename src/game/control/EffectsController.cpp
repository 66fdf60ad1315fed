/*
 * Plays short effects with sprites from a shared pool, and shows the reward that rises from a
 * gravestone. `playEffect` takes or makes a sprite, centres it and plays it once; at the end the
 * caller's callback runs and the sprite goes back to the pool. The gravestone's reward is built
 * anew each time and removed when its tween completes.
 */
#include "game/control/EffectsController.h"

#include "game/util/icons/IconFactory.h"
#include "game/util/text/TextFieldFactory.h"
#include "game/view/iso/GameIsoStage.h"
#include "platform/display/Bitmap.h"
#include "platform/time/Loop.h"
#include "platform/tween/Tween.h"
#include "services/texture/TextureSprite.h"
#include "services/texture/ViewFactory.h"

namespace tavrenn::EffectsController {
namespace {

constexpr double REWARD_TEXT_SIZE = 20;
constexpr Rgb REWARD_COLOR = 0x447BD4;
constexpr double REWARD_SECONDS = 0.5;
constexpr double REWARD_RISE = 30;
constexpr double REWARD_LAST_ALPHA = 0.2;

struct Pool {
    std::vector<Ref<TextureSprite>> effects;
};

Ref<TextureSprite> takeSprite(Frames frames, const FrameOptions& options) {
    auto& effects = single<Pool>().effects;
    if (effects.empty()) {
        auto sprite = make<TextureSprite>(std::move(frames), options);
        sprite->setInteractive(false);
        return sprite;
    }
    auto sprite = std::move(effects.back());
    effects.pop_back();
    sprite->update(std::move(frames), options);
    return sprite;
}

} // namespace

void playEffect(Container& container, std::string_view name, Point position, int frameRatio,
                Callback onComplete) {
    Frames frames = ViewFactory::getEffectVector(name);
    if (!frames) {
        if (onComplete) {
            // The caller still hears of the end, through the loop and not by a direct call from
            // here.
            Loop::instance().schedule(0, std::move(onComplete));
        }
        return;
    }
    const auto sprite =
        takeSprite(std::move(frames), {.autoPlay = false, .frameRatio = frameRatio});
    // Needs the frames already set, because the size comes from them: 80 by 60 at (100, 100) puts
    // the corner at (60, 70).
    sprite->setPosition(position - Point{sprite->width(), sprite->height()} * 0.5);
    sprite->play(1, [onComplete = std::move(onComplete)](TextureSprite& ended) {
        // The callback comes first: an effect that it plays must not get a sprite that is ending.
        if (onComplete) {
            onComplete();
        }
        // The pool takes its reference before the sprite leaves the container, which may hold the
        // last other one.
        single<Pool>().effects.push_back(refOf(&ended));
        ended.removeFromParent();
    });
    container.addChild(sprite);
}

void playOnMap(std::string_view name, Point position, int frameRatio, Callback onComplete) {
    playEffect(GameIsoStage::effectsLayer(), name, position, frameRatio, std::move(onComplete));
}

void playRemoveGraveStoneEffect(Container& container, Point position, std::string_view text) {
    const auto reward = container.addNew<Sprite>();
    reward->setInteractive(false);
    const auto icon = reward->addNew<Bitmap>(IconFactory::instance().oilBitmap());
    reward->setPosition(position - Point{icon->width(), icon->height()} * 0.5);
    const auto label = reward->add(titleText(text, REWARD_TEXT_SIZE, REWARD_COLOR));
    // Puts the text's right edge at the icon's left one, which lies at x 0 of `reward`.
    label->setX(-label->width());
    // Only the icon rises and fades, the text stands still; removing `reward` takes both away.
    tween(icon, REWARD_SECONDS)
        .alpha(REWARD_LAST_ALPHA)
        .y(-REWARD_RISE)
        .onComplete(reward.get(), &DisplayObject::removeFromParent);
}

} // namespace tavrenn::EffectsController
