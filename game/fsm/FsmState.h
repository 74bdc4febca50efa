#pragma once

#include <any>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "game/fsm/EnemyState.h"
#include "game/fsm/FsmEventHandler.h"
#include "game/fsm/IFsm.h"

namespace Vextor::Framework::Fsm {

template <typename T>
class Fsm;

// Base of every state. One instance per state per machine; the owner creates it and hands it to
// the machine, which owns it from then on and keeps it alive until the machine itself is freed
// (never while one of its hooks is running, even when the hook destroys its own machine).
//
// The hooks are called by the machine only, on the main thread:
//   OnInit once while the machine is built; OnEnter(fsm) then OnEnter(owner) on every entry;
//   OnUpdate on every tick while current; OnLeave when switched away (isShutdown false) or when
//   the machine shuts down (true); OnDestroy once at shutdown, on every state.
template <typename T>
class FsmState {
public:
    virtual ~FsmState() = default;
    FsmState() = default;
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;

    // A foe asks its current state before every switch; the machine itself never does.
    virtual bool IsValidNextState(EnemyState /*next*/) { return true; }
    // A foe's tell asks its current state every frame: an attack whose strike is still to come.
    virtual bool IsWindingUp() const { return false; }

    // Adds `handler` to the list for `eventId`; keep the returned id to unsubscribe.
    FsmEventHandlerId SubscribeEvent(int eventId, FsmEventCallback<T> handler) {
        auto& list = m_EventHandlers[eventId];
        if (list == nullptr) {
            list = std::make_shared<FsmEventHandler<T>>();
        }
        return list->Add(std::move(handler));
    }

    // No effect for an id never subscribed or a handler already removed. The entry for `eventId`
    // stays even when its list becomes empty.
    void UnsubscribeEvent(int eventId, FsmEventHandlerId handler) {
        if (const auto found = m_EventHandlers.find(eventId); found != m_EventHandlers.end()) {
            found->second->Remove(handler);
        }
    }

    void OnEvent(IFsm<T>& fsm, void* sender, int eventId, const std::any& userData) {
        const auto found = m_EventHandlers.find(eventId);
        if (found == m_EventHandlers.end() || found->second->empty()) {
            return;
        }
        // Holding a reference keeps the list alive should a handler shut the machine down (which
        // clears this map) while the list is being invoked.
        const std::shared_ptr<FsmEventHandler<T>> list = found->second;
        list->Invoke(fsm, sender, userData);
    }

protected:
    virtual void OnInit(IFsm<T>& /*fsm*/) {}
    virtual void OnEnter(IFsm<T>& /*fsm*/) {}
    // The entry hook the game's states use: it receives the owner itself.
    virtual void OnEnter(T& /*owner*/) {}
    virtual void OnUpdate(IFsm<T>& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(IFsm<T>& /*fsm*/, bool /*isShutdown*/) {}
    // Drops every subscription; handlers of an event being delivered right now that have not run
    // yet are skipped.
    virtual void OnDestroy(IFsm<T>& /*fsm*/) {
        for (auto& [eventId, list] : m_EventHandlers) {
            list->Clear();
        }
        m_EventHandlers.clear();
    }

    // Switches `fsm` to its registered state of class TState; a state uses this to leave itself.
    // A class not registered in the machine is a programming error: it is logged and the machine
    // stays in its current state, which is not left. Returns whether the switch happened.
    template <typename TState>
    bool ChangeState(IFsm<T>& fsm, std::string_view key) {
        static_assert(std::is_base_of_v<FsmState<T>, TState>, "TState must derive from FsmState<T>");
        return fsm.ChangeStateTo(typeid(TState), key);
    }

private:
    friend class Fsm<T>;

    std::unordered_map<int, std::shared_ptr<FsmEventHandler<T>>> m_EventHandlers;
};

}  // namespace Vextor::Framework::Fsm
