#pragma once

#include "platform/display/BitmapData.h"
#include "platform/render/Quad.h"

union SDL_Event;

namespace tavrenn {

class Renderer;

struct WindowOptions {
    std::string title;
    /// The size of the stage, and of the window until the user changes it or it fills the display.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Waits for the display before showing a frame. Off for measuring.
    bool vsync = true;
};

/// The device's screen. It shows the stage, scaled to fit with its shape kept, feeds the input
/// and drives the loop. It needs the application scope for as long as it lives.
class Window {
public:
    /// Sets the stage's size. Throws `std::runtime_error`, fit to show, when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Steps sixty times a second, sleeping in between, until the stage exits: by its own wish,
    /// by the window being closed, or on SIGINT or SIGTERM.
    void run();

    /// The parts of `run`, for the benchmark: deliver input; list and draw the stage's quads.
    void pollInput();
    void draw();
    /// Hands the last frame's vertices to SDL again, doing none of our own work.
    void redraw();
    /// Draws the stage and reads the result back from the renderer.
    Ref<BitmapData> capture();

    std::size_t quadCount() const { return _quads.size(); }
    std::size_t batchCount() const;

private:
    struct Device;

    void prepare();
    void handlePointer(const SDL_Event& event);
    void handleSystem(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void updateCursor();
    /// From the stage to the pixels of the window.
    Matrix fitStage() const;
    /// In the window's own units, which on a dense display are larger than its pixels.
    Point size() const;
    Point toStage(Point inWindow) const;

    std::unique_ptr<Device> _device;
    Quads _quads;
    bool _isMinimised = false;
};

} // namespace tavrenn
