#include "engine/runtime/Engine.h"

#include "engine/assets/AssetSystem.h"
#include "engine/dispatch/Dispatcher.h"
#include "engine/timer/TimerScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Engine::Engine(IFrameClock& clock, IEventSource& events)
    : _clock(clock),
      _events(events),
      _world(std::make_unique<World>()),
      _assets(std::make_unique<AssetSystem>()),
      _dispatcher(std::make_unique<Dispatcher>()),
      _timers(std::make_unique<TimerScheduler>()),
      _tweens(std::make_unique<TweenManager>()) {}

Engine::~Engine() {
    // Services go before the world so that no tween or timer outlives the objects it points at;
    // the world's teardown then runs every OnDestroy.
    _tweens.reset();
    _timers.reset();
    _dispatcher.reset();
    _assets.reset();
    _world.reset();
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
