#pragma once

#include "engine/lattix/display/IsoSprite.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

/// Something drawn over the map that stands at an iso point and scales with the camera's zoom.
class IsoOverlaySprite : public IsoSprite, public IDisposable {
public:
    /// Whether the drawing follows the zoom, as it does at first.
    bool scalable() const { return _scalable; }
    void setScalable(bool scalable);

    /// The scale of the drawing.
    double scaleX() const { return container()->scaleX(); }
    double scaleY() const { return container()->scaleY(); }
    virtual void setScaleX(double scale) { container()->setScaleX(scale); }
    void setScaleY(double scale) { container()->setScaleY(scale); }

    /// Stops following the zoom.
    void dispose() override;

protected:
    void init() override;
    void onTownZoom();
    /// The drawing's scale, which comes on top of the zoom of the map that it lies in.
    virtual double scaleAt(double zoom) const { return zoom; }
    /// Places the overlay. It runs after every zoom.
    virtual void repositionContentContainer() {}

private:
    bool _scalable = false;
};

} // namespace tavrenn
