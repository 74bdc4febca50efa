#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Vextor::Framework::Fsm {

class FsmManager;

// The owner-independent face of every machine, so the registry can hold and tick machines of
// different owner types side by side. Main thread only.
class FsmBase {
public:
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    // The key the owner registered the machine under.
    const std::string& key() const { return _key; }

    virtual std::type_index ownerType() const = 0;
    virtual int fsmStateCount() const = 0;
    virtual bool isRunning() const = 0;
    bool isDestroyed() const { return _isDestroyed; }
    // Full type name of the current state's class; empty when not running.
    virtual std::string_view currentStateName() const = 0;
    // The same without namespaces ("EnemyMove"), as traces record it; empty when not running.
    virtual std::string_view currentStatePlainName() const = 0;
    virtual float currentStateTime() const = 0;

protected:
    // The times one registry tick hands every machine.
    struct TickStep {
        float elapseSeconds;
        float realElapseSeconds;
    };
    // Ticks machines[0, count), every one of them a machine of the same owner type as the one that
    // hands this function over, skipping the destroyed ones. One function per owner type, so a tick
    // costs one virtual call per machine: the current state's OnUpdate.
    using TickRun = void (*)(FsmBase* const* machines, std::size_t count, const TickStep& step);

    FsmBase(std::string key, TickRun tickRun) : _tickRun(tickRun), _key(std::move(key)) {}
    void MarkDestroyed() { _isDestroyed = true; }

private:
    // Only the registry ticks and shuts down machines.
    friend class FsmManager;
    virtual void Shutdown() = 0;

    bool _isDestroyed = false;
    TickRun _tickRun;
    std::string _key;
};

}  // namespace Vextor::Framework::Fsm
