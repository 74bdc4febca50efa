#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/fsm/FsmBase.h"
#include "game/fsm/FsmErrors.h"
#include "game/fsm/FsmState.h"
#include "game/fsm/FsmTrace.h"
#include "game/fsm/IFsm.h"
#include "engine/core/TypeName.h"

namespace Vextor::Framework::Fsm {

using engine::TypeName;

class IFsmManager;

template <typename T>
using FsmStateList = std::vector<std::unique_ptr<FsmState<T>>>;

// A machine driving one owner of type T (held by reference, not owned; it must outlive the
// machine's last hook). The machine owns its states. Main thread only.
//
// Hook order:
//   build     for each state in the given order: register it, then its OnInit (so state i is
//             initialised before state i+1 is registered)
//   Start     current = state, time 0, OnEnter(fsm), OnEnter(owner)
//   switch    OnLeave(fsm, false) on the current state (if any), time 0, current = target,
//             OnEnter(fsm), OnEnter(owner) on the target; switching to the current state re-enters it
//   tick      time += elapseSeconds, then OnUpdate
//   shutdown  OnLeave(fsm, true) on the current state, current cleared, time 0, OnDestroy on every
//             state in registration order; the machine is then empty and destroyed for good
//
// Misuse is refused whole and logged (see FsmErrors.h): the target of a switch is looked up before
// the current state is left, so a failed switch leaves the machine exactly as it was. A shutdown
// wins over a switch: when an OnLeave hook shuts the machine down, the switch stops there.
//
// States are never freed while the machine lives: shutdown only moves them aside, because it may be
// reached from inside one of their own hooks.
// IFsm<T> comes first, so what a tick reads of the machine (the current state, its time and the
// owner) shares one cache line.
template <typename T>
class alignas(64) Fsm final : public IFsm<T>, public FsmBase {
public:
    using IFsm<T>::Start;
    using IFsm<T>::GetState;

    std::type_index ownerType() const override { return typeid(T); }
    using IFsm<T>::owner;
    int fsmStateCount() const override { return static_cast<int>(_states.size()); }
    bool isRunning() const override { return _currentState != nullptr; }
    bool isDestroyed() const override { return FsmBase::isDestroyed(); }
    using IFsm<T>::currentState;
    std::string_view currentStateName() const override {
        return _currentName != nullptr ? std::string_view(_currentName->full) : std::string_view();
    }
    std::string_view currentStatePlainName() const override {
        return _currentName != nullptr ? std::string_view(_currentName->plain) : std::string_view();
    }
    float currentStateTime() const override { return IFsm<T>::currentStateTime(); }

    bool Start(std::type_index stateType, std::string_view key) override {
        return StartState(stateType, key, MissingStart::Info);
    }

    FsmState<T>* GetState(std::type_index stateType, std::string_view key) const override {
        const Entry* entry = Find(stateType, TypeName::Of(stateType), key);
        return entry != nullptr ? entry->state.get() : nullptr;
    }

    std::vector<FsmState<T>*> GetAllStates() const override {
        std::vector<FsmState<T>*> results;
        GetAllStates(results);
        return results;
    }

    void GetAllStates(std::vector<FsmState<T>*>& results) const override {
        results.clear();
        for (const Entry& entry : _states) {
            results.push_back(entry.state.get());
        }
    }

    void FireEvent(void* sender, int eventId) override { FireEvent(sender, eventId, std::any()); }

    void FireEvent(void* sender, int eventId, const std::any& userData) override {
        if (_currentState != nullptr) {
            _currentState->OnEvent(*this, sender, eventId, userData);
        }
    }

private:
    // Machines are built by the registry only (IFsmManager::CreateFsm).
    friend class IFsmManager;

    // Returns null, having logged why, when a state is null or two states share a class; no state
    // has been initialised then.
    static std::unique_ptr<Fsm> Create(T& owner, std::string key, FsmStateList<T> states) {
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i] == nullptr) {
                FsmErrors::NullState(key, i);
                return nullptr;
            }
            const std::type_index type = typeid(*states[i]);
            const TypeName& name = TypeName::Of(type);
            for (std::size_t j = 0; j < i; ++j) {
                const std::type_index earlier = typeid(*states[j]);
                if (earlier == type || TypeName::Of(earlier).full == name.full) {
                    FsmErrors::RepeatedState(key, name, j, i, earlier == type);
                    return nullptr;
                }
            }
        }
        return std::unique_ptr<Fsm>(new Fsm(owner, std::move(key), std::move(states)));
    }

    struct Entry {
        const std::type_info* type;  // the state's exact class
        const TypeName* name;
        std::unique_ptr<FsmState<T>> state;
    };

    enum class MissingStart { Info, Error };

    Fsm(T& owner, std::string key, FsmStateList<T> states)
        : IFsm<T>(owner), FsmBase(std::move(key), &Fsm::TickRun) {
        _states.reserve(states.size());
        for (std::unique_ptr<FsmState<T>>& state : states) {
            const std::type_index type = typeid(*state);
            const TypeName& name = TypeName::Of(type);
            const auto placed = _stateIndex.emplace(this->key() + name.full, _states.size()).first;
            // Room for the longest registered key, so that the first switch allocates nothing.
            _lookupKey.reserve(placed->first.size());  // never shrinks (C++20)
            FsmState<T>& registered = *state;
            _states.push_back(Entry{&typeid(registered), &name, std::move(state)});
            registered.OnInit(*this);
        }
    }

    bool StartRegistered(std::type_index stateType, std::string_view key) override {
        return StartState(stateType, key, MissingStart::Error);
    }

    bool StartState(std::type_index stateType, std::string_view key, MissingStart missing) {
        const TypeName& name = TypeName::Of(stateType);
        if (IsClosed()) {
            FsmErrors::ShutDown(this->key(), "start", name);
            return false;
        }
        if (_currentState != nullptr) {
            FsmErrors::AlreadyRunning(this->key(), name, currentStateName());
            return false;
        }
        const Entry* target = Find(stateType, name, key);
        if (target == nullptr) {
            if (missing == MissingStart::Info) {
                FsmErrors::StartIsNull(name);
            } else {
                FsmErrors::NotRegistered(this->key(), "start", name, _lookupKey, currentStateName());
            }
            return false;
        }
        Enter(*target);
        return true;
    }

    // Every switch of the game names one of the machine's own classes under the machine's own
    // key, and is found here without building the registry key; anything else takes the keyed
    // lookup, which also writes what the errors report.
    bool ChangeStateTo(const std::type_info& stateType, std::string_view key) override {
        if (!IsClosed()) {
            if (const Entry* target = FindOwn(stateType, key)) {
                return SwitchTo(*target);
            }
        }
        const TypeName& name = TypeName::Of(stateType);
        if (IsClosed()) {
            FsmErrors::ShutDown(this->key(), "change to", name);
            return false;
        }
        const Entry* target = Find(stateType, name, key);
        if (target == nullptr) {
            FsmErrors::NotRegistered(this->key(), "change to", name, _lookupKey, currentStateName());
            return false;
        }
        return SwitchTo(*target);
    }

    bool SwitchTo(const Entry& target) {
        if (_currentState != nullptr) {
            _currentState->OnLeave(*this, false);
            if (IsClosed()) {
                return false;
            }
        }
        Enter(target);
        return true;
    }

    void Enter(const Entry& target) {
        _currentStateTime = 0.0f;
        _currentState = target.state.get();
        _currentName = target.name;
        TraceStateEntered(this->key(), _currentName->plain);
        FsmState<T>& entered = *target.state;
        entered.OnEnter(static_cast<IFsm<T>&>(*this));
        entered.OnEnter(owner());
    }

    // A shut-down machine has no current state, so the test for one also skips the machines of
    // the snapshot that were destroyed during the pass. The times are read from `step` after
    // every call rather than held across it, which keeps the loop free of spills.
    static void TickRun(FsmBase* const* machines, std::size_t count, const TickStep& step) {
        for (std::size_t i = 0; i < count; ++i) {
            Fsm& machine = static_cast<Fsm&>(*machines[i]);
            FsmState<T>* const current = machine._currentState;
            if (current != nullptr) {
                machine._currentStateTime += step.elapseSeconds;
                current->OnUpdate(machine, step.elapseSeconds, step.realElapseSeconds);
            }
        }
    }

    void Shutdown() override {
        if (IsClosed()) {
            return;
        }
        _isShuttingDown = true;
        if (_currentState != nullptr) {
            FsmState<T>* leaving = _currentState;
            leaving->OnLeave(*this, true);
            _currentState = nullptr;
            _currentName = nullptr;
            _currentStateTime = 0.0f;
        }
        for (Entry& entry : _states) {
            entry.state->OnDestroy(*this);
        }
        for (Entry& entry : _states) {
            _retiredStates.push_back(std::move(entry.state));
        }
        _states.clear();
        _stateIndex.clear();
        MarkDestroyed();
    }

    bool IsClosed() const { return FsmBase::isDestroyed() || _isShuttingDown; }

    // The state of exactly this class object under the machine's own key: the same state Find
    // answers whenever this one answers at all (a class's full name is registered once, under the
    // machine key). Null tells nothing: the same class may come as another type_info object from
    // another library, which only Find's comparison recognises.
    const Entry* FindOwn(const std::type_info& stateType, std::string_view key) const {
        if (key != this->key()) {
            return nullptr;
        }
        for (const Entry& entry : _states) {
            if (entry.type == &stateType) {
                return &entry;
            }
        }
        return nullptr;
    }

    // The state registered under `key` + the class's full name, if it is of exactly that class.
    const Entry* Find(std::type_index stateType, const TypeName& name, std::string_view key) const {
        _lookupKey.assign(key);
        _lookupKey.append(name.full);
        const auto found = _stateIndex.find(_lookupKey);
        if (found == _stateIndex.end()) {
            return nullptr;
        }
        const Entry& entry = _states[found->second];
        return std::type_index(*entry.type) == stateType ? &entry : nullptr;
    }

    using IFsm<T>::_currentStateTime;
    using IFsm<T>::_currentState;
    std::vector<Entry> _states;  // registration order
    std::unordered_map<std::string, std::size_t> _stateIndex;  // registry key -> index in _states
    const TypeName* _currentName = nullptr;
    bool _isShuttingDown = false;
    // States of a shut-down machine, kept until the machine itself is freed.
    std::vector<std::unique_ptr<FsmState<T>>> _retiredStates;
    // Scratch for lookups, so a switch allocates nothing.
    mutable std::string _lookupKey;
};

}  // namespace Vextor::Framework::Fsm
