#include "platform/render/Window.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/Pixels.h"
#include "platform/render/Renderer.h"
#include "platform/time/Clock.h"
#include "platform/time/Loop.h"
#include "platform/value/Convert.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace tavrenn {
namespace {

/// A machine that falls further behind than this many steps lets the game slow down.
constexpr int MAX_CATCH_UP = 4;

template <auto Destroy>
struct SdlRelease {
    void operator()(auto* handle) const { Destroy(handle); }
};

template <class T, auto Destroy>
using SdlHandle = std::unique_ptr<T, SdlRelease<Destroy>>;

[[noreturn]] void failToOpen(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

/// With no session bus to be found, the D-Bus library that SDL asks would fork to launch one. A
/// process forked from one with threads, as ours has, may hang in its first allocation, and a bus
/// launched for a game would outlive it.
void keepFromLaunchingABus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::error_code unused;
    if (runtimeDir && std::filesystem::exists(std::filesystem::path(runtimeDir) / "bus", unused)) {
        return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

class Video {
public:
    Video() {
        keepFromLaunchingABus();
        // Touches become mouse events in Input, by our own rules.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            failToOpen(SDL_GetError());
        }
        // Without a display SDL falls back on drivers that show nothing, and says all is well.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            failToOpen("there is no display");
        }
        // Quads are drawn in order, and a software driver pays for a depth buffer even unused.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// Where the window opens, and how large. A full screen asks for the display's area from the start:
/// with no window manager to grant the change, a window keeps the size it was made with, while SDL
/// takes it to be the display's, and the picture drawn for that would show only in part.
SDL_Rect placeFor(const WindowOptions& options) {
    const SDL_Rect windowed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height};
    SDL_Rect display;
    if (!options.fullscreen || SDL_GetDisplayBounds(0, &display) != 0) {
        return windowed;
    }
    return display;
}

int keyCodeOf(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        return KeyboardEvent::BACK;
    }
    return key >= SDLK_a && key <= SDLK_z ? key - SDLK_a + 'A' : key;
}

} // namespace

/// In the order that they must be made.
struct Window::Device {
    Video video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> sdlRenderer;
    SdlHandle<SDL_Cursor, SDL_FreeCursor> hand;
    std::unique_ptr<Renderer> renderer;
};

Window::Window(const WindowOptions& options) : _device(std::make_unique<Device>()) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
        (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS : 0);
    const SDL_Rect place = placeFor(options);
    const auto open = [&](Uint32 extraFlags) {
        _device->window.reset(SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w,
                                               place.h, flags | extraFlags));
        return _device->window != nullptr;
    };
    // Asking for OpenGL now spares the renderer closing the window to open another.
    if (!open(SDL_WINDOW_OPENGL) && !open(0)) {
        failToOpen(SDL_GetError());
    }
    _device->sdlRenderer.reset(SDL_CreateRenderer(_device->window.get(), -1, 0));
    if (!_device->sdlRenderer) {
        failToOpen(SDL_GetError());
    }
    // Not the renderer's own switch: where there is no real signal, that one sleeps to fake it.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_StopTextInput();
    _device->hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    _device->renderer = std::make_unique<Renderer>(_device->sdlRenderer.get());
    Stage::instance().setStageSize(options.width, options.height);
    Stage::instance().setPixelRatio(fitStage().a);
}

Window::~Window() = default;

void Window::run() {
    const Clock& clock = Clock::instance();
    double due = clock.elapsed();
    while (!Stage::instance().isExiting()) {
        guarded([this] { pollInput(); });
        int steps = 0;
        do {
            Loop::instance().step();
            due += Loop::FRAME_TIME;
        } while (due <= clock.elapsed() && ++steps < MAX_CATCH_UP);
        if (steps == MAX_CATCH_UP) {
            due = clock.elapsed();
        }
        if (!_isMinimised) {
            guarded([this] { draw(); });
        }
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(due - clock.elapsed()));
    }
}

Matrix Window::fitStage() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_device->sdlRenderer.get(), &width, &height);
    const Rect stage = Stage::instance().area();
    const double scale = std::max(std::min(width / stage.width, height / stage.height), 0.01);
    return {scale,
            0,
            0,
            scale,
            roundHalfUp((width - stage.width * scale) / 2),
            roundHalfUp((height - stage.height * scale) / 2)};
}

void Window::prepare() {
    Stage& stage = Stage::instance();
    const Matrix fit = fitStage();
    stage.setPixelRatio(fit.a);
    _quads.clear();
    Painter(_quads, fit.mapRect(stage.area()), true).paintRoot(stage, fit);
    _device->renderer->prepare(_quads);
}

void Window::draw() {
    prepare();
    redraw();
    updateCursor();
}

void Window::redraw() {
    _device->renderer->submit();
    SDL_RenderPresent(_device->sdlRenderer.get());
}

std::size_t Window::batchCount() const {
    return _device->renderer->batchCount();
}

Ref<BitmapData> Window::capture() {
    prepare();
    _device->renderer->submit();
    SDL_Renderer* renderer = _device->sdlRenderer.get();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    auto picture = make<BitmapData>(width, height);
    Pixels& pixels = *picture->sheet();
    const SDL_Rect area{0, 0, pixels.width, pixels.height};
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, pixels.row(0),
                         pixels.width * 4);
    for (std::uint32_t& pixel : pixels.data) {
        pixel |= 0xFF000000;
    }
    return picture;
}

void Window::updateCursor() {
    SDL_Cursor* wanted = Input::instance().wantsHandCursor() && _device->hand
                             ? _device->hand.get()
                             : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) {
        SDL_SetCursor(wanted);
    }
    SDL_ShowCursor(Stage::instance().isCursorHidden() ? SDL_DISABLE : SDL_ENABLE);
}

Point Window::toStage(Point inWindow) const {
    int pixels = 0;
    SDL_GetRendererOutputSize(_device->sdlRenderer.get(), &pixels, nullptr);
    const Point at = fitStage().inverted().value_or(Matrix{}).apply(inWindow * (pixels / size().x));
    // A drag that leaves the stage goes on along its edge, so that its release is still heard.
    const Rect stage = Stage::instance().area();
    return {std::clamp(at.x, 0.0, stage.width - 1), std::clamp(at.y, 0.0, stage.height - 1)};
}

Point Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_device->window.get(), &width, &height);
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

void Window::pollInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handlePointer(event);
        handleSystem(event);
    }
}

void Window::handlePointer(const SDL_Event& event) {
    Input& input = Input::instance();
    const auto mouse = [this](auto& report) { return toStage({1.0 * report.x, 1.0 * report.y}); };
    const auto touch = [&](void (Input::*action)(int, Point)) {
        const SDL_TouchFingerEvent& finger = event.tfinger;
        (input.*action)(static_cast<int>(finger.fingerId),
                        toStage({finger.x * size().x, finger.y * size().y}));
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            (input.*(event.button.state == SDL_PRESSED ? &Input::mouseDown : &Input::mouseUp))(
                mouse(event.button));
        }
        break;
    case SDL_MOUSEMOTION:
        input.mouseMove(mouse(event.motion));
        break;
    case SDL_MOUSEWHEEL:
        input.mouseWheel(event.wheel.y);
        break;
    case SDL_FINGERDOWN:
        touch(&Input::touchBegin);
        break;
    case SDL_FINGERMOTION:
        touch(&Input::touchMove);
        break;
    case SDL_FINGERUP:
        touch(&Input::touchEnd);
        break;
    default:
        break;
    }
}

void Window::handleSystem(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.repeat == 0) {
            Input::instance().keyDown(keyCodeOf(event.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        Input::instance().keyUp(keyCodeOf(event.key.keysym.sym));
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
    case SDL_RENDER_DEVICE_RESET:
        _device->renderer->dropTextures();
        break;
    case SDL_QUIT:
        Stage::instance().exit();
        break;
    default:
        break;
    }
}

void Window::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_LEAVE) {
        Input::instance().mouseLeave();
    }
    // A window that has merely lost the focus is still in view, so the game plays on.
    const bool isMinimised = (SDL_GetWindowFlags(_device->window.get()) &
                              (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (std::exchange(_isMinimised, isMinimised) != isMinimised) {
        Stage::instance().dispatchEvent(isMinimised ? Stage::DEACTIVATE : Stage::ACTIVATE);
    }
}

} // namespace tavrenn
