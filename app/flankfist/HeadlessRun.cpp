/*
 * Plays a game without a window and turns the outcome into an exit code. Options are checked
 * first, then the trace is opened, the session started and frames run until the limit, a quit or a
 * failed screenshot. The checks after the loop report only while the code is still 0, so an
 * earlier failure is not followed by theirs. The session ends before the trace is detached and
 * flushed.
 */
#include "app/flankfist/HeadlessRun.h"

#include "app/flankfist/Screenshots.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/flankfist/GameSession.h"
#include "app/flankfist/LogToTrace.h"
#include "app/flankfist/RunDrivers.h"
#include "engine/script/Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/trace/Trace.h"
#include "app/drivers/ChapterAutoStart.h"
#include "app/drivers/ScriptShortcuts.h"
#include "game/config/NumberText.h"

namespace flankfist::app {
namespace {

// RunHeadless tests for "not within the range" rather than "outside it", so a NaN step, for which
// comparisons are false, is refused too.
constexpr double MIN_DT = 0.001;
constexpr double MAX_DT = 1.0;

// Returns the exit code, so a caller can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "flankfist: %s\n", message.c_str());
    return 2;
}

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    // Below a millisecond a frame moves the game too little for a battle to end in any time.
    if (!(options.session.dt >= MIN_DT && options.session.dt <= MAX_DT)) {
        return Fail("--dt must be between 0.001 and 1 second, got " + number_text::DefaultText(options.session.dt));
    }
    engine::ScriptCommands commands = engine::ScriptCommands::WithEngineCommands();
    AddScriptShortcuts(commands);

    std::vector<engine::ScriptLine> lines;
    if (!options.scriptPath.empty()) {
        engine::ScriptParseResult parsed = engine::LoadScript(options.scriptPath, commands);
        if (!parsed.error.empty()) {
            return Fail(parsed.error);
        }
        lines = std::move(parsed.lines);
    }
    // Made even without a script, with no lines, because it is the session's event source. It is
    // declared outside the session's block so that it outlives it. `commands` is moved from here
    // on.
    engine::ScriptPlayer script(std::move(lines), std::move(commands), options.scriptPath);
    if (options.chapter < 0) {
        return Fail("--chapter must be 1 or more, got " + std::to_string(options.chapter));
    }
    // A frame count of 0 or less means no limit, so something else has to end the loop below.
    if (options.frames <= 0 && !script.HasQuit() && options.chapter == 0) {
        return Fail("nothing would end this run: give --frames N, --chapter N or a script with a quit line");
    }

    std::vector<Screenshots::Shot> shots;
    // Planned before the session exists, so a bad request fails before a frame is played.
    if (std::string bad = Screenshots::Plan(options.screenshots, options.shotTimes, shots); !bad.empty()) {
        return Fail(bad);
    }
    Screenshots pictures(std::move(shots));

    std::shared_ptr<engine::trace::FileSink> sink;
    if (!options.tracePath.empty()) {
        std::string error;
        sink = engine::trace::FileSink::Open(options.tracePath, error);
        if (!sink) {
            return Fail(error);
        }
        // Installed before the session is made, so that events from its start can be traced too.
        engine::trace::SetSink(sink);
    }
    LogToTrace logToTrace;

    int code = 0;
    {
        // The inner block destroys the session while the sink is still installed, so events traced
        // during teardown still reach it.
        GameSession session(options.session, script);
        engine::Engine& engine = session.engine();
        engine::log::PlatformInfo("headless run: " + std::to_string(options.session.dt) + " s per frame");
        // Called on a later frame, so it cannot return from here: it sets `code` and asks for a
        // quit, which ends the loop.
        if (std::string bad = session.Start([&](const std::string& problem) {
                code = Fail(problem);
                engine.RequestQuit();
            });
            !bad.empty()) {
            return Fail(bad);
        }
        // May still be null after AddRunDrivers, hence the test after the loop.
        ChapterAutoStart* chapterStart = nullptr;
        if (std::string bad = AddRunDrivers(engine, options, [&engine] { engine.RequestQuit(); }, chapterStart);
            !bad.empty()) {
            return Fail(bad);
        }
        long long frame = 0;
        // With frames = 3 the body runs for frames 1, 2 and 3. The frame on which the game quits
        // is counted as well.
        while (options.frames <= 0 || frame < options.frames) {
            ++frame;
            const bool running = session.Frame();
            // Comes before the `running` test so that the last frame can still be pictured. After
            // a loading failure no more pictures are taken.
            if (std::string error; code == 0 && !pictures.AfterFrame(engine.world(), error)) {
                code = Fail(error);
                break;
            }
            if (!running) {
                break;
            }
        }
        // Has to come before Quit, while the world is still up.
        if (std::string error; code == 0 && !pictures.AtEnd(engine.world(), error)) {
            code = Fail(error);
        }
        if (code == 0 && chapterStart != nullptr && !chapterStart->problem().empty()) {
            code = Fail("--chapter " + std::to_string(options.chapter) + ": " + chapterStart->problem());
        }
        engine.Quit();
        engine::log::PlatformInfo("headless run ended after " + std::to_string(frame) + " frames");
        // Read after Quit, so a save that fails during shutdown would count too.
        if (const std::string& unsaved = engine::prefs::Store().LastSaveError(); !unsaved.empty() && code == 0) {
            code = Fail("the progress was not saved: " + unsaved);
        }
        if (!script.error().empty() && code == 0) {
            code = Fail(script.error());
        }
    }

    // The local pointer shares ownership, so the sink can still be flushed once detached. A failed
    // flush gives 2 even when the game itself ended well.
    engine::trace::SetSink(nullptr);
    if (sink) {
        std::string error;
        if (!sink->Flush(error)) {
            return Fail(error);
        }
    }
    return code;
}

}  // namespace flankfist::app
