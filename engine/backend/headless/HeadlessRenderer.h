#pragma once

#include <cstdint>

#include "engine/render/FrameRenderer.h"

namespace engine {

// Draws nothing; keeps a copy of the last frame's draw list and camera so that tests and the
// simulator can ask what was on screen, where and in which order.
class HeadlessRenderer : public IFrameRenderer {
public:
    void Present(const DrawList& list, const CameraView& camera) override;

    const DrawList& lastFrame() const { return _last; }
    const CameraView& lastCamera() const { return _camera; }
    std::int64_t framesPresented() const { return _frames; }

private:
    DrawList _last;
    CameraView _camera;
    std::int64_t _frames = 0;
};

}  // namespace engine
