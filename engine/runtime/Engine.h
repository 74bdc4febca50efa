#pragma once

#include <memory>

#include "engine/core/Platform.h"
#include "engine/core/World.h"

namespace engine {

class AssetSystem;
class ComponentRegistry;
class Dispatcher;
class PrefabLibrary;
class TimerScheduler;
class TweenManager;

// The frame loop and the services it drives. One frame, in this order:
//   time advances; dispatcher queue; asset completions; input and application events;
//   Start/Update; timers and tweens; LateUpdate; deferred destruction and scene loads.
// (Drawing is the backend's, after the frame.) Main thread only.
class Engine {
public:
    Engine(IFrameClock& clock, IEventSource& events);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine made most recently and still alive; game code reaches the loop's services here.
    static Engine& Current();
    static bool HasCurrent();

    World& world() { return *_world; }
    AssetSystem& assets() { return *_assets; }
    // Component types prefabs may name; the engine's own are registered at construction, the
    // game adds its own before loading any prefab.
    ComponentRegistry& components() { return *_components; }
    PrefabLibrary& prefabs() { return *_prefabs; }
    Dispatcher& dispatcher() { return *_dispatcher; }
    TimerScheduler& timers() { return *_timers; }
    TweenManager& tweens() { return *_tweens; }

    // Runs one frame. Returns false once the application has been asked to quit; the quit
    // callbacks have then run.
    bool Frame();
    void RequestQuit() { _quitRequested = true; }
    // Ends the application outside a frame (a headless run that reached its last frame): the quit
    // callbacks run, once, as if the player had closed the game.
    void Quit();
    bool quitRequested() const { return _quitRequested; }

private:
    void ApplySignals(const AppSignals& signals);

    Engine* _previous = nullptr;
    IFrameClock& _clock;
    IEventSource& _events;
    std::unique_ptr<World> _world;
    std::unique_ptr<AssetSystem> _assets;
    std::unique_ptr<ComponentRegistry> _components;
    std::unique_ptr<PrefabLibrary> _prefabs;
    std::unique_ptr<Dispatcher> _dispatcher;
    std::unique_ptr<TimerScheduler> _timers;
    std::unique_ptr<TweenManager> _tweens;
    bool _quitRequested = false;
    bool _quitSent = false;
};

}  // namespace engine
