#pragma once

#include "engine/backend/sdl/SdlDrawSettings.h"

namespace flankfist::app {

// How the game's pictures are drawn, in a window or a screenshot: pictures (and the font) come
// from the running game's assets (bundles or --assets), as everything else does.
engine::SdlDrawSettings GameDrawing();

}  // namespace flankfist::app
