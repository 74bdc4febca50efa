#pragma once

#include "game/feedback/SpriteAnimation.h"

namespace flankfist {

// A SpriteAnimation that ticks itself every frame.
class SpriteUpdateAnimation : public SpriteAnimation {
protected:
    void Update() override { OnUpdate(); }
};

}  // namespace flankfist
