/*
 * Drives the game frame by frame through a world and services it owns, with time and input coming
 * from a clock and an event source that must outlive it. Time advances first, so the later steps
 * of a frame share its deltas. A quit signal or RequestQuit sets a flag, and the running frame
 * finishes before the quit callbacks go out. Engines nest through _previous and must be destroyed
 * in reverse order.
 */
#include "engine/runtime/Engine.h"

#include <cassert>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/runtime/EngineComponents.h"
#include "engine/timer/TimerScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine::Engine exists");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

Engine::Engine(IFrameClock& clock, IEventSource& events)
    : _previous(g_current),
      _clock(clock),
      _events(events),
      _world(std::make_unique<World>()),
      _assets(std::make_unique<AssetSystem>()),
      _components(std::make_unique<ComponentRegistry>()),
      _prefabs(std::make_unique<PrefabLibrary>(*_assets, *_components)),
      _dispatcher(std::make_unique<Dispatcher>()),
      _timers(std::make_unique<TimerScheduler>()),
      _tweens(std::make_unique<TweenManager>()) {
    RegisterEngineComponents(*_components);
    g_current = this;
}

Engine::~Engine() {
    // Services go before the world so that no tween or timer outlives the objects it points at;
    // the world's teardown then runs every OnDestroy.
    _tweens.reset();
    _timers.reset();
    _dispatcher.reset();
    _prefabs.reset();
    _components.reset();
    _assets.reset();
    _world.reset();
    // Restored last, so Current() still names this engine while the world's OnDestroy calls run.
    g_current = _previous;
}

bool Engine::Frame() {
    if (_quitSent) {
        return false;
    }
    TimeState& time = _world->time();
    time.Advance(_clock.NextFrameDelta(time.targetFrameRate));

    _dispatcher->Drain();
    _assets->Pump();

    InputState& input = _world->input();
    input.BeginFrame();
    AppSignals signals;
    _events.Poll(input, signals);
    ApplySignals(signals);

    _world->RunStartsAndUpdates();
    // Ticked after the updates, so a timer scheduled in an Update already counts this frame's
    // delta, and a delay of 0 fires in the same frame.
    _timers->Tick(time.deltaTime, time.unscaledDeltaTime);
    _tweens->Tick(time.deltaTime, time.unscaledDeltaTime);
    _world->RunLateUpdates();
    _world->EndFrame();

    if (_quitRequested) {
        Quit();
        return false;
    }
    return true;
}

void Engine::Quit() {
    if (!_quitSent) {
        _quitRequested = true;
        // Set before the callbacks run, so a callback that calls Quit again does not send them
        // twice.
        _quitSent = true;
        _world->SendApplicationQuit();
    }
}

void Engine::ApplySignals(const AppSignals& signals) {
    if (signals.pauseChanged) {
        _world->SendApplicationPause(signals.paused);
    }
    if (signals.focusChanged) {
        _world->SendApplicationFocus(signals.focused);
    }
    if (signals.quit) {
        _quitRequested = true;
    }
}

}  // namespace engine
