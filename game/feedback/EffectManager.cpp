/*
 * Keeps a registry of effect actions by id and a pool of effect instances by order name. Actions
 * are owned here, while instances are plain pointers that enter through Add and leave through
 * Forget when their object goes. An instance counts as free when its object is inactive, so no
 * separate in-use flag is kept.
 */
#include "game/feedback/EffectManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/feedback/EffectBehaviour.h"

namespace flankfist {

void EffectManager::AddEffAction(std::uint32_t key, std::unique_ptr<IEffectAction> action) {
    if (action == nullptr) {
        return;
    }
    // If the key is taken, try_emplace does not move from `action`, and the rejected action is
    // deleted when the parameter goes out of scope.
    _effDic.try_emplace(key, std::move(action));
}

IEffectAction* EffectManager::GetEffAction(std::uint32_t key) const {
    const auto found = _effDic.find(key);
    return found == _effDic.end() ? nullptr : found->second.get();
}

void EffectManager::Add(const std::string& order, EffectBehaviour* effect) {
    if (effect != nullptr) {
        _poolDic[order].push_back(effect);
    }
}

EffectBehaviour* EffectManager::GetEffect(const std::string& order) const {
    const auto found = _poolDic.find(order);
    if (found == _poolDic.end()) {
        return nullptr;
    }
    for (EffectBehaviour* effect : found->second) {
        if (!effect->gameObject().activeSelf()) {
            // Nothing is reserved: the same instance is returned again until the caller activates
            // its object.
            return effect;
        }
    }
    return nullptr;
}

void EffectManager::Remove(const std::string& order) { _poolDic.erase(order); }

template <class Action>
void EffectManager::ForActive(const std::string& order, Action action) {
    const auto found = _poolDic.find(order);
    if (found == _poolDic.end()) {
        return;
    }
    // A copy: Clean hides objects, and a callee may register or forget instances meanwhile.
    const std::vector<EffectBehaviour*> effects = found->second;
    for (EffectBehaviour* effect : effects) {
        // Checked just before each call, so an instance hidden by an earlier action in the same
        // pass is skipped.
        if (effect->gameObject().activeSelf()) {
            action(*effect);
        }
    }
}

void EffectManager::Pause(const std::string& order) {
    ForActive(order, [](EffectBehaviour& e) { e.Pause(); });
}
void EffectManager::Play(const std::string& order) {
    ForActive(order, [](EffectBehaviour& e) { e.Play(); });
}
void EffectManager::Stop(const std::string& order) {
    ForActive(order, [](EffectBehaviour& e) { e.Stop(); });
}
void EffectManager::Clean(const std::string& order) {
    ForActive(order, [](EffectBehaviour& e) { e.Clean(); });
}

void EffectManager::Destroy(const std::vector<std::string>& orders) {
    for (const std::string& order : orders) {
        const auto found = _poolDic.find(order);
        if (found == _poolDic.end()) {
            continue;
        }
        std::vector<EffectBehaviour*> effects;
        // The list is emptied before anything is destroyed, because a dying instance calls Forget,
        // which would erase from the very vector being walked.
        effects.swap(found->second);
        for (EffectBehaviour* effect : effects) {
            engine::GameObject::Destroy(effect->gameObject());
        }
    }
}

void EffectManager::Forget(const EffectBehaviour* effect) {
    for (auto& [order, effects] : _poolDic) {
        // Every order is searched, and every duplicate entry goes, so no list keeps a pointer to
        // the dying instance.
        std::erase(effects, effect);
    }
}

std::size_t EffectManager::CountOf(const std::string& order) const {
    const auto found = _poolDic.find(order);
    // Counts entries, whether shown or hidden, and does not create a list for an unknown order.
    return found == _poolDic.end() ? 0 : found->second.size();
}

void EffectManager::Reset() {
    _poolDic.clear();
    _effDic.clear();
}

}  // namespace flankfist
