#pragma once

#include "platform/render/Quad.h"

namespace tavrenn {

class DisplayObject;

/// Walks a display tree and lists the quads that show it. It runs no code of the application's,
/// so the tree cannot change under it. Display objects draw through it in their own space.
class Painter {
public:
    /// Appends to the list what lies within the viewport.
    Painter(Quads& quads, const Rect& viewport);

    /// Paints an object's content through a matrix and colours that replace its own.
    void paintRoot(DisplayObject& object, const Matrix& matrix, const ColorTransform& colors = {},
                   BlendMode blend = BlendMode::Normal);
    void paintChild(DisplayObject& child);

    void drawSheet(Pixels& sheet, const Rect& source, const Rect& destination, bool smooth = true);
    void fillRect(const Rect& area, Rgb color, double alpha);

    /// Whether anything drawn in that area could show.
    bool sees(const Rect& area) const;
    /// Pixels per local unit for a picture rasterised now.
    double rasterScale() const;
    /// Whether a picture rasterised at that scale still serves.
    bool isSharpEnough(double scale) const;

private:
    struct State {
        Matrix matrix;
        Tint tint;
        Rect clip;
        BlendMode blend = BlendMode::Normal;
        /// The object being painted, when its own picture is nine-sliced.
        const DisplayObject* sliced = nullptr;
    };

    void paintWithEffects(DisplayObject& object, const ColorTransform& colors);
    void paintLayer(DisplayObject& object, const ColorTransform& colors, DisplayObject* mask);
    void paintContent(DisplayObject& object);
    void drawSlices(Pixels& sheet, const Rect& source, const Rect& destination);
    void emit(Pixels* sheet, const Rect& source, const Rect& destination, Tint tint, bool smooth);
    double shownScale() const;

    Quads& _quads;
    State _state;
    double _pixelRatio;
};

} // namespace tavrenn
