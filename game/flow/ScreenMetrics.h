#pragma once

namespace flankfist {

// The world width the game camera must show across, in world units.
inline constexpr float DEV_WIDTH = 10.8f;

// What the view manager measures once: the camera's orthographic half-height that shows exactly
// DEV_WIDTH across on a surface of the given pixel size, and the visible world extents.
struct ScreenMetrics {
    float orthographicSize = 0.0f;  // half the visible height, world units
    float screenHeight = 0.0f;      // visible height, world units
    float screenWide = 0.0f;        // visible width, world units (DEV_WIDTH)
    float uiWide = 0.0f;            // surface width, pixels
    float uiHeight = 0.0f;          // surface height, pixels

    // A surface with a side of 0 or less is measured as the default portrait 1080 × 1920.
    static ScreenMetrics Measure(int widthPx, int heightPx);
};

}  // namespace flankfist
