#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/ExactCast.h"
#include "engine/mvc/Command.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"

namespace engine::mvc {

// The hub the game's flow goes through: commands registered under notification names, mediators
// registered under their own names with their interests, and synchronous delivery.
// Main thread only.
//
// One facade per process, reached through Instance(). A game derives its own facade, registers
// its commands in its constructor and reaches it through InstanceAs<ItsFacade>(), which makes it
// on first use. Should a plain facade already exist at that moment (someone used Instance()
// first), that is logged and the derived facade takes over its commands, mediators and observer.
// The instance lives to the end of the process; DestroyInstance() is for tests.
//
// Delivery of SendNotification: the send observer first, then a new object of the command
// registered under the name (if any), then every mediator interested in the name, in
// registration order; it returns once all of them have run. Re-entrancy: commands and mediators
// may send further notifications (delivered at once, depth first) and register or remove
// mediators, themselves included. A delivery walks the mediators that were interested when the
// send began: one removed meanwhile is skipped, one registered meanwhile hears from the next
// notification on. A removed mediator hears OnRemove at once but is freed only after every
// delivery that reached it has returned.
class Facade {
public:
    using CommandFactory = std::function<std::unique_ptr<Command>()>;
    using SendObserver = std::function<void(const Notification&)>;

    Facade();
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    static Facade& Instance();
    template <class T>
    static T& InstanceAs() {
        static_assert(std::is_base_of_v<Facade, T>);
        if (auto* typed = CastTo<T>(Installed())) {
            return *typed;
        }
        auto fresh = std::make_unique<T>();
        T& ref = *fresh;
        Install(std::move(fresh));
        return ref;
    }
    // Removes every mediator (each hears OnRemove) and forgets the instance. Refused (logged)
    // while a notification is being delivered.
    static void DestroyInstance();

    // A name registered again gets the new factory (logged). An empty name or factory is refused.
    void RegisterCommand(const std::string& name, CommandFactory factory);
    template <class C>
    void RegisterCommand(const std::string& name) {
        static_assert(std::is_base_of_v<Command, C>);
        RegisterCommand(name, [] { return std::make_unique<C>(); });
    }
    bool RemoveCommand(const std::string& name);
    bool HasCommand(const std::string& name) const;

    // Refused (logged, and the mediator dropped) when another mediator holds the name.
    bool RegisterMediator(std::unique_ptr<Mediator> mediator);
    bool RemoveMediator(const std::string& name);
    Mediator* RetrieveMediator(const std::string& name) const;
    // nullptr, with an error logged, when the mediator of that name is not an M.
    template <class M>
    M* RetrieveMediatorAs(const std::string& name) const {
        Mediator* mediator = RetrieveMediator(name);
        if (!mediator) {
            return nullptr;
        }
        if (auto* typed = dynamic_cast<M*>(mediator)) {
            return typed;
        }
        ReportWrongMediatorType(*mediator, typeid(M));
        return nullptr;
    }
    bool HasMediator(const std::string& name) const;
    std::size_t mediatorCount() const { return _mediators.size(); }

    void SendNotification(std::string name);
    template <class T>
    void SendNotification(std::string name, T&& body) {
        SendNotification(Notification(std::move(name), std::forward<T>(body)));
    }
    void SendNotification(const Notification& notification);

    // Sees every notification before it is delivered (the trace records them). One observer;
    // an empty function removes it.
    void SetSendObserver(SendObserver observer);

private:
    struct MediatorEntry;
    // What one notification name reaches: its command (empty: none) and the mediators
    // interested in it, in registration order, so a send looks its name up once. A route is
    // made when something first registers under its name and is never erased, so a reference
    // to it stays valid while commands and mediators come and go during a delivery.
    struct Route {
        CommandFactory command;
        std::vector<std::shared_ptr<MediatorEntry>> listeners;
    };

    // The route of `name`, or null. The route found last is kept, so a name sent frame after
    // frame is matched by one comparison rather than hashed again.
    const Route* FindRoute(const std::string& name);

    static Facade* Installed();
    static void Install(std::unique_ptr<Facade> fresh);
    void Adopt(Facade& old);
    void Deliver(const Notification& notification);
    void Listen(const std::shared_ptr<MediatorEntry>& entry);
    void Unlisten(const MediatorEntry& entry);
    std::vector<std::shared_ptr<MediatorEntry>>::iterator FindEntry(const std::string& name);
    std::vector<std::shared_ptr<MediatorEntry>>::const_iterator FindEntry(const std::string& name) const;
    static void ReportWrongMediatorType(const Mediator& mediator, const std::type_info& wanted);

    std::unordered_map<std::string, Route> _routes;
    // The entry FindRoute found last, or null; entries are never erased and never move.
    const std::unordered_map<std::string, Route>::value_type* _lastRoute = nullptr;
    // Registration order. Entries are shared with the deliveries walking them.
    std::vector<std::shared_ptr<MediatorEntry>> _mediators;
    // For each delivery depth, the mediators that were interested when the delivery at that
    // depth began; emptied when it returns and kept for the next one, so a send allocates nothing
    // once the lists have grown. Sized once to the deepest delivery allowed, so a nested send never
    // moves the list an outer delivery is walking.
    std::vector<std::vector<std::shared_ptr<MediatorEntry>>> _interestedAtDepth;
    std::shared_ptr<const SendObserver> _observer;  // null: none
    int _depth = 0;  // notifications being delivered right now
};

}  // namespace engine::mvc
