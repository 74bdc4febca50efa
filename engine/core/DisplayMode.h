#pragma once

#include <functional>

namespace engine::display {

// The window's mode as the player chose it: full screen or a window. The window backend installs
// what applies it; without one (headless) the choice is only remembered. Main thread only.
void SetFullscreen(bool fullscreen);
bool IsFullscreen();
// `apply` hears every later change (and not the current mode); null uninstalls it.
void SetFullscreenApplier(std::function<void(bool fullscreen)> apply);

}  // namespace engine::display
