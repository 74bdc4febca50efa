#pragma once

#include <memory>
#include <string>

#include "game/feedback/IEffectAction.h"

namespace flankfist {

// A hit effect made from the template "Assets.Project.Prefabs.Effect.<order>.prefab" and shown under
// the view manager's sprite layer 120. A spawn reuses an idle instance of its order when there is
// one; otherwise it loads a new instance, unless ten loads have already completed. The cap counts
// completed loads only, so spawns made while loads are in flight each start one. A failed load makes
// nothing and counts nothing. Only the keyed and the scaled spawns do anything. Main thread only;
// load completions arrive on it.
class AttackEffect : public IEffectAction {
public:
    static constexpr int COUNT_MAX = 10;
    static constexpr int LAYER = 120;

    explicit AttackEffect(std::string order);
    // The template an effect of `order` is made from.
    static std::string TemplateKey(const std::string& order);
    ~AttackEffect() override;

    void Spawn(engine::Vec3 pos, engine::Color color) override;
    void Spawn(engine::Vec3 pos) override;
    void Spawn(engine::Vec3 pos, engine::Vec3 scale) override;
    void Spawn(engine::Vec3 pos, engine::Vec3 scale, int index) override;
    void Spawn(const std::string& key, engine::Vec3 pos, engine::Vec3 scale) override;
    void Clean() override;

    const std::string& order() const { return _order; }
    const std::string& resPath() const { return _resPath; }
    int count() const { return _count; }

private:
    void Show(const std::string* key, engine::Vec3 pos, engine::Vec3 scale);

    std::string _order;
    std::string _resPath;
    int _count = 0;
    // Load completions check it: an action dropped while its loads are in flight ignores them.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace flankfist
