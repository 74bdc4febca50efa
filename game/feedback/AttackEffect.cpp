/*
 * Shows one kind of effect at a given place, reusing an instance from EffectManager when there is
 * one and otherwise instantiating the prefab, up to a cap. The Spawn overloads that show something
 * go through Show and differ only in whether an animation key is played. The new instance arrives
 * through a callback, so its setup is done there and not in the body of Show.
 */
#include "game/feedback/AttackEffect.h"

#include "engine/assets/PrefabLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "game/feedback/EffectBehaviour.h"
#include "game/feedback/EffectManager.h"
#include "game/base/MrgLog.h"
#include "game/flow/StageLayers.h"

namespace flankfist {

std::string AttackEffect::TemplateKey(const std::string& order) { return "Assets.Project.Prefabs.Effect." + order + ".prefab"; }

// _resPath is built from _order because the parameter has already been moved from.
AttackEffect::AttackEffect(std::string order) : _order(std::move(order)), _resPath(TemplateKey(_order)) {}

AttackEffect::~AttackEffect() { *_alive = false; }

void AttackEffect::Spawn(engine::Vec3, engine::Color) {}
void AttackEffect::Spawn(engine::Vec3) {}
void AttackEffect::Spawn(engine::Vec3 pos, engine::Vec3 scale) { Show(nullptr, pos, scale); }
void AttackEffect::Spawn(engine::Vec3, engine::Vec3, int) {}
void AttackEffect::Spawn(const std::string& key, engine::Vec3 pos, engine::Vec3 scale) { Show(&key, pos, scale); }
void AttackEffect::Clean() {}

void AttackEffect::Show(const std::string* key, engine::Vec3 pos, engine::Vec3 scale) {
    if (EffectBehaviour* effect = EffectManager::Instance().GetEffect(_order)) {
        effect->gameObject().SetActive(true);
        effect->transform().SetLocalPosition(pos);
        effect->transform().SetLocalScale(scale);
        if (key != nullptr) {
            effect->Play(*key);
        }
        return;
    }
    // _count counts instances made, so once it reaches COUNT_MAX a spawn with nothing to reuse is
    // dropped.
    if (_count > COUNT_MAX - 1) {
        return;
    }
    const bool playKey = key != nullptr;
    // Copied, because key points at the caller's string, which may be gone when the callback runs.
    std::string name = playKey ? *key : std::string();
    std::weak_ptr<bool> alive = _alive;
    engine::Engine::Current().prefabs().Instantiate(
        _resPath, nullptr, [this, alive, playKey, name = std::move(name), pos, scale](engine::GameObject* instance) {
            if (instance == nullptr) {
                return;  // the library has logged why
            }
            // Must come before any member is used: an expired link means this AttackEffect has
            // been destroyed and the captured this dangles.
            if (alive.expired()) {
                engine::GameObject::Destroy(*instance);
                return;
            }
            EffectBehaviour* effect = instance->GetComponent<EffectBehaviour>();
            if (effect == nullptr) {
                MrgLog::LogError("effect template has no EffectBehaviour:", _resPath);
                engine::GameObject::Destroy(*instance);
                return;
            }
            ++_count;
            instance->transform().SetPosition(pos);
            instance->transform().SetLocalScale(scale);
            effect->SetParent(StageLayers::Instance().GetLayerTran(LAYER));
            if (playKey) {
                effect->Play(name);
            }
        });
}

}  // namespace flankfist
