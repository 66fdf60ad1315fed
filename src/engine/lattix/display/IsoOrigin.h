#pragma once

#include "engine/lattix/display/IsoPrimitive.h"

namespace tavrenn {

/// The three axes with arrow heads: x red, y green and z blue, unless given other styles.
class IsoOrigin : public IsoPrimitive {
public:
    using IsoPrimitive::IsoPrimitive;

    Ref<IsoDisplayObject> clone() const override { return cloneAs<IsoOrigin>(); }

    double axisLength = 100;
    double arrowLength = 20;
    double arrowWidth = 3;

protected:
    void init() override;
    bool setProperty(std::string_view name, const Value& value) override;
    /// Each axis needs a stroke and a fill.
    bool validateGeometry() override;
    void drawGeometry() override;
};

} // namespace tavrenn
