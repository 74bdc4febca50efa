#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace flankfist {

class RawImageWidget;

// The root component of a chapter backdrop: its scrolling layers and its shake. The widgets are
// objects of the same backdrop, so they live exactly as long as this component. Main thread only.
class UIBackgroundItem : public engine::Component {
public:
    // Scrolls every layer by `x` texture widths.
    void Move(float x);
    // A short sideways jolt: local x to 20 and back, twice, then settles on 0. A shake asked for
    // while one runs replaces it.
    void ShakeBg();

    std::vector<RawImageWidget*> widgets;  // set in the asset, one per layer

private:
    engine::Tween _shake;
    engine::Tween _settle;
};

}  // namespace flankfist
