/*
 * Gives an effect instance a limited life and passes playback calls on to its particle system,
 * animator and skeleton. Awake gathers the renderers and registers the instance with
 * EffectManager; Update then counts towards the death time and either hides the object for reuse
 * or destroys it. Hiding is what returns an instance to the pool, since the manager looks for
 * inactive objects.
 */
#include "game/feedback/EffectBehaviour.h"

#include <cmath>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/feedback/EffectManager.h"

namespace flankfist {

void EffectBehaviour::Awake() {
    tran = &transform();
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    gameObject().GetComponentsInChildren(_renderers, true);
    gameObject().GetComponentsInChildren(_sprRenderers, true);
    // `isDestroy` and `effectOrder` must be set before Awake runs, because registration happens
    // only here. A self-destroying instance stays out of the pool so that it is never handed out
    // for reuse.
    if (!isDestroy) {
        EffectManager::Instance().Add(effectOrder, this);
        _registered = true;
    }
}

void EffectBehaviour::Update() {
    _timer += engine::Time::deltaTime();
    if (_timer < deathtimer) {
        return;
    }
    if (isDestroy) {
        engine::GameObject::Destroy(gameObject());
    } else {
        Clean();
    }
}

void EffectBehaviour::OnDestroy() {
    if (_registered) {
        EffectManager::Instance().Forget(this);
    }
}

void EffectBehaviour::Play(const std::string& name) {
    if (animCtrl != nullptr) {
        animCtrl->Play(name);
    }
    if (Skeleton != nullptr) {
        Skeleton->SetAnimation(name, false);
    }
}

void EffectBehaviour::Play() {
    if (_particleSystem != nullptr) {
        _particleSystem->Rewind(true);
        _particleSystem->Play(true);
    }
}

void EffectBehaviour::Pause() {
    if (_particleSystem != nullptr) {
        _particleSystem->Pause(true);
    }
}

void EffectBehaviour::Stop() {
    if (_particleSystem != nullptr) {
        _particleSystem->Stop(true);
    }
}

void EffectBehaviour::Clean() {
    Stop();
    // Without this the next showing would start with the old time and hide itself at once.
    _timer = 0.0f;
    gameObject().SetActive(false);
}

void EffectBehaviour::SetParent(engine::Transform& parent) {
    gameObject().SetParent(&parent.gameObject(), true);
    // The fraction is dropped towards zero: a parent at z 120.9 gives 120, and a sprite with order
    // 3 moves to 123.
    const int offset = static_cast<int>(std::trunc(parent.localPosition().z));
    for (engine::ParticleRenderer* renderer : _renderers) {
        renderer->SetSortingOrder(renderer->sortingOrder() + offset);
    }
    for (engine::SpriteRenderer* renderer : _sprRenderers) {
        renderer->SetSortingOrder(renderer->sortingOrder() + offset);
    }
    if (Skeleton != nullptr) {
        if (auto* mesh = Skeleton->gameObject().GetComponent<engine::SkeletonRenderer>()) {
            mesh->SetSortingOrder(offset);
        }
    }
}

engine::Transform* EffectBehaviour::GetSpriteRenderer(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _sprRenderers.size()) {
        return nullptr;
    }
    return &_sprRenderers[static_cast<std::size_t>(index)]->transform();
}

}  // namespace flankfist
