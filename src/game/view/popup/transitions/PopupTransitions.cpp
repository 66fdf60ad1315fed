#include "game/view/popup/transitions/PopupTransitions.h"

#include "game/GameLayers.h"
#include "game/util/sound/GameSoundMap.h"
#include "game/view/popup/Popup.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "services/sound/NorvSoundManager.h"

#include <algorithm>

namespace tavrenn {
namespace {

constexpr double SLIDE_SECONDS = 0.4;
constexpr double SLIDE_IN_DELAY = 0.25;
/// Round the window, so that shadows and parts that stick out are in the snapshot too.
constexpr double MARGIN = 30;

/// Slides a snapshot while the window itself is hidden, so that a moving window costs one picture
/// and takes no taps. A subclass says where the snapshot is when it is away.
class Slide : public IPopupTransition {
public:
    void transitionIn(Popup& popup, Done done) override {
        begin(popup, std::move(done));
        const auto move = [this](double away) { place(startPosition(), away); };
        move(1);
        if (showsWhileWaiting()) {
            takeSnapshot();
        } else {
            decodeAhead(*_popup, _popup->matrix(), restingPlace());
        }
        // Lists and pictures fill in on the frames after a window opens, so its snapshot is taken
        // late.
        tween(this, SLIDE_SECONDS)
            .value("away", 1, 0, move)
            .ease(Ease::QuintOut)
            .delay(SLIDE_IN_DELAY)
            .onStart(this, &Slide::takeSnapshot)
            .onComplete(this, [this] { finish(true); });
    }

    void transitionOut(Popup& popup, Done done) override {
        begin(popup, std::move(done));
        const auto move = [this](double away) { place(endPosition(), away); };
        move(0);
        takeSnapshot();
        tween(this, SLIDE_SECONDS)
            .value("away", 0, 1, move)
            .ease(Ease::QuintIn)
            .onComplete(this, [this] { finish(false); });
    }

    void cancel() override {
        killTweensOf(this);
        if (const auto snapshot = std::exchange(_snapshot, nullptr)) {
            snapshot->setBitmapData(nullptr);
            snapshot->removeFromParent();
        }
    }

protected:
    virtual Point startPosition() const = 0;
    virtual Point endPosition() const { return startPosition(); }
    virtual bool showsWhileWaiting() const { return false; }

    /// Where the snapshot covers the window. Read at every step, as the window may be moved.
    Rect restingPlace() const {
        return _popup->matrix().mapRect(_popup->area()).inflated(MARGIN, MARGIN);
    }

private:
    void begin(Popup& popup, Done done) {
        _popup = refOf(&popup);
        _done = std::move(done);
        _snapshot = make<Bitmap>();
        // Just over the window, and so under any that is opened above it meanwhile.
        Sprite& layer = GameLayers::instance().popupContainer();
        layer.addChildAt(_snapshot, layer.getChildIndex(&popup) + 1);
        popup.setVisible(false);
    }

    void takeSnapshot() {
        const double density = std::max(Stage::instance().pixelRatio(), 1.0);
        const Rect area = restingPlace();
        const auto pixels =
            make<BitmapData>(ceilToInt(area.width * density), ceilToInt(area.height * density));
        pixels->draw(*_popup, _popup->matrix()
                                  .then(Matrix::translation(-area.x, -area.y))
                                  .then(Matrix::scaling(density, density)));
        _snapshot->setBitmapData(pixels);
        _snapshot->setScale(1 / density);
    }

    void place(Point awayPosition, double away) {
        const Point rest = restingPlace().topLeft();
        _snapshot->setPosition(rest + (awayPosition - rest) * away);
    }

    void finish(bool hasArrived) {
        cancel();
        const auto popup = std::exchange(_popup, nullptr);
        if (hasArrived) {
            popup->setVisible(true);
            popup->activate();
        } else {
            popup->deactivate();
        }
        if (const Done done = std::exchange(_done, nullptr)) {
            done(*popup);
        }
    }

    Ref<Popup> _popup;
    Ref<Bitmap> _snapshot;
    Done _done;
};

class SlideInLeftOutRightTransition : public Slide {
    Point startPosition() const override { return {-restingPlace().width / 2, restingPlace().y}; }

    Point endPosition() const override {
        return {GameLayers::stageWidth() + restingPlace().width / 2, restingPlace().y};
    }
};

class SlideInRightOutRightTransition : public Slide {
    Point startPosition() const override {
        return {GameLayers::stageWidth() + restingPlace().width, restingPlace().y};
    }
};

class SlideInDownOutDownTransition : public Slide {
public:
    void transitionOut(Popup& popup, Done done) override {
        NorvSoundManager::getInstance().playSoundFX(GameSoundMap::POPUP_CLOSE);
        Slide::transitionOut(popup, std::move(done));
    }

private:
    Point startPosition() const override { return {restingPlace().x, restingPlace().centre().y}; }
    bool showsWhileWaiting() const override { return true; }
};

} // namespace

Ref<IPopupTransition> PopupTransitionFactory::createTransitionByType(PopupTransitionType type) {
    switch (type) {
    case PopupTransitionType::SlideInRightOutRight:
        return make<SlideInRightOutRightTransition>();
    case PopupTransitionType::SlideInDownOutDown:
        return make<SlideInDownOutDownTransition>();
    default:
        return make<SlideInLeftOutRightTransition>();
    }
}

} // namespace tavrenn
