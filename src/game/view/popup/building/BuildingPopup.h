#pragma once

#include "game/view/popup/LargePopup.h"

namespace tavrenn {

class PlayerBuilding;

/// What the info window and the upgrade window share: a building's picture at the left, a column
/// of bars at the right, and an inset for details below.
class BuildingPopup : public LargePopup {
protected:
    static constexpr Rect PICTURE{110, 96, 220, 220};
    static constexpr double BAR_WIDTH = 480;
    static constexpr double BAR_HEIGHT = 26;
    static constexpr double CAPTION_SIZE = 22;

    /// The inset's height.
    explicit BuildingPopup(double detailsHeight) : _detailsHeight(detailsHeight) {}
    void init() override;

    /// Empties the window and shows the building's picture.
    void startFilling(const Ref<PlayerBuilding>& building);
    /// The building of the last filling.
    const Ref<PlayerBuilding>& building() const { return _building; }
    /// Holds what belongs to one filling.
    Sprite& content() const { return *_content; }

    /// Puts a bar under the last one, after an icon of the icon atlas.
    void addBar(std::string_view icon, const Ref<DisplayObject>& bar);
    Rect detailsArea() const;
    /// Stacks the items in the middle of the inset; null items are left out.
    void showDetails(std::initializer_list<Ref<DisplayObject>> items);
    Ref<DisplayObject> makeDescription() const;

private:
    double _detailsHeight;
    Ref<PlayerBuilding> _building;
    Ref<Sprite> _content;
    int _barCount = 0;
};

} // namespace tavrenn
