#pragma once

#include "engine/iso/map/GridPoint.h"
#include "game/control/ControllerBase.h"
#include "platform/display/Effects.h"

namespace tavrenn {

/// The wiring of a mode in which something follows the pointer over the map until it is put down.
class AbstractMapObjectPlacementController : public ControllerBase {
public:
    /// The looks that a subclass may give what it places.
    static constexpr ColorTransform DISABLED_COLORS{.redMultiplier = 5, .alphaMultiplier = 0.5};
    static constexpr ColorTransform ENABLED_COLORS{.greenMultiplier = 5, .alphaMultiplier = 0.5};
    static constexpr ColorTransform PLAIN_COLORS{};

    void enter(const Event& event) override;
    void dispose() override;

    /// While the pointer is over a button of the HUD, nothing follows it and nothing is placed.
    virtual void onRollOverHudButton();
    void onRollOutOfHudButton();
    bool placementEnabled() const { return _placementEnabled; }

protected:
    /// The cell under the pointer.
    static GridPoint pointerCell();
    /// Whether the bubbles and bars over the map take the pointer.
    static void setOverlaysInteractive(bool interactive);

    virtual void onMouseMove() = 0;
    /// A press has been released.
    virtual void onClick() = 0;
    /// A window has opened.
    virtual void onClickCancelButton() = 0;

private:
    void setPlacementEnabled(bool enabled);
    void followPointer();
    void onPress();
    void endPress();

    bool _placementEnabled = true;
};

} // namespace tavrenn
