#pragma once

#include "game/view/context/IsoOverlaySprite.h"

namespace tavrenn {

class ArrowTooltip;

/// Marks a spot on the map for the tutorial. It has no look of its own.
class IsoPrePlaceObject : public IsoOverlaySprite {
public:
    /// Also takes it off the map.
    void dispose() override;
};

/// A bouncing arrow that stands on the map, and so pans and zooms with it.
class IsoArrowTooltip : public IsoPrePlaceObject {
public:
    void show();
    void dispose() override;

private:
    void init() override;

    Ref<ArrowTooltip> _arrow;
};

} // namespace tavrenn
