#include "engine/dispatch/Dispatcher.h"

#include <cassert>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Atomic because worker threads read it to find the queue while the main thread may be making
// or destroying a dispatcher (tests do both).
std::atomic<Dispatcher*> g_current{nullptr};

}  // namespace

Dispatcher::Dispatcher() : _previous(g_current.load()) { g_current.store(this); }

Dispatcher::~Dispatcher() {
    Dispatcher* self = this;
    g_current.compare_exchange_strong(self, _previous);
}

Dispatcher& Dispatcher::Current() {
    Dispatcher* current = g_current.load();
    assert(current && "no engine::Dispatcher exists");
    return *current;
}

bool Dispatcher::HasCurrent() { return g_current.load() != nullptr; }

void Dispatcher::Post(Action action) {
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
}

std::size_t Dispatcher::pendingCount() const {
    std::lock_guard lock(_mutex);
    return _queue.size();
}

std::size_t Dispatcher::Drain() {
    if (_draining) {
        log::Error("Dispatcher: Drain called from inside a dispatched action; ignored");
        return 0;
    }
    _draining = true;
    {
        std::lock_guard lock(_mutex);
        _running.swap(_queue);
    }
    std::size_t ran = 0;
    std::size_t empty = 0;
    // The lock is not held while actions run: they may Post, and other threads keep posting.
    for (Action& action : _running) {
        if (!action) {
            ++empty;
            continue;
        }
        Action run = std::move(action);
        run();
        ++ran;
    }
    _running.clear();
    _draining = false;
    if (empty > 0) {
        log::Warning("Dispatcher: skipped " + std::to_string(empty) + " empty posted action(s)");
    }
    return ran;
}

}  // namespace engine
