/*
 * Turns a pixel size into world extents by fixing the visible width and letting the height follow
 * the aspect ratio.
 */
#include "game/flow/ScreenMetrics.h"

#include "engine/core/Surface.h"

namespace flankfist {

ScreenMetrics ScreenMetrics::Measure(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) {
        widthPx = engine::SURFACE_WIDTH;
        heightPx = engine::SURFACE_HEIGHT;
    }
    const float width = static_cast<float>(widthPx);
    const float height = static_cast<float>(heightPx);
    ScreenMetrics metrics;
    // For 1080 × 1920: 10.8 / 1.125 = 9.6, so 19.2 units are visible in height and 10.8 across.
    metrics.orthographicSize = DEV_WIDTH / (2.0f * width / height);
    metrics.screenHeight = 2.0f * metrics.orthographicSize;
    metrics.screenWide = 2.0f * metrics.orthographicSize * width / height;
    metrics.uiWide = width;
    metrics.uiHeight = height;
    return metrics;
}

}  // namespace flankfist
