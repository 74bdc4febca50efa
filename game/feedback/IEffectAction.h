#pragma once

#include <string>

#include "engine/core/Math.h"

namespace flankfist {

// One kind of pooled effect the combat code can show by id (EffectManager::GetEffAction). An
// action owns its template and recycles the instances it made; forms a kind does not support do
// nothing. Main thread only.
class IEffectAction {
public:
    virtual ~IEffectAction() = default;

    virtual void Spawn(engine::Vec3 pos, engine::Color color) = 0;
    virtual void Spawn(engine::Vec3 pos) = 0;
    virtual void Spawn(engine::Vec3 pos, engine::Vec3 scale) = 0;
    virtual void Spawn(engine::Vec3 pos, engine::Vec3 scale, int index) = 0;
    // Shows the effect at `pos` with `scale` and plays its animation `key`.
    virtual void Spawn(const std::string& key, engine::Vec3 pos, engine::Vec3 scale) = 0;
    virtual void Clean() = 0;
};

}  // namespace flankfist
