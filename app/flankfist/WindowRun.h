#pragma once

#include <string>

#include "app/flankfist/HeadlessRun.h"

namespace flankfist::app {

struct WindowOptions {
    // What a window run shares with a headless one: --chapter, --trace, --prefs, --seed, --tables,
    // --assets, --autopilot, --script, --frames, --screenshot.
    HeadlessOptions run;
    bool fullscreen = false;  // --fullscreen
    std::string size;         // --window WxH; empty: what the last run left, or the first window's
    std::string recordPath;   // --record FILE
};

// Plays the game in a desktop window with the player's keyboard, mouse, fingers and gamepads, and
// sound. Returns the exit code: 0 for a clean run, 2 for bad input or no display (with the message
// on stderr; a run that cannot open its window leaves the save untouched).
int RunWindow(const WindowOptions& options);

// Whether this process may open a window: DISPLAY or WAYLAND_DISPLAY is set (or SDL is pointed at a
// video driver of its own).
bool HasDisplay();

}  // namespace flankfist::app
