#pragma once

#include <string>

namespace engine {

// Which of SDL's renderers a window tries first. Without a graphics device, SDL's "accelerated"
// renderers still work, through the system's GL driver rasterising in software: that costs some
// ninety megabytes of driver code, threads and buffers, and draws a window-sized picture no faster
// than SDL's own software renderer. But that one draws on a single core: a large picture (a
// 1080 × 1920 window) takes it longer than a 60 Hz step, where the GL driver's threads keep up.
// So a machine without one starts with the software renderer unless the picture is large.
struct RendererChoice {
    bool softwareFirst = false;
    std::string why;  // for the log line: what was (not) found
};

// Pixels of picture (the letterbox) up to which the software renderer is chosen: a 607 × 1080
// fullscreen picture on a 1080p display is within, a 1080 × 1920 window is not.
inline constexpr long SOFTWARE_MAX_PICTURE_PIXELS = 720'000;

// Looks for a graphics device under `devices` (the device folder; a test hands its own): a DRM
// render node (dri/renderD*) or a proprietary driver's control device (nvidiactl). `picturePixels`:
// the letterbox's drawable pixels when the window opens. Systems other than Linux always start
// accelerated.
RendererChoice ChooseRenderer(long picturePixels, const std::string& devices = "/dev");

}  // namespace engine
