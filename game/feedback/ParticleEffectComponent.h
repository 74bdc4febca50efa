#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/feedback/EffectComponent.h"

namespace engine {
class ParticleRenderer;
class ParticleSystem;
}  // namespace engine

namespace flankfist {

// A self-timing particle effect. At creation it offsets the sorting order of every emitter's
// renderer among its children (itself included) by `order`, and, unless its duration is negative,
// times itself by the longest emitter duration among them (0 without emitters) instead of the
// authored one.
class ParticleEffectComponent : public EffectComponent {
public:
    int order = 0;
    std::vector<engine::ParticleRenderer*> particleRenderers;
    std::vector<engine::ParticleSystem*> changeColorParticles;

    void OnAwake() override;
    // The material colour of each renderer in particleRenderers.
    void SetColorRenderer(engine::Color c);
    // Start colour and colour over lifetime of each emitter in changeColorParticles.
    void SetColorParticles(engine::Color c);
};

}  // namespace flankfist
