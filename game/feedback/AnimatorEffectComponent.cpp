/*
 * Sets up an effect when it awakes: it takes its duration from the animator and shifts the drawing
 * order of its sprites and, if asked, its particles.
 */
#include "game/feedback/AnimatorEffectComponent.h"

#include <vector>

#include "engine/anim/FrameAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace flankfist {

void AnimatorEffectComponent::OnAwake() {
    _tran = &transform();
    // A negative duration is left as authored; zero or more is overwritten, with 0 when the object
    // has no animator.
    if (duration >= 0.0f) {
        const auto* animator = gameObject().GetComponent<engine::FrameAnimator>();
        // The state the animator will play: its default one has not started before Start.
        duration = animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
    }
    std::vector<engine::SpriteRenderer*> sprites;
    gameObject().GetComponentsInChildren(sprites, true);
    for (engine::SpriteRenderer* sprite : sprites) {
        // Added to the present order, not set, so sprites keep their order among themselves: 1 and
        // 3 with an offset of 10 become 11 and 13.
        sprite->SetSortingOrder(sprite->sortingOrder() + order);
    }
    if (isParticleOrder) {
        std::vector<engine::ParticleSystem*> emitters;
        gameObject().GetComponentsInChildren(emitters, true);
        for (engine::ParticleSystem* emitter : emitters) {
            if (auto* renderer = emitter->gameObject().GetComponent<engine::ParticleRenderer>()) {
                renderer->SetSortingOrder(renderer->sortingOrder() + order);
            }
        }
    }
}

}  // namespace flankfist
