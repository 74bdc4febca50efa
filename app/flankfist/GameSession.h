#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/flankfist/DesktopServices.h"
#include "engine/backend/headless/FixedClock.h"
#include "engine/core/WallClock.h"
#include "engine/native/desktop/DesktopNativeHost.h"
#include "engine/runtime/Engine.h"

namespace flankfist::app {

// What every front end (the window, the headless runner, the simulator) chooses about a game.
struct SessionOptions {
    std::string assetsDir;  // --assets: the source folder instead of the packed bundles
    std::string tablesDir;  // --tables: the fifteen tables from here
    std::string bundleDir;  // the packed bundles; empty: beside the executable
    std::string prefsPath;  // --prefs; empty: the user's data folder
    // Progress kept in memory only and never written (a simulated run); prefsPath is not used.
    bool prefsInMemory = false;
    double dt = 1.0 / 60.0;  // seconds of game logic per step
    // The sound card (falling back to silence with a warning when there is none); otherwise the
    // silent device, whose sources still play for exactly each clip's length.
    bool soundOut = false;
    // --without-sdk: no ads, no analytics and no native calls for them. The simulator and tests
    // run so; the game's own front ends turn the services on.
    bool withoutSdk = true;
    // The window: the ad pacing counts the system clock's seconds. Otherwise wall seconds follow
    // the game's steps from a fixed start, so every run sees the same seconds.
    bool systemWallClock = false;
    // --ads: service settings over those of the data folder's file (docs/SERVICES.md).
    std::string ads;
};

// One game: the fixed-step clock, the desktop native host, the audio device and the engine, fed by
// the front end's event source (a script, the window's devices). The logic always advances in
// steps of `dt`; a window paces the steps, a headless run takes them as fast as it can. Drawing is
// the front end's. Main thread only; one session at a time.
class GameSession {
public:
    GameSession(SessionOptions options, engine::IEventSource& events);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the preferences store, picks the asset sources, installs the audio device, registers
    // the game's components and scenes and loads the loading scene. Returns an empty string, or a
    // message for the user when an option points at something unusable or the saved progress
    // cannot be read (it is then left untouched). `onLoadProblem` hears a
    // loading failure on a later frame.
    std::string Start(std::function<void(const std::string& problem)> onLoadProblem);

    // One step of the game: the engine's frame, then the desktop services' (the house network
    // delivers the answers that fell due). False once the game has been asked to quit.
    bool Frame();

    engine::Engine& engine() { return _engine; }
    const SessionOptions& options() const { return _options; }

private:
    SessionOptions _options;
    engine::FixedClock _clock;
    // Unless systemWallClock: installed for the session's life.
    std::optional<engine::GameTimeWallClock> _wallClock;
    // The desktop stands in for the phone's side: vibration pulses are recorded, not felt.
    engine::native::DesktopNativeHost _host;
    // Made by Start unless withoutSdk; they outlive the engine, whose dispatcher they post to.
    std::unique_ptr<DesktopServices> _services;
    engine::Engine _engine;
};

// What PrepareForkedRuns kept.
struct PreparedRuns {
    std::size_t prefabs = 0;
    int tables = 0;
    std::size_t clips = 0;
};

// For the processes a simulation forks from this one: opens the packed bundles the game would
// read with `options` once and keeps them in memory, and parses every prefab (foe templates
// included) and every table and decodes every sound clip those sources hold, so each forked run
// takes them ready-made instead of reading, checking, parsing and decoding them again. Call it before any game starts in this process.
// What fails here is simply loaded (and reported) by each run as usual.
PreparedRuns PrepareForkedRuns(const SessionOptions& options);

}  // namespace flankfist::app
