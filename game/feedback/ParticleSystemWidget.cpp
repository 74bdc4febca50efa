/*
 * Applies colour, order and playback to a group of emitters as one. Awake fills the two lists that
 * the other methods loop over, so calls made before it have nothing to act on, and children added
 * later are not included.
 */
#include "game/feedback/ParticleSystemWidget.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleRenderer.h"

namespace flankfist {

void ParticleSystemWidget::Awake() {
    gameObject().GetComponentsInChildren(particleSystems, true);
    gameObject().GetComponentsInChildren(particleSystemRenderers, true);
}

void ParticleSystemWidget::SetColor(engine::Color c) {
    if (c == _cacheColor) {
        return;
    }
    _cacheColor = c;
    const engine::Color32 start = engine::Color32::From(c);
    for (engine::ParticleSystem* system : particleSystems) {
        system->startColor = c;
        system->colorOverLifetimeColor = c;
        // New start values alone would leave particles already in flight as they were, so those
        // are copied out, recoloured and written back. The buffer is a member so that its storage
        // can be reused between emitters and calls.
        system->GetParticles(_scratch);
        for (engine::Particle& particle : _scratch) {
            particle.startColor = start;
        }
        system->SetParticles(_scratch);
    }
}

void ParticleSystemWidget::SetOrderInLayer(int order) {
    for (engine::ParticleRenderer* renderer : particleSystemRenderers) {
        // `order` is an offset, not a final value, and repeated calls add up: 5 and then 3 raise a
        // renderer by 8.
        renderer->SetSortingOrder(renderer->sortingOrder() + order);
    }
}

void ParticleSystemWidget::Play() {
    for (engine::ParticleSystem* system : particleSystems) {
        if (!system->isPlaying()) {
            system->Play(false);
        }
    }
}

void ParticleSystemWidget::Stop() {
    for (engine::ParticleSystem* system : particleSystems) {
        if (!system->isStopped()) {
            system->Stop(false);
        }
    }
}

}  // namespace flankfist
