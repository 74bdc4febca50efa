#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace flankfist {

// Clips the sprites under `_maskedRoots` to the world rectangle of `_maskRectTran`, once, when it
// is first enabled: every sprite renderer among those roots' children gets the rectangle as its
// clip rectangle. Main thread only.
class ParticleSystemMask : public engine::Component {
public:
    engine::RectTransform* _maskRectTran = nullptr;
    std::vector<engine::ParticleSystem*> _particlesSystems;  // authored, not read
    std::vector<engine::Transform*> _maskedRoots;

protected:
    void OnEnable() override;

private:
    bool _applied = false;
};

}  // namespace flankfist
