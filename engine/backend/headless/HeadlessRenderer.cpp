/*
 * Keeps a copy of the latest presented frame and counts presentations.
 */
#include "engine/backend/headless/HeadlessRenderer.h"

namespace engine {

void HeadlessRenderer::Present(const DrawList& list, const CameraView& camera) {
    _last = list;
    _camera = camera;
    ++_frames;
}

}  // namespace engine
