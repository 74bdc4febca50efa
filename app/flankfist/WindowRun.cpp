/*
 * Plays the game in a desktop window, with logic at a fixed 60 steps a second and drawing once
 * after each batch of steps. RunWindow checks the options and opens the output files, then starts
 * the session, the window, its devices and the run's drivers, and loops until the engine stops or
 * the frame limit is reached. `code` carries the first failure through the loop and the shutdown,
 * whose order keeps the world and the trace sink alive for as long as something uses them.
 */
#include "app/flankfist/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/flankfist/FramePacing.h"
#include "app/flankfist/GameDrawing.h"
#include "app/flankfist/GameSession.h"
#include "app/flankfist/InputRecorder.h"
#include "app/flankfist/LogToTrace.h"
#include "app/flankfist/RunDrivers.h"
#include "app/flankfist/Screenshots.h"
#include "app/flankfist/WindowEvents.h"
#include "engine/backend/sdl/SdlDevices.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/DisplayMode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/trace/Trace.h"
#include "app/drivers/ChapterAutoStart.h"
#include "app/drivers/ScriptShortcuts.h"

namespace flankfist::app {
namespace {

// The game's logic steps 60 times a second, in a window as headless.
constexpr double STEP_SECONDS = 1.0 / 60.0;
// A frame that took too long is caught up by at most this many steps; the rest of the delay is
// dropped, so a slow machine plays slower rather than spiralling.
constexpr int MAX_STEPS_PER_FRAME = 4;
// How long the loop sleeps at most between looks at the devices while the application is away.
constexpr int AWAY_WAIT_MS = 100;

// The window's own keys in the preferences store, apart from the game's (its mode is the settings').
constexpr const char* PREF_WIDTH = "flankfist.window.width";
constexpr const char* PREF_HEIGHT = "flankfist.window.height";

int Fail(const std::string& message) {
    std::fprintf(stderr, "flankfist: %s\n", message.c_str());
    return 2;
}

// The whole text must be a number from 1 to 16384: "540px" fails because parsing stops before the
// end. `out` may be changed even when the result is false.
bool ParseSide(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 1 && out <= 16384;
}

// "540x960" (or "540X960").
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because the
    // second part is "960x2".
    const std::size_t x = text.find_first_of("xX");
    return x != std::string::npos && ParseSide(std::string_view(text).substr(0, x), width) &&
           ParseSide(std::string_view(text).substr(x + 1), height);
}

engine::WindowSettings SettingsFromPrefs(const WindowOptions& options, int width, int height) {
    engine::prefs::PrefsStore& store = engine::prefs::Store();
    engine::WindowSettings settings;
    settings.fullscreen = options.fullscreen || engine::display::IsFullscreen();
    // A size from the command line wins over the stored one; 0 means that neither exists.
    settings.width = width > 0 ? width : store.GetInt(PREF_WIDTH, 0);
    settings.height = height > 0 ? height : store.GetInt(PREF_HEIGHT, 0);
    settings.draw = GameDrawing();
    return settings;
}

void RememberWindow(const engine::SdlWindow& window) {
    engine::prefs::PrefsStore& store = engine::prefs::Store();
    int width = 0;
    int height = 0;
    window.WindowedSize(width, height);
    // A size that is not positive is not stored, so the last good one stays.
    if (width > 0 && height > 0) {
        store.SetInt(PREF_WIDTH, width);
        store.SetInt(PREF_HEIGHT, height);
    }
    if (!store.Save()) engine::log::PlatformWarning("window: its size could not be saved");
}

// Presenting is left to the caller, which times the drawing apart from it. Without a main camera a
// default view is used.
void Render(engine::SdlWindow& window, const engine::World& world, engine::DrawListBuilder& builder,
            engine::DrawList& list) {
    builder.Build(world, list);
    const engine::Camera* camera = engine::Camera::Main(world);
    window.Draw(list, camera ? camera->view() : engine::CameraView{});
}

}  // namespace

bool HasDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return value != nullptr && value[0] != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

int RunWindow(const WindowOptions& options) {
    if (!HasDisplay()) {
        return Fail("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                    "run with --headless to play without a window (see README)");
    }
    // Both stay 0 without --window, which SettingsFromPrefs takes as a request for the stored
    // size.
    int width = 0;
    int height = 0;
    if (!options.size.empty() && !ParseWindowSize(options.size, width, height)) {
        return Fail("--window must be WIDTHxHEIGHT in pixels (for example 540x960), got \"" + options.size + "\"");
    }
    const HeadlessOptions& run = options.run;
    engine::ScriptCommands commands = engine::ScriptCommands::WithEngineCommands();
    // Added before the script is loaded, so that loading it, playing it and running device lines
    // share one set of commands.
    AddScriptShortcuts(commands);
    std::vector<engine::ScriptLine> lines;
    if (!run.scriptPath.empty()) {
        engine::ScriptParseResult parsed = engine::LoadScript(run.scriptPath, commands);
        if (!parsed.error.empty()) return Fail(parsed.error);
        lines = std::move(parsed.lines);
    }
    std::vector<Screenshots::Shot> shots;
    if (std::string bad = Screenshots::Plan(run.screenshots, run.shotTimes, shots); !bad.empty()) return Fail(bad);
    Screenshots pictures(std::move(shots));

    // Both files are opened before the window, so a path that cannot be written stops the run here.
    std::shared_ptr<engine::trace::ISink> sink;
    std::shared_ptr<InputRecorder> recorder;
    if (!options.recordPath.empty()) {
        std::string error;
        recorder = InputRecorder::Open(options.recordPath, error);
        if (!recorder) return Fail(error);
        sink = recorder;
    }
    if (!run.tracePath.empty()) {
        std::string error;
        std::shared_ptr<engine::trace::FileSink> file = engine::trace::FileSink::Open(run.tracePath, error);
        if (!file) return Fail(error);
        // With both files open the sink passes events to each; with neither it stays null, and the
        // flush at the end is skipped.
        sink = sink ? std::shared_ptr<engine::trace::ISink>(std::make_shared<engine::trace::TeeSink>(file, sink))
                    : std::shared_ptr<engine::trace::ISink>(file);
    }
    engine::trace::SetSink(sink);
    LogToTrace logToTrace;

    int code = 0;
    {
        // Takes its commands before the next line moves them away, so these two lines cannot be
        // swapped.
        engine::ScriptPlayer script(std::move(lines), commands, run.scriptPath);
        WindowEvents events(script, std::move(commands));
        SessionOptions session = run.session;
        session.dt = STEP_SECONDS;
        session.soundOut = true;
        session.systemWallClock = true;
        GameSession game(session, events);
        engine::Engine& engine = game.engine();
        if (std::string bad = game.Start([&](const std::string& problem) {
                // Runs on a later frame. The non-zero code keeps the checks after the loop from
                // reporting a second failure on top of this one.
                code = Fail(problem);
                engine.RequestQuit();
            });
            !bad.empty()) {
            engine::trace::SetSink(nullptr);
            return Fail(bad);
        }
        std::string error;
        // Opened after Start, because its settings are read from the preferences store.
        std::unique_ptr<engine::SdlWindow> window =
            engine::SdlWindow::Open(SettingsFromPrefs(options, width, height), error);
        if (!window) {
            engine::trace::SetSink(nullptr);
            return Fail(error);  // before the first step: nothing was saved
        }
        engine::SdlDevices devices(*window);
        // --fullscreen (or a refused switch) makes the mode the window is in the player's setting.
        if (window->fullscreen() != engine::display::IsFullscreen()) engine::display::SetFullscreen(window->fullscreen());
        events.Attach(devices);
        // Remains null unless the drivers set it, so it is tested before its problem is read after
        // the loop.
        ChapterAutoStart* chapterStart = nullptr;
        if (std::string bad = AddRunDrivers(engine, run, [&events] { events.Quit(); }, chapterStart); !bad.empty()) {
            engine::trace::SetSink(nullptr);
            return Fail(bad);
        }
        engine::log::PlatformInfo("window run: 60 steps a second");

        engine::DrawListBuilder builder;
        engine::DrawList list;  // built again each frame in the storage of the last
        FramePacing pacing;
        Uint64 lastDrawn = 0;
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        // Cut to whole ticks: a counter of 1000000000 ticks a second gives 16666666 ticks a step.
        const auto stepTicks = static_cast<Uint64>(static_cast<double>(ticksPerSecond) * STEP_SECONDS);
        // The moment the next step is owed; starting at the present makes the first step run at
        // once.
        Uint64 due = SDL_GetPerformanceCounter();
        long long steps = 0;
        bool running = true;
        while (running && (run.frames <= 0 || steps < run.frames)) {
            events.Pump();
            // A waiting line still lets a step run, so a "quit" ends the run even while the
            // application is away.
            if (events.appPaused() && !events.HasPending()) {
                // Away: no steps (the battle stands still), no drawing, until the window is back.
                SDL_WaitEventTimeout(nullptr, AWAY_WAIT_MS);
                // Moves the schedule along with the clock, so the time away is not caught up as a
                // burst of steps.
                due = SDL_GetPerformanceCounter();
                continue;
            }
            Uint64 now = SDL_GetPerformanceCounter();
            if (now < due) {
                // Whole milliseconds, rounded down so as not to ask for too long a sleep; the last
                // fraction is spent going round the loop, which also keeps reading the devices.
                const Uint64 waitMs = (due - now) * 1000 / ticksPerSecond;
                if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
                continue;
            }
            int taken = 0;
            // `now` stays fixed during the batch. When 40 ms behind, three steps run and `due`
            // ends 10 ms ahead; when 100 ms behind, four run and the remaining delay is dropped
            // below.
            while (running && taken < MAX_STEPS_PER_FRAME && now >= due) {
                running = game.Frame();
                ++taken;
                ++steps;
                due += stepTicks;
                // Skipped once loading has failed, since that step may have set the code.
                if (code == 0 && !pictures.AfterFrame(engine.world(), error)) {
                    code = Fail(error);
                    running = false;
                }
                // The outer loop tests the limit between drawings, so without this a catch-up
                // batch could run past it.
                if (run.frames > 0 && steps >= run.frames) break;
            }
            if (now >= due) due = now + stepTicks;  // too far behind: the rest is dropped
            // The first step is the normal one; the others were made to catch up.
            pacing.CaughtUp(taken - 1);
            if (running) {
                const Uint64 started = SDL_GetPerformanceCounter();
                Render(*window, engine.world(), builder, list);
                // The drawing's cost, not the wait for the display a vsynced present may add.
                pacing.Drew(static_cast<double>(SDL_GetPerformanceCounter() - started) * 1000.0 / ticksPerSecond);
                window->Present();
                const Uint64 drawn = SDL_GetPerformanceCounter();
                // The first picture has no earlier one to measure from.
                if (lastDrawn != 0) pacing.Drawn(static_cast<double>(drawn - lastDrawn) * 1000.0 / ticksPerSecond);
                lastDrawn = drawn;
            }
        }
        // Must come before the engine quits, as it still needs the world.
        if (code == 0 && !pictures.AtEnd(engine.world(), error)) code = Fail(error);
        if (code == 0 && chapterStart != nullptr && !chapterStart->problem().empty()) {
            code = Fail("--chapter " + std::to_string(run.chapter) + ": " + chapterStart->problem());
        }
        engine.Quit();
        engine::log::PlatformInfo("window run ended after " + std::to_string(steps) + " steps; " + pacing.Summary());
        // A script error is reported if nothing failed before it, so one run gives one message.
        if (!script.error().empty() && code == 0) code = Fail(script.error());
        RememberWindow(*window);
    }
    // Detached after the block, so whatever the session traces while it is torn down is still
    // written. `sink` keeps the files alive for the flush.
    engine::trace::SetSink(nullptr);
    if (sink) {
        std::string error;
        if (!sink->Flush(error)) return Fail(error);
    }
    return code;
}

}  // namespace flankfist::app
