#pragma once

#include "engine/iso/map/GridPoint.h"
#include "platform/display/Geometry.h"
#include "platform/time/Loop.h"

#include <optional>

namespace tavrenn {

class BattlePetsPanel;
class IsoHeroCharacter;
struct MouseEvent;

/// Turns presses on the battle map into troops: a tap drops one of the selected kind, and a held
/// finger one on every game tick. The ground round the base's buildings is closed to drops.
class TroopDeployer : public Object {
public:
    /// Milliseconds after which a press counts as held.
    static constexpr double HOLD_TIME = 100;
    /// How far from the finger a troop may land, in pixels on each axis.
    static constexpr double SCATTER = 20;

    /// Outlines the closed ground and listens for presses.
    void start();
    void stop();

    /// Puts a troop that has its place and its orders on the map, and wakes the defences.
    static void sendIntoBattle(const Ref<IsoHeroCharacter>& troop);

private:
    struct Press {
        /// In the coordinates of the map's scenes.
        Point point;
        /// The cell under the finger, which may lie off the map, and the nearest one on it.
        GridPoint touched;
        GridPoint cell;

        bool isOutside() const { return touched != cell; }
    };

    void onPress(MouseEvent& event);
    void onHeld();
    void onRelease(MouseEvent& event);
    void endPress();

    void deploy();
    void drop(BattlePetsPanel& slot, const Press& press);
    static void place(IsoHeroCharacter& troop, const Press& press);

    void flashOutline();
    void fadeOutline();
    void endFlash();

    std::optional<Press> _press;
    TimeoutId _holdTimer = 0;
    TimeoutId _flashTimer = 0;
    bool _isOutlineFlashing = false;
};

} // namespace tavrenn
