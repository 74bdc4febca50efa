#pragma once

#include "engine/ui/RectMask.h"

namespace flankfist {

// A plain rectangular mask over UI graphics. Sprite renderers beneath it are not clipped.
class MyMask : public engine::RectMask {};

}  // namespace flankfist
