/*
 * Keeps the styles of a drawn iso object and decides when it is drawn again. A style setter marks
 * the styles as changed, announces that and renders at once if rendering is automatic. The render
 * draws only when the size or the styles have changed, then hands over to the base class.
 */
#include "engine/lattix/display/IsoPrimitive.h"

#include <stdexcept>

namespace tavrenn {

void IsoPrimitive::init() {
    IsoDisplayObject::init();
    if (!hasDescriptor()) {
        setSize(DEFAULT_WIDTH, DEFAULT_LENGTH, DEFAULT_HEIGHT);
    }
}

bool IsoPrimitive::setProperty(std::string_view name, const Value& value) {
    constexpr std::pair<std::string_view, RenderStyleType> STYLES[] = {
        {"wireframe", RenderStyleType::WIREFRAME},
        {"solid", RenderStyleType::SOLID},
        {"shaded", RenderStyleType::SHADED},
        {"none", RenderStyleType::NONE}};

    if (name != "styleType") {
        return IsoDisplayObject::setProperty(name, value);
    }
    // A name that is not in the table leaves the style as it is, yet the property still counts as
    // handled.
    for (const auto& [styleName, style] : STYLES) {
        if (styleName == value.textOr()) {
            setStyleType(style);
        }
    }
    return true;
}

void IsoPrimitive::setStyleType(RenderStyleType type) {
    if (type != _styleType) {
        _styleType = type;
        restyle();
    }
}

void IsoPrimitive::setProfileStroke(Ref<IStroke> stroke) {
    // Strokes are compared by identity, so setting the same object again causes no redraw, even if
    // its contents have changed.
    if (stroke != _profileStroke) {
        _profileStroke = std::move(stroke);
        restyle();
    }
}

void IsoPrimitive::setFills(std::vector<Ref<IFill>> fills) {
    _fills = std::move(fills);
    restyle();
}

void IsoPrimitive::setStrokes(std::vector<Ref<IStroke>> strokes) {
    _strokes = std::move(strokes);
    restyle();
}

void IsoPrimitive::restyle() {
    invalidateStyles();
    renderIfAutomatic();
}

void IsoPrimitive::invalidateStyles() {
    _stylesInvalidated = true;
    announceInvalidationOnce();
}

bool IsoPrimitive::isInvalidated() const {
    return _stylesInvalidated || IsoDisplayObject::isInvalidated();
}

void IsoPrimitive::renderLogic(bool recursive) {
    // While the object cannot render, the marks stay set and the drawing is made at a later
    // render.
    if (canRender() && (isSizeInvalidated() || _stylesInvalidated)) {
        if (!validateGeometry()) {
            throw std::logic_error("validation of geometry failed.");
        }
        drawGeometry();
        // The marks are cleared only after the drawing. If the validation or the drawing throws,
        // they stay set and the next render tries again.
        validateSize();
        _stylesInvalidated = false;
    }
    IsoDisplayObject::renderLogic(recursive);
}

} // namespace tavrenn
