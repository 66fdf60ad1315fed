#pragma once

#include "platform/display/Sprite.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

/// A pointer that hops away from the point it marks and bounces back. Unrotated it stands above its
/// position; at 90, 180 and -90 degrees, to the right of it, below it and to the left.
class ArrowTooltip : public Sprite, public IDisposable {
public:
    static constexpr double BOUNCE_HEIGHT = 15;
    static constexpr double TIME_TO_BOUNCE = 1250;

    /// Without a picture it shows the "train" icon.
    explicit ArrowTooltip(Ref<DisplayObject> asset = nullptr) : _asset(std::move(asset)) {}

    /// With `autoHideMillis` above 0 it hides after that time, whatever is asked of it meanwhile.
    void show(double seconds = 0.3, double delay = 0, double autoHideMillis = 0);
    void hide(double seconds = 0.3, double delay = 0, bool disposeAfter = false);
    bool isActive() const { return _isActive; }
    /// Ends a hop where it is, unless the arrow is fading in or has ever been hidden.
    void stopTweens();
    void dispose() override;

protected:
    void init() override;

    Ref<DisplayObject> _asset;

private:
    void onTick();

    double _lastBounceTime = 0;
    bool _isActive = false;
    bool _isShowing = false;
    bool _isHiding = false;
    /// The target of the pending auto-hides, so that the arrow's own fades do not replace them.
    Ref<Object> _autoHides = make<EventDispatcher>();
};

} // namespace tavrenn
