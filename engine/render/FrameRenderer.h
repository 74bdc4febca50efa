#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

// What a backend does with a finished frame: the window backend draws it to the screen, the
// headless backend keeps it for tests. Called once per frame on the main thread; the list is
// only borrowed for the call.
class IFrameRenderer {
public:
    virtual ~IFrameRenderer() = default;
    virtual void Present(const DrawList& list, const CameraView& camera) = 0;
};

}  // namespace engine
