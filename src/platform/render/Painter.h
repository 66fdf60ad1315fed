#pragma once

#include "platform/core/Object.h"
#include "platform/render/Quad.h"

namespace tavrenn {

class DisplayObject;

/// What a subtree showed in the last frame, and under what conditions. Most of a map stands still
/// from one frame to the next, and copying its quads costs far less than walking it again.
struct PaintMemo {
    struct Conditions {
        /// The subtree's, which counts every change within it.
        std::uint64_t revision = 0;
        Matrix matrix;
        Tint tint;
        Rect clip;
        BlendMode blend = BlendMode::Normal;
        /// The root's own, which its revision does not count.
        ColorTransform colors;
        double pixelRatio = 1;

        bool operator==(const Conditions&) const = default;
    };

    /// Whether every sheet that the quads point to is still there.
    bool isLive() const;

    Conditions conditions;
    /// The frame in which the subtree was last painted under them.
    std::uint64_t frame = 0;
    /// Empty until the conditions have held for two frames.
    std::optional<Quads> quads;
    std::vector<Weak<Pixels>> sheets;
    std::size_t visits = 0;
};

/// Walks a display tree and lists the quads that show it. It runs no code of the application's,
/// so the tree cannot change under it. Display objects draw through it in their own space.
class Painter {
public:
    /// Appends to the list what lies within the viewport. A painter that `retains` takes the
    /// quads of unchanged subtrees from the frame before; only one painter a frame should.
    Painter(Quads& quads, const Rect& viewport, bool retains = false);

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

    void paintRetained(DisplayObject& object);
    void remember(DisplayObject& object, const PaintMemo::Conditions& conditions, bool isSteady,
                  std::size_t firstQuad, std::size_t visits);
    void paintWithEffects(DisplayObject& object, const ColorTransform& colors);
    void paintLayer(DisplayObject& object, const ColorTransform& colors, DisplayObject* mask);
    void paintContent(DisplayObject& object);
    void drawSlices(Pixels& sheet, const Rect& source, const Rect& destination);
    void emit(Pixels* sheet, const Rect& source, const Rect& destination, Tint tint, bool smooth);
    double shownScale() const;

    Quads& _quads;
    State _state;
    double _pixelRatio;
    /// Zero for a painter that does not retain.
    std::uint64_t _frame = 0;
    std::size_t _visits = 0;
    /// Counts what a memo cannot vouch for: layers, which track sheets of their own, and masks,
    /// which may move without the masked object's knowing.
    std::size_t _unsteady = 0;
};

} // namespace tavrenn
