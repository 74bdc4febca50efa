#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FrameAnimator;
class ParticleRenderer;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace flankfist {

class ParticleSystemWidget;

// The component on every pooled effect instance. At creation it registers with EffectManager under
// `effectOrder` (unless `isDestroy`); while shown it counts scaled seconds and after `deathtimer`
// hides itself (Clean), which makes it available to the next spawn, or destroys its object when
// `isDestroy` is set. It leaves the manager's lists when its object is destroyed. Main thread only.
class EffectBehaviour : public engine::Component {
public:
    float deathtimer = 10.0f;
    bool isDestroy = false;
    std::string effectOrder;
    engine::Transform* tran = nullptr;
    ParticleSystemWidget* particleWidget = nullptr;  // authored; the instance does not use it
    engine::FrameAnimator* animCtrl = nullptr;
    engine::SkeletonAnimation* Skeleton = nullptr;

    // Plays state `name` on the animator and animation `name` (once) on the skeleton, where present.
    void Play(const std::string& name);
    // Rewinds the particle emitter and plays it with its children.
    void Play();
    void Pause();
    // Emission stops; live particles run out their lives.
    void Stop();
    // Stop, timer back to 0, object hidden.
    void Clean();
    // Moves the instance under `parent` keeping its world placement and offsets every renderer's
    // sorting order by the parent's local z (layer n sits at z = n): added to the particle and
    // sprite renderers, set on the skeleton's renderer. Call it once per instance: the offset adds up.
    void SetParent(engine::Transform& parent);
    // The transform of the index-th sprite renderer found at creation, or null.
    engine::Transform* GetSpriteRenderer(int index) const;

    float timer() const { return _timer; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float _timer = 0.0f;
    engine::ParticleSystem* _particleSystem = nullptr;
    std::vector<engine::ParticleRenderer*> _renderers;
    std::vector<engine::SpriteRenderer*> _sprRenderers;
    bool _registered = false;
};

}  // namespace flankfist
