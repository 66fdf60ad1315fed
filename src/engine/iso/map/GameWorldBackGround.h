#pragma once

#include "engine/lattix/core/IsoDisplayObject.h"
#include "services/utils/IDisposable.h"

namespace tavrenn {

/// Makes the picture of the ground that the map lies on.
class GameWorldBackGround : public IsoDisplayObject, public IDisposable {
public:
    /// What the picture covers in the view's main container: the diamond of a 32 × 32 map and a
    /// margin of at least 128 all round.
    static constexpr Rect AREA{-1152, -128, 2304, 1728};
    /// What one copy of the picture covers: the area and a belt of forest left and right. The
    /// copies round it, which fill the rest of a screen zoomed right out, bring the path and the
    /// pond back.
    static constexpr Rect PICTURE_AREA{-1344, -128, 2688, 1728};

    /// Starts decoding the picture in the background, for `draw`.
    static void prefetch();

    /// Empty until it is drawn. Each drawing makes a new one.
    const Ref<Sprite>& bg() const { return _bg; }

    /// Covers `AREA` with the ground picture, and as much again on every side: zoomed right out,
    /// a wide screen shows more than the area.
    void draw();
    /// Makes the picture a black diamond inside this object's own container.
    void drawMask();
    void dispose() override;

private:
    Ref<Sprite> _bg = make<Sprite>();
};

} // namespace tavrenn
