#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

// From world units to the pixels of a `width` x `height` picture seen through a camera: the
// camera's position lands on the centre, `orthographicSize` units fit from the centre to the
// top edge, pixel rows go downwards.
class PixelMapping {
public:
    PixelMapping(const CameraView& camera, int width, int height);

    Vec2 ToPixels(Vec2 world) const;
    float pixelsPerUnit() const { return _pixelsPerUnit; }

private:
    Vec2 _camera;
    float _pixelsPerUnit;
    float _halfWidth;
    float _halfHeight;
};

}  // namespace engine
