/*
 * Fits the surface into a window once, in the constructor, and maps window points back onto it.
 * The constructor also keeps the ratio of drawable pixels to window units, which ToSurface applies
 * before taking off the bars.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Surface.h"

namespace engine {

Letterbox::Letterbox(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return;
    // The smaller ratio lets both sides fit. A 1920 x 1080 drawable gives 0.5625, so 608 x 1080
    // (607.5 rounded up), with x = 656 and y = 0.
    const double scale = std::min(static_cast<double>(drawableWidth) / SURFACE_WIDTH,
                                  static_cast<double>(drawableHeight) / SURFACE_HEIGHT);
    _width = std::max(1, static_cast<int>(std::lround(SURFACE_WIDTH * scale)));
    _height = std::max(1, static_cast<int>(std::lround(SURFACE_HEIGHT * scale)));
    _width = std::min(_width, drawableWidth);
    _height = std::min(_height, drawableHeight);
    _x = (drawableWidth - _width) / 2;
    _y = (drawableHeight - _height) / 2;
    _drawablePerWindowX = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth);
    _drawablePerWindowY = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight);
}

std::optional<Vec2> Letterbox::ToSurface(Vec2 windowPoint, bool clamp) const {
    // Also keeps the divisions below from dividing by 0 when the constructor returned early.
    if (_width <= 0 || _height <= 0) return std::nullopt;
    float u = (windowPoint.x * _drawablePerWindowX - static_cast<float>(_x)) / static_cast<float>(_width);
    float v = (windowPoint.y * _drawablePerWindowY - static_cast<float>(_y)) / static_cast<float>(_height);
    const bool inside = u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
    if (!inside && !clamp) return std::nullopt;
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    return Vec2{u * static_cast<float>(SURFACE_WIDTH), v * static_cast<float>(SURFACE_HEIGHT)};
}

}  // namespace engine
