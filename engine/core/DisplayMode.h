#pragma once

#include <functional>

namespace engine::display {

// The window's mode as the player chose it: full screen or a window. The window backend installs
// what applies it; without one (headless) the choice is only remembered. Main thread only.
//
// SetFullscreen is the one way to change it, whoever asks (the settings screen, the window's own
// F11): the applier switches the window and says which mode it is in afterwards (a switch the
// system refuses leaves the old one), that mode is the one remembered, and the observer hears it.
void SetFullscreen(bool fullscreen);
bool IsFullscreen();
// `apply` hears every later change (and not the current mode); null uninstalls it.
void SetFullscreenApplier(std::function<bool(bool fullscreen)> apply);
// `observe` hears the mode after every SetFullscreen (the game saves it there); null uninstalls it.
void SetFullscreenObserver(std::function<void(bool fullscreen)> observe);

}  // namespace engine::display
