#pragma once

#include "platform/display/Sprite.h"

namespace tavrenn {

/// Draws a path with a dashed stroke, whose pattern runs on round corners, over an optional fill.
class DashedLine : public Sprite {
public:
    /// The pattern alternates dashes and gaps; one that ends on a dash gets a gap of 5.
    explicit DashedLine(double weight = 0, Rgb color = 0, std::vector<double> pattern = {5, 2});

    /// Begins the pattern again.
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    /// Two dashes to a quarter. Degrees count anticlockwise from the right.
    void drawArc(double centreX, double centreY, double radius, int from, int to);

    void lineStyle(double weight = 0, Rgb color = 0, double alpha = 1);
    void beginFill(Rgb color, double alpha = 1);
    void endFill();
    void clear();

protected:
    void init() override;

private:
    double _weight;
    Rgb _color;
    double _lineAlpha = 1;
    std::vector<double> _pattern;
    Ref<Shape> _fill;
    Ref<Shape> _stroke;
    Point _current;
    std::size_t _entry = 0;
    /// What the previous segment left of the present entry; 0 for all of it.
    double _remainder = 0;
};

} // namespace tavrenn
