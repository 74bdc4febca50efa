/*
 * Delivers named notifications synchronously to at most one command and to the mediators listening
 * under the same name, and keeps the process-wide instance that does it. Registration fills two
 * structures that must agree: the list of mediators and the routes, where each mediator is entered
 * under each of its interests. A send passes the depth check, then the observer, the route lookup,
 * the command and finally a copy of the route's listeners. That copy, the shared entries and their
 * removed flag let handlers change registrations while outer deliveries are still walking.
 * Installing another facade moves the old one's registrations across before the instance pointer
 * changes.
 */
#include "engine/mvc/Facade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine::mvc {
namespace {

// The process's facade. Never freed at exit on purpose: it lives to the very end of the process,
// and mediators' OnRemove must not run while the log and other statics are being torn down.
Facade* g_instance = nullptr;

// Plain facades replaced by a derived one. Kept, emptied, until DestroyInstance: a delivery may
// still be running on one, and callers may hold a reference to it.
std::vector<std::unique_ptr<Facade>>& Retired() {
    static std::vector<std::unique_ptr<Facade>> retired;
    return retired;
}

// A chain of notifications deeper than this is taken for a loop (A sends B, B sends A).
constexpr int MAX_DEPTH = 64;

}  // namespace

struct Facade::MediatorEntry {
    std::unique_ptr<Mediator> mediator;
    std::vector<std::string> interests;  // sorted, no repeats
    // Set when the mediator leaves the facade. Deliveries that copied the entry earlier still hold
    // it and check this flag before calling the mediator.
    bool removed = false;
};

Facade::Facade() : _interestedAtDepth(MAX_DEPTH) {}

Facade::~Facade() {
    // Takes the front afresh on each pass because OnRemove may itself remove other mediators,
    // which would invalidate an iterator.
    while (!_mediators.empty()) {
        RemoveMediator(_mediators.front()->mediator->mediatorName());
    }
}

Facade* Facade::Installed() { return g_instance; }

Facade& Facade::Instance() {
    if (!g_instance) {
        g_instance = new Facade();
    }
    return *g_instance;
}

void Facade::Install(std::unique_ptr<Facade> fresh) {
    if (Facade* old = g_instance) {
        log::Error("Facade: the instance is a " + TypeName::Readable(typeid(*old)) + ", not a " +
                   TypeName::Readable(typeid(*fresh)) + "; the new facade takes over its commands and mediators");
        // Runs while g_instance still points at the old facade, so an OnRemove called from here
        // that asks for Instance() gets the old one.
        fresh->Adopt(*old);
        Retired().emplace_back(old);
    }
    g_instance = fresh.release();
}

void Facade::DestroyInstance() {
    if (g_instance && g_instance->_depth > 0) {
        log::Error("Facade: DestroyInstance during a notification; refused");
        return;
    }
    // The pointer is cleared only after the delete. Were it cleared first, an OnRemove calling
    // Instance() would create a second facade in the middle of the teardown.
    delete g_instance;
    g_instance = nullptr;
    Retired().clear();
}

// Moves everything registered on the old facade into this one. On a name clash, what this facade
// already holds wins, such as a command registered in a derived constructor. Mediators that move
// are not told: neither OnRemove nor OnRegister runs for them.
void Facade::Adopt(Facade& old) {
    // Emptied, not erased: a delivery still running on the old facade holds one of its routes.
    for (auto& [name, route] : old._routes) {
        if (route.command) {
            if (HasCommand(name)) {
                log::Warning("Facade: command \"" + name + "\" of the replaced facade is overridden by the new one");
            } else {
                _routes[name].command = std::move(route.command);
            }
        }
        // Needed even after the move above, since a moved-from std::function is left in an
        // unspecified state and might still count as set.
        route.command = nullptr;
        route.listeners.clear();
    }
    std::vector<std::shared_ptr<MediatorEntry>> moving;
    // Empties the old list before any OnRemove runs, so callbacks that reach the old facade cannot
    // disturb this loop.
    moving.swap(old._mediators);
    for (auto& entry : moving) {
        if (HasMediator(entry->mediator->mediatorName())) {
            log::Warning("Facade: mediator \"" + entry->mediator->mediatorName() +
                         "\" of the replaced facade is dropped for the new one's");
            entry->removed = true;
            entry->mediator->OnRemove();
            continue;
        }
        entry->mediator->_facade = this;
        // Must come before the push_back, which moves the entry away and leaves the pointer null.
        Listen(entry);
        _mediators.push_back(std::move(entry));
    }
    if (!_observer) {
        _observer = std::move(old._observer);
    }
    old._observer = nullptr;
}

void Facade::RegisterCommand(const std::string& name, CommandFactory factory) {
    if (name.empty() || !factory) {
        log::Error("Facade: RegisterCommand needs a name and a factory; refused (name \"" + name + "\")");
        return;
    }
    CommandFactory& command = _routes[name].command;
    if (command) {
        log::Warning("Facade: command \"" + name + "\" registered again; the new one replaces it");
    }
    command = std::move(factory);
}

// Clears only the factory and leaves the route in place, since _lastRoute or a running delivery
// may point to it. Returns false when no command was set, so a second removal also gives false.
bool Facade::RemoveCommand(const std::string& name) {
    const auto found = _routes.find(name);
    if (found == _routes.end() || !found->second.command) {
        return false;
    }
    found->second.command = nullptr;
    return true;
}

bool Facade::HasCommand(const std::string& name) const {
    const auto found = _routes.find(name);
    return found != _routes.end() && found->second.command;
}

std::vector<std::shared_ptr<Facade::MediatorEntry>>::iterator Facade::FindEntry(const std::string& name) {
    return std::find_if(_mediators.begin(), _mediators.end(),
                        [&name](const auto& entry) { return entry->mediator->mediatorName() == name; });
}

std::vector<std::shared_ptr<Facade::MediatorEntry>>::const_iterator Facade::FindEntry(const std::string& name) const {
    return std::find_if(_mediators.begin(), _mediators.end(),
                        [&name](const auto& entry) { return entry->mediator->mediatorName() == name; });
}

bool Facade::RegisterMediator(std::unique_ptr<Mediator> mediator) {
    if (!mediator) {
        log::Error("Facade: RegisterMediator without a mediator; refused");
        return false;
    }
    const std::string& name = mediator->mediatorName();
    if (name.empty()) {
        log::Error("Facade: a mediator needs a name; refused");
        return false;
    }
    if (HasMediator(name)) {
        log::Error("Facade: a mediator named \"" + name + "\" is already registered; the new one is dropped");
        return false;
    }
    auto entry = std::make_shared<MediatorEntry>();
    // Asked once, at registration, and before the mediator has its facade pointer; later changes
    // to its interests are not seen.
    entry->interests = mediator->ListNotificationInterests();
    std::erase(entry->interests, std::string());
    // Sorting puts repeats side by side for std::unique. Interests B, A, B become A, B, so Listen
    // enters the mediator once per name and one send reaches it once.
    std::sort(entry->interests.begin(), entry->interests.end());
    entry->interests.erase(std::unique(entry->interests.begin(), entry->interests.end()), entry->interests.end());
    mediator->_facade = this;
    entry->mediator = std::move(mediator);
    _mediators.push_back(entry);
    // Listed and listening before OnRegister runs, so a notification sent from OnRegister can
    // already reach this mediator.
    Listen(entry);
    // `entry` keeps the mediator alive should OnRegister remove it again.
    entry->mediator->OnRegister();
    return true;
}

bool Facade::RemoveMediator(const std::string& name) {
    const auto it = FindEntry(name);
    if (it == _mediators.end()) {
        return false;
    }
    // Keeps the entry alive past the erase. The caller's name may be a reference into the mediator
    // itself, as in the destructor, and OnRemove still has to run. By then the mediator is off
    // every list, so its name is free to register again.
    const std::shared_ptr<MediatorEntry> entry = *it;
    _mediators.erase(it);
    Unlisten(*entry);
    entry->removed = true;
    entry->mediator->OnRemove();
    return true;
}

Mediator* Facade::RetrieveMediator(const std::string& name) const {
    const auto it = FindEntry(name);
    return it == _mediators.end() ? nullptr : (*it)->mediator.get();
}

bool Facade::HasMediator(const std::string& name) const { return FindEntry(name) != _mediators.end(); }

void Facade::Listen(const std::shared_ptr<MediatorEntry>& entry) {
    for (const std::string& interest : entry->interests) {
        _routes[interest].listeners.push_back(entry);
    }
}

void Facade::Unlisten(const MediatorEntry& entry) {
    for (const std::string& interest : entry.interests) {
        // The at() finds a route for each interest because Listen created it and routes are never
        // erased. Matching is by entry address, not by name.
        std::erase_if(_routes.at(interest).listeners, [&entry](const auto& listener) { return listener.get() == &entry; });
    }
}

void Facade::ReportWrongMediatorType(const Mediator& mediator, const std::type_info& wanted) {
    // typeid on the reference yields the object's actual class, which is what the message should
    // show.
    log::Error("Facade: mediator \"" + mediator.mediatorName() + "\" is a " + TypeName::Readable(typeid(mediator)) +
               ", not a " + TypeName::Readable(wanted));
}

void Facade::SendNotification(std::string name) { SendNotification(Notification(std::move(name))); }

void Facade::SendNotification(const Notification& notification) {
    if (notification.name().empty()) {
        log::Warning("Facade: a notification without a name was sent; ignored");
        return;
    }
    // With a limit of 64, the send that would be the 65th nested level is dropped, while the 64
    // outer ones carry on.
    if (_depth >= MAX_DEPTH) {
        log::Error("Facade: notification \"" + notification.name() + "\" sent " + std::to_string(_depth) +
                   " notifications deep, taken for a loop; dropped");
        return;
    }
    // Counted before Deliver, which uses _depth - 1 as its slot: an outermost send uses slot 0,
    // one sent from its handlers slot 1.
    ++_depth;
    Deliver(notification);
    --_depth;
}

void Facade::Deliver(const Notification& notification) {
    if (_observer) {
        // Held for the call: the observer may replace itself.
        const std::shared_ptr<const SendObserver> observer = _observer;
        (*observer)(notification);
    }
    // Looked up after the observer has run, so a registration the observer makes under this name
    // already counts.
    const Route* const found = FindRoute(notification.name());
    if (found == nullptr) {
        return;
    }
    const Route& route = *found;
    if (route.command) {
        const CommandFactory factory = route.command;  // the command may remove its own registration
        if (std::unique_ptr<Command> command = factory()) {
            command->_facade = this;
            command->Execute(notification);
        } else {
            log::Error("Facade: the command factory of \"" + notification.name() + "\" made no command");
        }
    }
    // SendNotification has counted this delivery in _depth and never lets it pass MAX_DEPTH.
    std::vector<std::shared_ptr<MediatorEntry>>& interested = _interestedAtDepth[static_cast<std::size_t>(_depth - 1)];
    // Copied after the command has run, so a mediator the command registers for this name hears
    // this notification too. Handlers may then change route.listeners without affecting the walk.
    interested.assign(route.listeners.begin(), route.listeners.end());
    for (const auto& entry : interested) {
        if (!entry->removed) {
            entry->mediator->HandleNotification(notification);
        }
    }
    // Let go at once: a mediator removed during the delivery is freed here, not on a later send.
    interested.clear();
}

const Facade::Route* Facade::FindRoute(const std::string& name) {
    if (_lastRoute != nullptr && _lastRoute->first == name) {
        return &_lastRoute->second;
    }
    const auto found = _routes.find(name);
    if (found == _routes.end()) {
        return nullptr;
    }
    // Elements of an unordered_map keep their address through a rehash, so this pointer survives
    // new routes. A miss is not remembered, because the name may be registered later.
    _lastRoute = &*found;
    return &found->second;
}

void Facade::SetSendObserver(SendObserver observer) {
    // An empty function is stored as null, so Deliver only has to test the pointer.
    _observer = observer ? std::make_shared<const SendObserver>(std::move(observer)) : nullptr;
}

}  // namespace engine::mvc
