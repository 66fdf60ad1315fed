/*
 * Draws one path on two shapes: the fill shape follows it unbroken, while the stroke shape gets
 * only the dashes. `lineTo` walks the pattern along each segment and keeps in `_entry` and
 * `_remainder` where it stopped, so the next segment carries on from there. `drawArc` takes its
 * dashes from fixed degrees instead and leaves those two fields alone. The shapes are created in
 * `init`, which has to run before any drawing call.
 */
#include "game/view/components/DashedLine.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace tavrenn {

DashedLine::DashedLine(double weight, Rgb color, std::vector<double> pattern)
    : _weight(weight), _color(color), _pattern(std::move(pattern)) {
    if (_pattern.size() % 2 != 0) {
        _pattern.push_back(5);
    }
    // A total of 0 would keep `lineTo` from ever advancing. Written as a negated test, this also
    // refuses NaN, and an empty pattern fails here too.
    if (!(std::accumulate(_pattern.begin(), _pattern.end(), 0.0) > 0)) {
        throw std::invalid_argument("A dash pattern needs a length");
    }
}

void DashedLine::init() {
    _fill = addNew<Shape>();
    _stroke = addNew<Shape>();
    clear();
}

void DashedLine::moveTo(double x, double y) {
    _fill->graphics().moveTo(x, y);
    _current = {x, y};
    _entry = 0;
    _remainder = 0;
}

void DashedLine::lineTo(double x, double y) {
    const Point start = _current;
    const Point end{x, y};
    const double length = Point::distance(start, end);
    // An infinite length would never let the loop below end, and NaN would spoil the stored
    // remainder.
    if (!std::isfinite(length)) {
        return;
    }
    const Point direction = length > 0 ? (end - start) * (1 / length) : Point();
    const auto mark = [&](double from, double to) {
        if (_entry % 2 == 0 && to > from) {
            // The pen's round ends would close the gaps.
            const double cap = std::min(_weight, to - from - 0.01) / 2;
            const Point first = start + direction * (from + cap);
            const Point last = start + direction * (to - cap);
            _stroke->graphics().moveTo(first.x, first.y).lineTo(last.x, last.y);
        }
    };

    double drawn = 0;
    // With the pattern 5, 2 and a fresh line of length 10, the ends reached are 5, 7 and 12.
    // Dashes cover 0 to 5 and 7 to 10, and the 2 left over begin the next segment.
    double reached = _remainder > 0 ? _remainder : _pattern[_entry];
    while (reached < length) {
        mark(drawn, reached);
        _entry = (_entry + 1) % _pattern.size();
        drawn = reached;
        reached += _pattern[_entry];
    }
    mark(drawn, length);
    _remainder = reached - length;
    _current = end;
    _fill->graphics().lineTo(x, y);
}

void DashedLine::drawArc(double centreX, double centreY, double radius, int from, int to) {
    constexpr int FIRST_DASH = 18;
    constexpr int SECOND_DASH = 54;
    constexpr int DASH = 17;

    for (int degree = from; degree <= to; ++degree) {
        const double angle = -degree * PI / 180;
        _current = {centreX + radius * std::cos(angle), centreY + radius * std::sin(angle)};
        _fill->graphics().lineTo(_current.x, _current.y);

        // The second modulo brings negative degrees into range: -10 becomes 80.
        const int inQuarter = (degree % 90 + 90) % 90;
        const int inDash = inQuarter - (inQuarter < SECOND_DASH ? FIRST_DASH : SECOND_DASH);
        // Dashes run from 18 to 35 and from 54 to 71 degrees of each quarter. The first degree of
        // each only places the pen.
        if (inDash == 0 || degree == from) {
            _stroke->graphics().moveTo(_current.x, _current.y);
        } else if (inDash > 0 && inDash <= DASH) {
            _stroke->graphics().lineTo(_current.x, _current.y);
        }
    }
}

void DashedLine::lineStyle(double weight, Rgb color, double alpha) {
    _weight = weight;
    _color = color;
    _lineAlpha = alpha;
    _stroke->graphics().lineStyle(weight, color, alpha);
}

void DashedLine::beginFill(Rgb color, double alpha) {
    _fill->graphics().beginFill(color, alpha).moveTo(_current.x, _current.y);
}

void DashedLine::endFill() {
    _fill->graphics().endFill();
}

void DashedLine::clear() {
    _fill->graphics().clear();
    _stroke->graphics().clear();
    lineStyle(_weight, _color, _lineAlpha);
    moveTo(0, 0);
}

} // namespace tavrenn
