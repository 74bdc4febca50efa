/*
 * Turns world positions into picture pixels, with one scale for both axes fixed at construction.
 */
#include "engine/render/PixelMapping.h"

namespace engine {

// A height of 600 with orthographicSize 5 gives 60 pixels per unit. A size of 0 or less gives
// scale 0, which avoids the division and puts every point on the centre.
PixelMapping::PixelMapping(const CameraView& camera, int width, int height)
    : _camera(camera.position),
      _pixelsPerUnit(camera.orthographicSize > 0.0f ? static_cast<float>(height) / (2.0f * camera.orthographicSize)
                                                    : 0.0f),
      _halfWidth(static_cast<float>(width) * 0.5f),
      _halfHeight(static_cast<float>(height) * 0.5f) {}

Vec2 PixelMapping::ToPixels(Vec2 world) const {
    return {_halfWidth + (world.x - _camera.x) * _pixelsPerUnit, _halfHeight - (world.y - _camera.y) * _pixelsPerUnit};
}

}  // namespace engine
