#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class ParticleRenderer;
}  // namespace engine

namespace flankfist {

// Drives every emitter among its children (inactive ones included, collected at creation): colour,
// sorting order, play and stop. Main thread only.
class ParticleSystemWidget : public engine::Component {
public:
    std::vector<engine::ParticleSystem*> particleSystems;
    std::vector<engine::ParticleRenderer*> particleSystemRenderers;

    // Start colour, colour over lifetime and every live particle's start colour become `c`; the
    // colour already applied changes nothing.
    void SetColor(engine::Color c);
    void SetOrderInLayer(int order);
    void Play();
    void Stop();

    engine::Color cacheColor() const { return _cacheColor; }

protected:
    void Awake() override;

private:
    engine::Color _cacheColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<engine::Particle> _scratch;
};

}  // namespace flankfist
