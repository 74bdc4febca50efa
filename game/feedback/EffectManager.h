#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/feedback/IEffectAction.h"
#include "game/base/Singleton.h"

namespace flankfist {

class EffectBehaviour;

// The effect actions by id and every live effect instance by its order name (the template's name),
// in registration order. Instances register themselves when they are created and leave the lists
// when their object is destroyed, so the lists never hold a dead instance. Main thread only.
class EffectManager : public Singleton<EffectManager> {
public:
    // The first registration of a key wins; later ones are ignored (and the action dropped).
    void AddEffAction(std::uint32_t key, std::unique_ptr<IEffectAction> action);
    // The action registered under `key`, or null.
    IEffectAction* GetEffAction(std::uint32_t key) const;

    // Appends `effect` to the list of `order` (duplicates allowed).
    void Add(const std::string& order, EffectBehaviour* effect);
    // The first instance of `order` whose object is inactive (its own flag off), or null.
    EffectBehaviour* GetEffect(const std::string& order) const;
    // Empties and forgets the list of `order`; the instances stay as they are.
    void Remove(const std::string& order);

    // For every instance of `order` whose object is active.
    void Pause(const std::string& order);
    void Play(const std::string& order);
    void Stop(const std::string& order);
    void Clean(const std::string& order);
    // Destroys the object of every instance of each known order, active or not, and empties its
    // list; the empty entry stays.
    void Destroy(const std::vector<std::string>& orders);

    // Called by an instance whose object is being destroyed: it leaves every list.
    void Forget(const EffectBehaviour* effect);
    std::size_t CountOf(const std::string& order) const;

    // Forgets every action and instance. For tests that bring up a fresh engine in the process.
    void Reset();

private:
    friend class Singleton<EffectManager>;
    EffectManager() = default;

    template <class Action>
    void ForActive(const std::string& order, Action action);

    std::map<std::string, std::vector<EffectBehaviour*>> _poolDic;
    std::map<std::uint32_t, std::unique_ptr<IEffectAction>> _effDic;
};

}  // namespace flankfist
