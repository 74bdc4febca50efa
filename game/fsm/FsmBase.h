#pragma once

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
    // Not virtual: the registry asks every machine every tick.
    bool isDestroyed() const { return _isDestroyed; }
    // Full type name of the current state's class; empty when not running.
    virtual std::string_view currentStateName() const = 0;
    // The same without namespaces ("EnemyMove"), as traces record it; empty when not running.
    virtual std::string_view currentStatePlainName() const = 0;
    virtual float currentStateTime() const = 0;

protected:
    explicit FsmBase(std::string key) : _key(std::move(key)) {}
    void MarkDestroyed() { _isDestroyed = true; }

private:
    // Only the registry ticks and shuts down machines.
    friend class FsmManager;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

    std::string _key;
    bool _isDestroyed = false;
};

}  // namespace Vextor::Framework::Fsm
