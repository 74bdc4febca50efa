#pragma once

#include <any>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Vextor::Framework::Fsm {

template <typename T>
class FsmState;

// A machine as its states and its owner see it. Implemented by Fsm<T> only.
//
// `key` arguments are the machine's key: a state is registered under the machine key followed by
// its class's full type name, and every lookup forms the key the same way.
template <typename T>
class IFsm {
public:
    virtual ~IFsm() = default;

    // Not virtual, like currentState and currentStateTime: states and owners ask for them every
    // frame.
    T& owner() const { return _owner; }
    virtual int fsmStateCount() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool isDestroyed() const = 0;
    // Null when not running.
    FsmState<T>* currentState() const { return _currentState; }
    virtual std::string_view currentStateName() const = 0;
    virtual std::string_view currentStatePlainName() const = 0;
    // Seconds since the current state was entered.
    float currentStateTime() const { return _currentStateTime; }

    // Enters the registered state of class TState as the first state. Starting with a class that
    // is not registered, or a machine that is already running or shut down, is a programming
    // error: it is logged as an error naming the machine and the class, and nothing changes.
    // Returns whether the machine was started.
    template <typename TState>
    bool Start(std::string_view key) {
        return StartRegistered(std::type_index(typeid(TState)), key);
    }
    // Switches to the registered state of class TState, by the same rules as a state's own
    // ChangeState; an owner picking its next state from its own status switches through here.
    // Returns whether the switch happened.
    template <typename TState>
    bool ChangeState(std::string_view key) {
        static_assert(std::is_base_of_v<FsmState<T>, TState>, "TState must derive from FsmState<T>");
        return ChangeStateTo(typeid(TState), key);
    }

    // The same start with the class given at run time. A class with no registered state only writes
    // "FSM State Start is null: <full type name>" at info level and leaves the machine not running.
    virtual bool Start(std::type_index stateType, std::string_view key) = 0;

    // Null when no state of exactly this class is registered under `key`.
    template <typename TState>
    TState* GetState(std::string_view key) const {
        static_assert(std::is_base_of_v<FsmState<T>, TState>, "TState must derive from FsmState<T>");
        return static_cast<TState*>(GetState(std::type_index(typeid(TState)), key));
    }
    virtual FsmState<T>* GetState(std::type_index stateType, std::string_view key) const = 0;

    // In registration order.
    virtual std::vector<FsmState<T>*> GetAllStates() const = 0;
    virtual void GetAllStates(std::vector<FsmState<T>*>& results) const = 0;

    // Delivered to the current state's OnEvent; nothing happens when the machine is not running.
    virtual void FireEvent(void* sender, int eventId) = 0;
    virtual void FireEvent(void* sender, int eventId, const std::any& userData) = 0;

private:
    friend class FsmState<T>;

    virtual bool StartRegistered(std::type_index stateType, std::string_view key) = 0;
    // The switch behind FsmState<T>::ChangeState and ChangeState above.
    virtual bool ChangeStateTo(const std::type_info& stateType, std::string_view key) = 0;

protected:
    explicit IFsm(T& owner) : _owner(owner) {}
    // With the owner, everything a tick reads of its machine, side by side.
    float _currentStateTime = 0.0f;
    FsmState<T>* _currentState = nullptr;  // null when not running

private:
    T& _owner;
};

}  // namespace Vextor::Framework::Fsm
