#pragma once

#include "game/feedback/EffectComponent.h"

namespace flankfist {

// A self-timing animated effect. At creation, unless its duration is negative, it times itself by
// the length of the state its object's animator plays on layer 0; it then offsets the sorting order
// of every sprite renderer among its children by `order`, and of every emitter's renderer too when
// `isParticleOrder` is set.
class AnimatorEffectComponent : public EffectComponent {
public:
    int order = 0;
    bool isParticleOrder = false;

    void OnAwake() override;
};

}  // namespace flankfist
