#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlDrawSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDrawer;

struct WindowSettings {
    // Window size in window coordinates; 0 × 0: 9:16, about 85 % of the display's usable height.
    int width = 0;
    int height = 0;
    bool fullscreen = false;  // desktop fullscreen
    std::string title = "Flankfist";
    SdlDrawSettings draw;
};

// The desktop window: SDL's video, event and game controller subsystems for its lifetime, a
// resizable window, an accelerated renderer with vsync (or SDL's software renderer when none can be
// made, or first when the machine has no graphics device: see ChooseRenderer; which one, and why,
// said in one log line) drawing at the window's drawable size, and the draw list drawn into the
// 9:16 letterbox with dark bars. Main thread only; one window at a time.
class SdlWindow {
public:
    // Nullptr with `error` when SDL has no display to open a window on, or no renderer at all.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Paints the bars and draws `list` as `camera` sees it into the letterbox; Present shows it
    // (waiting for the display's refresh with vsync). Nothing is drawn while the window has no
    // area (minimised).
    void Draw(const DrawList& list, const CameraView& camera);
    void Present();
    // The drawn picture (ARGB, drawable pixels, rows top down) before Present; empty on failure.
    std::vector<std::uint32_t> ReadBack(int& width, int& height) const;

    // Desktop fullscreen or back to the window's last size; a switch SDL refuses is logged and
    // leaves the mode as it was (fullscreen() says which).
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen();
    bool fullscreen() const { return _fullscreen; }
    // The window's size now, and when not fullscreen, in window coordinates.
    void Size(int& width, int& height) const;
    void WindowedSize(int& width, int& height) const;
    Letterbox letterbox() const;
    bool vsync() const { return _vsync; }
    const std::string& rendererName() const { return _rendererName; }

private:
    SdlWindow() = default;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlDrawer> _drawer;
    bool _controllers = false;
    bool _fullscreen = false;
    bool _vsync = false;
    std::string _rendererName;
    int _windowedWidth = 0;
    int _windowedHeight = 0;
};

}  // namespace engine
