#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Container.h"

namespace tavrenn {

/// The root of the display tree, and the application's view of its screen. Its size never
/// changes: a larger window scales it. It is the target of the keys, and of the pointer where
/// nothing else is.
class Stage : public Container {
public:
    static constexpr EventType<> ACTIVATE{"activate"};
    static constexpr EventType<> DEACTIVATE{"deactivate"};
    static constexpr EventType<> MOUSE_LEAVE{"mouseLeave"};
    /// Sent once, before the application ends.
    static constexpr EventType<> EXITING{"exiting"};

    /// What fingers send besides acting as the mouse.
    enum class TouchMode { Points, Gestures };

    explicit Stage(SingleKey) {}
    static Stage& instance() { return single<Stage>(); }

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    Rect area() const;
    /// For whoever starts the application, before anything is laid out.
    void setStageSize(int width, int height);

    /// Pixels of the window per unit of the stage.
    double pixelRatio() const { return _pixelRatio; }
    void setPixelRatio(double ratio) { _pixelRatio = ratio; }

    Point pointer() const { return _pointer; }
    void setPointer(Point pointer) { _pointer = pointer; }
    bool isCursorHidden() const { return _isCursorHidden; }
    void setCursorHidden(bool hidden) { _isCursorHidden = hidden; }
    TouchMode touchMode() const { return _touchMode; }
    void setTouchMode(TouchMode mode) { _touchMode = mode; }

    /// Ends the application after the present step.
    void exit();
    bool isExiting() const { return _isExiting; }

private:
    bool isStage() const override { return true; }

    int _stageWidth = 1280;
    int _stageHeight = 720;
    double _pixelRatio = 1;
    Point _pointer;
    TouchMode _touchMode = TouchMode::Points;
    bool _isCursorHidden = false;
    bool _isExiting = false;
};

} // namespace tavrenn
