#pragma once

namespace engine {

// The portrait phone surface the game is laid out and drawn for, in pixels. Input measures the
// pointer on it, canvases scale to it, pictures are taken at it, and a window letterboxes it.
inline constexpr int SURFACE_WIDTH = 1080;
inline constexpr int SURFACE_HEIGHT = 1920;

}  // namespace engine
