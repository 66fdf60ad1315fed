#pragma once

#include "engine/lattix/display/IsoPrimitive.h"

namespace tavrenn {

class IsoOrigin;

/// A grid of square cells on the ground, whose whole area answers the pointer. Made without a
/// descriptor it has 5 × 5 faint cells of 25 iso pixels and shows its origin.
class IsoGrid : public IsoPrimitive {
public:
    struct Size {
        int columns = 0;
        int rows = 0;
        int levels = 0;

        bool operator==(const Size&) const = default;
    };

    using IsoPrimitive::IsoPrimitive;

    const Size& gridSize() const { return _gridSize; }
    void setGridSize(int columns, int rows, int levels = 0);
    double cellSize() const { return _cellSize; }
    /// Throws for 2 or less.
    void setCellSize(double size);

    Ref<IStroke> gridlines() const { return stroke(); }
    void setGridlines(Ref<IStroke> lines) { setStrokes({std::move(lines)}); }

    const Ref<IsoOrigin>& origin();
    bool showOrigin() const { return _showOrigin; }
    void setShowOrigin(bool shown);

    Ref<IsoDisplayObject> clone() const override { return cloneAs<IsoGrid>(); }

protected:
    void init() override;
    bool setProperty(std::string_view name, const Value& value) override;
    void renderLogic(bool recursive) override;
    void drawGeometry() override;

private:
    Size _gridSize;
    double _cellSize = 0;
    bool _showOrigin = false;
    Ref<IsoOrigin> _origin;
};

} // namespace tavrenn
