#pragma once

#include "platform/display/Container.h"
#include "platform/display/Graphics.h"

namespace tavrenn {

/// A container with a vector drawing below its children: the usual base of a view.
class Sprite : public Container {
public:
    Graphics& graphics() { return _graphics; }

protected:
    std::optional<Rect> measure() const override;
    void paint(Painter& painter) override;
    bool coversItself(Point local) const override { return _graphics.covers(local); }
    std::optional<Rect> plainRectangle() const override;

private:
    Graphics _graphics{*this};
};

/// A vector drawing and nothing else.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }

protected:
    std::optional<Rect> measure() const override { return _graphics.bounds(); }
    void paint(Painter& painter) override { _graphics.paint(painter); }
    bool covers(Point local) const override { return _graphics.covers(local); }
    std::optional<Rect> plainRectangle() const override { return _graphics.plainRectangle(); }

private:
    Graphics _graphics{*this};
};

} // namespace tavrenn
