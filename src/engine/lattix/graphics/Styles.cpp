/*
 * Passes stored line and fill settings on to a drawing surface; the shapes themselves come from
 * the caller, between `begin` and `end`.
 */
#include "engine/lattix/graphics/Styles.h"

#include "platform/core/SerialNumber.h"

namespace tavrenn {

void Stroke::apply(Graphics& surface) const {
    surface.lineStyle(weight, color, alpha, shape);
}

SolidColorFill::SolidColorFill(Rgb fillColor, double fillAlpha)
    : color(fillColor), alpha(fillAlpha), _uid(SerialNumber<SolidColorFill>::next()) {}

void SolidColorFill::begin(Graphics& surface) const {
    surface.beginFill(color, alpha);
}

void SolidColorFill::end(Graphics& surface) const {
    surface.endFill();
}

Ref<IFill> SolidColorFill::clone() const {
    // The copy draws a serial number of its own and does not take over an id that was set.
    return std::make_shared<SolidColorFill>(color, alpha);
}

std::string SolidColorFill::id() const {
    return _id.empty() ? "SolidColorFill" + std::to_string(_uid) : _id;
}

} // namespace tavrenn
