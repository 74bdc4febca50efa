#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRef.h"
#include "engine/core/Math.h"
#include "game/base/Singleton.h"
#include "game/feedback/HitText.h"

namespace engine {
class Prefab;
}

namespace flankfist {

// The pool of floating damage figures under the view manager's sprite layer 75. Init loads the
// template; when it arrives one hidden template instance is kept (never handed out) and `initCount`
// copies fill the pool. A spawn takes the first free figure and grows the pool by one when every
// figure is showing; the pool never shrinks. A spawn before the template has arrived is skipped
// with a warning (there is nothing to copy). Figures whose objects were destroyed (a scene change)
// are dropped from the pool. While the scene has a main camera a figure is kept below the band the
// battle screen's title bar covers at the top of the picture (TOP_COVERED_SHARE of its height, and
// HEADROOM more for the grown figure itself), wherever it was spawned. Main thread only; the load
// completes on it.
class HitTextManager : public Singleton<HitTextManager> {
public:
    static constexpr int LAYER = 75;
    static constexpr float TOP_COVERED_SHARE = 0.125f;
    static constexpr float HEADROOM = 0.6f;

    int initCount = 10;
    std::string path = "Assets.Project.Prefabs.HitTextEffect.HitTextEffect.prefab";

    // Starts over with an empty pool and requests the template. The figures and template of an
    // earlier Init are destroyed; its loads are ignored.
    void Init();
    void Spawn(engine::Vec3 pos, const std::string& hp, engine::Color col, const HitTextLook& look = {});

    std::size_t poolSize() const { return _hitList.size(); }
    bool hasTemplate() const;
    HitText* at(std::size_t index) const;

    // Forgets the pool, the template and the load in flight. For tests.
    void Reset();

private:
    friend class Singleton<HitTextManager>;
    HitTextManager() = default;

    void OnTemplate(const engine::Prefab* prefab);
    HitText* MakeCopy();
    // The highest y, in layer 75's space, a figure may reach; infinity without a main camera.
    float Ceiling() const;

    std::vector<engine::ComponentRef<HitText>> _hitList;
    engine::ComponentRef<HitText> obj;
    const engine::Prefab* _prefab = nullptr;
    std::uint64_t _generation = 0;
};

}  // namespace flankfist
