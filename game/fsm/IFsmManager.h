#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/fsm/Fsm.h"
#include "game/fsm/FsmBase.h"
#include "game/fsm/FsmErrors.h"
#include "game/fsm/IFsm.h"

namespace Vextor::Framework::Fsm {

// The registry of every live machine, keyed by the key its owner chose. Main thread only.
class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int count() const = 0;
    // The owner type is not part of any lookup: keys are unique across owner types.
    virtual bool HasFsm(std::string_view key) const = 0;

    // Null for an unknown key, or when the machine under `key` drives another owner type.
    template <typename T>
    IFsm<T>* GetFsm(std::string_view key) const {
        return dynamic_cast<IFsm<T>*>(GetFsm(std::type_index(typeid(T)), key));
    }
    // Looks up by `key` alone; check ownerType() of the result when it matters.
    virtual FsmBase* GetFsm(std::type_index ownerType, std::string_view key) const = 0;

    // Builds a machine for `owner` from `states` (see Fsm<T>) and registers it under `key`.
    // Refused, logged and null when the key is in use (owners destroy their previous machine
    // first), a state is null or two states share a class; no state is initialised then.
    template <typename T>
    IFsm<T>* CreateFsm(T& owner, std::string key, FsmStateList<T> states) {
        if (HasFsm(key)) {
            FsmErrors::KeyInUse(key);
            return nullptr;
        }
        std::unique_ptr<Fsm<T>> fsm = Fsm<T>::Create(owner, std::move(key), std::move(states));
        if (fsm == nullptr) {
            return nullptr;
        }
        IFsm<T>* created = fsm.get();
        return AddFsm(std::move(fsm)) ? created : nullptr;
    }

    // The same with the states listed in place:
    // CreateFsm(enemy, key, std::make_unique<EnemyHold>(), std::make_unique<EnemyMove>()).
    template <typename T, typename... TStates>
    IFsm<T>* CreateFsm(T& owner, std::string key, std::unique_ptr<TStates>... states) {
        FsmStateList<T> list;
        list.reserve(sizeof...(TStates));
        (list.push_back(std::move(states)), ...);
        return CreateFsm(owner, std::move(key), std::move(list));
    }

    // In creation order, which is also the order of the tick.
    virtual std::vector<FsmBase*> GetAllFsms() const = 0;
    virtual void GetAllFsms(std::vector<FsmBase*>& results) const = 0;

    // Shuts the machine down and removes it; false (and nothing happens) for an unknown key.
    virtual bool DestroyFsm(std::string_view key) = 0;

    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Pause() = 0;
    virtual void OnResume() = 0;
    virtual bool isPaused() const = 0;
    virtual void Shutdown() = 0;

protected:
    // Registers a freshly built machine under its key; false (the machine shut down and dropped,
    // the error logged) if the key was taken meanwhile by one of its own states' OnInit hooks.
    virtual bool AddFsm(std::unique_ptr<FsmBase> fsm) = 0;
};

}  // namespace Vextor::Framework::Fsm
