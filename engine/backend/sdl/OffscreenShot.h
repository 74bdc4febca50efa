#pragma once

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlDrawSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {

// Pictures of draw lists without a display: SDL's software renderer draws into a surface in
// memory, which is saved as PNG. Needs no window system and opens no window, so it runs in CI.
// The surface is kept between captures of the same size. Main thread only.
class OffscreenShot {
public:
    explicit OffscreenShot(SdlDrawSettings settings = {});
    ~OffscreenShot();
    OffscreenShot(const OffscreenShot&) = delete;
    OffscreenShot& operator=(const OffscreenShot&) = delete;

    // Draws `list` as `camera` sees it into a `width` x `height` picture and writes it to `path`
    // as PNG. Returns false with a message naming the file when the picture cannot be made or
    // written; nothing is thrown.
    bool Capture(const DrawList& list, const CameraView& camera, int width, int height, const std::string& path,
                 std::string& error);

private:
    struct Target;
    bool Prepare(int width, int height, std::string& error);

    SdlDrawSettings _settings;
    std::unique_ptr<Target> _target;
};

}  // namespace engine
