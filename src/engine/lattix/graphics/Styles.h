#pragma once

#include "platform/core/Object.h"
#include "platform/display/Graphics.h"

#include <string>

namespace tavrenn {

/// How a primitive is meant to be drawn.
enum class RenderStyleType { WIREFRAME, SOLID, SHADED, NONE };

/// A line style.
class IStroke {
public:
    virtual ~IStroke() = default;

    virtual void apply(Graphics& surface) const = 0;
};

/// A plain line; a weight of 0 is a hairline.
class Stroke final : public IStroke {
public:
    Stroke(double lineWeight, Rgb lineColor, double lineAlpha = 1, LineShape lineShape = {})
        : weight(lineWeight), color(lineColor), alpha(lineAlpha), shape(lineShape) {}

    void apply(Graphics& surface) const override;

    double weight;
    Rgb color;
    double alpha;
    LineShape shape;
};

/// A way to fill an outline.
class IFill {
public:
    virtual ~IFill() = default;

    virtual void begin(Graphics& surface) const = 0;
    virtual void end(Graphics& surface) const = 0;
    virtual Ref<IFill> clone() const = 0;
};

class SolidColorFill final : public IFill {
public:
    SolidColorFill(Rgb fillColor, double fillAlpha);

    void begin(Graphics& surface) const override;
    void end(Graphics& surface) const override;
    Ref<IFill> clone() const override;

    /// The id that was set, or else "SolidColorFill" and a serial number.
    std::string id() const;
    void setId(std::string id) { _id = std::move(id); }

    Rgb color;
    double alpha;

private:
    int _uid;
    std::string _id;
};

} // namespace tavrenn
