/*
 * Prepares a particle effect at creation and recolours it on demand. OnAwake searches the whole
 * child tree, while the two colour setters touch just the authored lists, so an emitter missing
 * from those keeps its colours.
 */
#include "game/feedback/ParticleEffectComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace flankfist {

void ParticleEffectComponent::OnAwake() {
    EffectComponent::OnAwake();
    std::vector<engine::ParticleSystem*> emitters;
    gameObject().GetComponentsInChildren(emitters, true);
    float longest = 0.0f;
    for (engine::ParticleSystem* emitter : emitters) {
        if (auto* renderer = emitter->gameObject().GetComponent<engine::ParticleRenderer>()) {
            // Adding keeps the emitters' order among themselves: 1 and 3 with an `order` of 10
            // become 11 and 13.
            renderer->SetSortingOrder(renderer->sortingOrder() + order);
        }
        longest = std::max(longest, emitter->duration);
    }
    // Emitters of 0.5 and 1.2 turn an authored 3 into 1.2, while an authored -1 stays.
    if (duration >= 0.0f) {
        duration = longest;
    }
}

void ParticleEffectComponent::SetColorRenderer(engine::Color c) {
    for (engine::ParticleRenderer* renderer : particleRenderers) {
        renderer->SetColor(c);
    }
}

void ParticleEffectComponent::SetColorParticles(engine::Color c) {
    for (engine::ParticleSystem* emitter : changeColorParticles) {
        emitter->startColor = c;
        emitter->colorOverLifetimeColor = c;
    }
}

}  // namespace flankfist
