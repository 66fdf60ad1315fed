#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

class IsoBuilding;
struct MouseEvent;

/// Turns presses on the home map into its two gestures: a tap, which changes the selection, and a
/// drag of the selected building, which hands it to the placement. A disposed view counts as none.
class DisplayObjectMouseController : public Object, public IDisposable {
public:
    /// How far the pointer may stray, along both axes together, and still tap.
    static constexpr double TAP_TOLERANCE = 20;

    explicit DisplayObjectMouseController(SingleKey) {}
    static DisplayObjectMouseController& getInstance() {
        return single<DisplayObjectMouseController>();
    }

    /// A modal window stops the input, and the closing of the last window starts it again.
    void start();
    /// Also ends the selection.
    void stop();
    bool isStarted() const { return _isStarted; }
    void dispose() override;

    /// The view that a drag would move.
    Ref<IsoBuilding> curIsoBuilding() const;
    void setCurIsoBuilding(const Ref<IsoBuilding>& view) { _current = view; }
    /// The view that shows as selected.
    Ref<IsoBuilding> lastSelectedIsoBuilding() const;
    void setLastSelectedIsoBuilding(const Ref<IsoBuilding>& view) { _selected = view; }
    /// Selects a view as a tap would.
    void select(const Ref<IsoBuilding>& view);
    /// Ends the selection.
    void clearLastSelectedME();
    /// Also leaves nothing to drag, and takes the action bar away.
    void deselect();

    /// The building whose picture shows at a point of the stage, or else the one that stands there.
    static Ref<IsoBuilding> buildingUnder(Point stagePoint);

private:
    void init() override;
    void onPress(MouseEvent& event);
    void onMove(MouseEvent& event);
    void onRelease(MouseEvent& event);
    void onTap(const MouseEvent& event);
    void pick(Point stagePoint);
    void onPopupsChanged();
    void stopWatchingPointer();
    bool hasStrayed(Point stagePoint) const;

    Weak<IsoBuilding> _current;
    Weak<IsoBuilding> _selected;
    Point _pressPoint;
    bool _isStarted = false;
};

} // namespace tavrenn
