/*
 * Opens a resizable SDL window with a renderer, and for each frame clears it to the bar colour and
 * lets the drawer paint a draw list inside the letterbox. Open builds subsystems, window, renderer
 * and drawer in that order and stores each in the object once it exists, so an early return leaves
 * the destructor to undo just what was made. A frame is Draw, then ReadBack if its pixels are
 * wanted, then Present. The fullscreen switch remembers the windowed size beside the mode, so that
 * the window can go back to it.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/GraphicsDevice.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/core/Log.h"
#include "engine/core/Surface.h"

namespace engine {
namespace {

// Open starts exactly this mask and the destructor quits it. Game controllers are kept apart
// because they may fail without stopping the window.
constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr double FIRST_WINDOW_SHARE_OF_DISPLAY = 0.85;
constexpr int SMALLEST_SIDE = 64;
const SDL_Color BAR_COLOUR{8, 8, 12, 255};

// 9:16, as tall as the share of the display's usable height.
void FirstWindowSize(int& width, int& height) {
    // With a usable height of 1000 the window is 850 tall and 850 * 9 / 16 = 478 wide. The
    // multiplication comes first because the ratio of the two integers alone would be 0.
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 540, 1000};
    height = std::max(SMALLEST_SIDE, static_cast<int>(usable.h * FIRST_WINDOW_SHARE_OF_DISPLAY));
    width = std::max(SMALLEST_SIDE, height * SURFACE_WIDTH / SURFACE_HEIGHT);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Made only after SUBSYSTEMS started, since the destructor quits them unconditionally.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // Gamepads are welcome, not needed.
    w->_controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!w->_controllers) log::PlatformWarning(std::string("gamepads: not available: ") + SDL_GetError());
    int width = settings.width;
    int height = settings.height;
    // One side of zero or less is enough to replace both.
    if (width <= 0 || height <= 0) FirstWindowSize(width, height);
    // Kept even when opening fullscreen, so that leaving fullscreen later has a size to return to.
    w->_windowedWidth = width;
    w->_windowedHeight = height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags);
    if (w->_window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;  // the destructor gives the subsystems back
    }
    w->_fullscreen = settings.fullscreen;
    SDL_SetWindowMinimumSize(w->_window, 1, 1);

    int pixelWidth = 0;
    int pixelHeight = 0;
    // With high DPI allowed, the window may have more pixels than window coordinates, so both
    // sizes are asked for. No renderer exists yet, hence the question goes to the window; the
    // choice below rests on the letterbox's area in pixels, not the whole window's.
    SDL_GetWindowSizeInPixels(w->_window, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(w->_window, &width, &height);
    const Letterbox opened(pixelWidth, pixelHeight, width, height);
    const RendererChoice choice = ChooseRenderer(static_cast<long>(opened.width()) * opened.height());
    // A software renderer's frames (chosen, fallen back to, or forced with SDL_RENDER_DRIVER) go to
    // the window through the display's own framebuffer, not through a texture of a hidden
    // accelerated renderer, which SDL would otherwise make, loading the GL driver after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Each attempt saves its own message at once, because a later SDL call may overwrite what
    // SDL_GetError returns.
    std::string acceleratedFailure;
    std::string softwareFailure;
    const auto accelerated = [&] {
        SDL_Renderer* r = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (r == nullptr) acceleratedFailure = SDL_GetError();
        return r;
    };
    const auto software = [&] {
        SDL_Renderer* r = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
        if (r == nullptr) softwareFailure = SDL_GetError();
        return r;
    };
    w->_renderer = choice.softwareFirst ? software() : accelerated();
    if (w->_renderer == nullptr) w->_renderer = choice.softwareFirst ? accelerated() : software();
    if (w->_renderer == nullptr) {
        error = "cannot draw in the window: no accelerated renderer (" + acceleratedFailure +
                ") and no software renderer (" + softwareFailure + ")";
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->_renderer, &info);
    w->_rendererName = info.name != nullptr ? info.name : "unknown";
    // Read from the renderer that was made, not from the flags asked for: the fallback may have
    // none.
    w->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    std::string line = "window: " + w->_rendererName + " renderer" + (w->_vsync ? ", vsync" : ", no vsync");
    // At most one of the two messages is filled here, as a second failure has returned above. A
    // filled one means that the first choice failed and the other kind is in use.
    if (!softwareFailure.empty()) {
        log::PlatformWarning(line + " (the software renderer failed: " + softwareFailure + ")");
    } else if (!acceleratedFailure.empty()) {
        log::PlatformWarning(line + " (no accelerated one: " + acceleratedFailure + ")");
    } else if (choice.softwareFirst && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        log::PlatformInfo(line + " (" + choice.why + ": an accelerated one would draw in software too)");
    } else {
        log::PlatformInfo(line + " (" + choice.why + ")");
    }
    w->_drawer = std::make_unique<SdlDrawer>(w->_renderer, settings.draw);
    return w;
}

SdlWindow::~SdlWindow() {
    _drawer.reset();  // its textures belong to the renderer
    // Null when Open gave up early. The renderer goes before the window it draws into.
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    if (_controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SUBSYSTEMS);
}

Letterbox SdlWindow::letterbox() const {
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GetRendererOutputSize(_renderer, &drawableWidth, &drawableHeight);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    // A minimised window may still report its old size; zeroes give an empty box, on which Draw
    // stops.
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0) drawableWidth = drawableHeight = 0;
    return Letterbox(drawableWidth, drawableHeight, windowWidth, windowHeight);
}

void SdlWindow::Draw(const DrawList& list, const CameraView& camera) {
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, BAR_COLOUR.r, BAR_COLOUR.g, BAR_COLOUR.b, BAR_COLOUR.a);
    // The clear covers the whole output, so whatever the letterbox leaves uncovered keeps the bar
    // colour. It comes before the check for an empty box.
    SDL_RenderClear(_renderer);
    const Letterbox box = letterbox();
    if (box.width() <= 0 || box.height() <= 0) return;
    // Inside this viewport the drawer's origin is the letterbox's top left corner, so it is told
    // the size and not the position.
    const SDL_Rect viewport{box.x(), box.y(), box.width(), box.height()};
    SDL_RenderSetViewport(_renderer, &viewport);
    _drawer->Draw(list, camera, box.width(), box.height());
    // Back to the whole output, so that ReadBack, which passes no rectangle, gets the bars as well
    // as the letterbox.
    SDL_RenderSetViewport(_renderer, nullptr);
}

void SdlWindow::Present() { SDL_RenderPresent(_renderer); }

std::vector<std::uint32_t> SdlWindow::ReadBack(int& width, int& height) const {
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height));
    // The row pitch is in bytes, four for each pixel. On failure the vector is emptied, so callers
    // must test that and not the width and height.
    if (pixels.empty() || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                               width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        pixels.clear();
    }
    return pixels;
}

void SdlWindow::ToggleFullscreen() { SetFullscreen(!_fullscreen); }

void SdlWindow::SetFullscreen(bool wanted) {
    if (wanted == _fullscreen) return;
    // Asked before the switch, while SDL still reports the windowed size; afterwards it would give
    // the fullscreen one.
    if (!_fullscreen) WindowedSize(_windowedWidth, _windowedHeight);
    if (SDL_SetWindowFullscreen(_window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::PlatformWarning(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    // Changed only once SDL has agreed, so a refused switch leaves the mode and the window as they
    // were.
    _fullscreen = wanted;
    if (!_fullscreen) SDL_SetWindowSize(_window, _windowedWidth, _windowedHeight);
}

void SdlWindow::Size(int& width, int& height) const { SDL_GetWindowSize(_window, &width, &height); }

void SdlWindow::WindowedSize(int& width, int& height) const {
    if (_fullscreen) {
        width = _windowedWidth;
        height = _windowedHeight;
        return;
    }
    Size(width, height);
}

}  // namespace engine
