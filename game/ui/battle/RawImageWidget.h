#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class RawImage;
}

namespace flankfist {

// One scrolling layer of a backdrop: shifts the texture window of its raw image, whose picture
// repeats, so the layer scrolls endlessly. Only `rimgBg` and `r` take part in behaviour; the other
// fields keep their defaults for layouts that tune a layer. It does nothing per frame.
class RawImageWidget : public engine::Component {
public:
    // Adds `x` (texture widths) to the window's x: positive scrolls one way, negative the other.
    // Nothing without an image.
    void Move(float x);

    engine::RawImage* rimgBg = nullptr;  // set in the asset; an object of the same backdrop
    float speedUp = 1.0f;
    bool _isPause = true;
    float targetUV = 0.0f;
    float tempUV = 0.0f;
    engine::Rect r;  // working copy of the image's window
};

}  // namespace flankfist
