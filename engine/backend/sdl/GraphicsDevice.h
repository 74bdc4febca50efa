#pragma once

#include <string>

namespace engine {

// Which of SDL's renderers a window tries first. Without a graphics device, SDL's "accelerated"
// renderers still work, through the system's GL driver rasterising in software: that costs some
// sixty megabytes of driver code and its threads, and draws our frames no faster than SDL's own
// software renderer. So a machine without one starts with the software renderer.
struct RendererChoice {
    bool softwareFirst = false;
    std::string why;  // for the log line: what was (not) found
};

// Looks for a graphics device under `devices` (the device folder; a test hands its own): a DRM
// render node (dri/renderD*) or a proprietary driver's control device (nvidiactl). Systems other
// than Linux always start accelerated.
RendererChoice ChooseRenderer(const std::string& devices = "/dev");

}  // namespace engine
