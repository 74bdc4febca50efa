/*
 * Moves the given action into the engine's current dispatcher if there is one.
 */
#include "game/services/MainThread.h"

#include "engine/dispatch/Dispatcher.h"

namespace flankfist {

void RunOnMainThread(std::function<void()> action) {
    if (engine::Dispatcher::HasCurrent()) engine::Dispatcher::Current().Post(std::move(action));
}

}  // namespace flankfist
