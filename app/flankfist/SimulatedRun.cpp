/*
 * Plays one attempt at a chapter without a window and turns what was traced into a RunRecord. A
 * RunLedger is installed as the trace sink, so it hears the run while the engine's frames go by,
 * and components on one lasting object buy upgrades, start the chapter and fight. The sink is set
 * and the game's random numbers are seeded before the session is built; after the engine quits,
 * the sink is detached and flushed. Whatever goes wrong first ends up in `problem`, and a record
 * is returned even then.
 */
#include "app/flankfist/SimulatedRun.h"

#include <time.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "app/flankfist/GameSession.h"
#include "engine/script/Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SplitMix64.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "engine/trace/Trace.h"
#include "game/autopilot/Autopilot.h"
#include "game/config/GameJson.h"
#include "game/progress/GamePrefsHelper.h"
#include "app/drivers/ChapterAutoStart.h"
#include "game/base/GameRandom.h"
#include "game/sim/RunLedger.h"
#include "game/sim/UpgradeShopper.h"

namespace flankfist::app {
namespace {

// Remembers the first error the game logs, to explain a run that went nowhere.
class FirstError {
public:
    // The listener captures `this`, so the object must stay where it is until the destructor
    // removes the listener; that is why copying is deleted.
    FirstError()
        : _handle(engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
              // Later errors usually follow from the first, so a text already held is not
              // replaced.
              if (level == engine::log::Level::Error && _text.empty()) _text = text;
          })) {}
    ~FirstError() { engine::log::RemoveListener(_handle); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;
    const std::string& text() const { return _text; }

private:
    // Declared before _handle, so it is already constructed when the listener that writes to it is
    // registered.
    std::string _text;
    int _handle;
};

// One reading means little by itself; the caller subtracts two taken on the same thread.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Searches the foe table row by row. An id without a row and a row with an empty name both give a
// label made from the number, such as "foe 7".
std::string FoeName(int id) {
    for (const FoeBasicStruct& row : GameJson::FoeJson) {
        if (row.ID == id) return row.enemyName.empty() ? "foe " + std::to_string(id) : row.enemyName;
    }
    return "foe " + std::to_string(id);
}

}  // namespace

// The arithmetic is unsigned and wraps around at 64 bits, so large seeds are fine and the same
// three numbers give the same result in each process.
std::uint64_t RunSeed(std::uint64_t seed, int chapter, int run) {
    // Mixes the three so neighbouring runs draw unrelated numbers.
    return engine::SplitMix64::Mix(seed * 0x9E3779B97F4A7C15ULL +
                                   static_cast<std::uint64_t>(chapter) * 0xBF58476D1CE4E5B9ULL +
                                   static_cast<std::uint64_t>(run) * 0x94D049BB133111EBULL);
}

RunRecord PlaySimulatedRun(const RunSetup& setup) {
    RunRecord record;
    std::string problem;
    auto ledger = std::make_shared<RunLedger>();
    BoughtLevels levels;
    // Stays 0, like the bought levels, when the trace file or the session cannot be started.
    double played = 0;
    {
        // Built before the session, so errors logged while it starts are heard too.
        FirstError firstError;
        std::shared_ptr<engine::trace::ISink> sink = ledger;
        if (!setup.tracePath.empty()) {
            std::string error;
            if (auto file = engine::trace::FileSink::Open(setup.tracePath.string(), error)) {
                // The ledger stays in the chain beside the file, because the record is built from
                // it.
                sink = std::make_shared<engine::trace::TeeSink>(ledger, std::move(file));
            } else {
                problem = error;
            }
        }
        engine::trace::SetSink(sink);
        GameRandom::Seed(setup.seed);

        SessionOptions options;
        options.prefsInMemory = true;
        options.tablesDir = setup.tablesDir;
        options.assetsDir = setup.assetsDir;
        options.bundleDir = setup.bundleDir;
        options.dt = setup.dt;

        engine::ScriptPlayer script({}, engine::ScriptCommands::WithEngineCommands(), "");
        GameSession session(options, script);
        engine::Engine& engine = session.engine();
        // Tells a chapter that reported its end from a run that stopped for another reason, for
        // the message below.
        bool quit = false;
        if (!problem.empty()) {
            // The trace could not be opened: nothing is played.
        } else if (std::string bad = session.Start([&](const std::string& why) {
                       // May be called on a later frame, from inside the loop below; asking the
                       // engine to quit is what ends that loop.
                       problem = why;
                       engine.RequestQuit();
                   });
                   !bad.empty()) {
            problem = bad;
        } else {
            // A player who has unlocked the chapter fought.
            engine::prefs::Store().SetInt(GamePrefsHelper::KEY_UNLOCK_LEVEL_ID, setup.chapter);

            engine::GameObject& player = engine::GameObject::Create("SimulatedPlayer");
            engine.world().DontDestroyOnLoad(player);
            auto& shopper = player.AddComponent<UpgradeShopper>();
            shopper.plan = setup.upgrades;
            shopper.chapter = setup.chapter;
            auto& starter = player.AddComponent<ChapterAutoStart>();
            starter.chapter = setup.chapter;
            starter.secondsAfterResult = 0.0f;
            starter.onBattleOver = [&] {
                quit = true;
                engine.RequestQuit();
            };
            auto& autopilot = player.AddComponent<Autopilot>();
            autopilot.profile = setup.profile;
            autopilot.seed = setup.seed;

            // Rounded up so a partial frame still counts: 900 s at 1/60 s a frame allows 54000
            // frames.
            const auto maxFrames = static_cast<long long>(std::ceil(setup.maxSeconds / setup.dt));
            long long frames = 0;
            while (frames < maxFrames) {
                ++frames;
                if (!setup.onFrame) {
                    if (!engine.Frame()) break;
                    continue;
                }
                // Read before the frame runs, since that frame may itself start or finish the
                // battle.
                const bool inBattle = ledger->battleStarted() && !ledger->battleOver();
                const std::chrono::nanoseconds started = ThreadCpuTime();
                const bool running = engine.Frame();
                setup.onFrame(ThreadCpuTime() - started, inBattle);
                if (!running) break;
            }
            played = static_cast<double>(frames) * setup.dt;
            // Copied out now, because the shopper lives in the session's world, which is gone
            // after this block.
            levels = shopper.bought();
            if (problem.empty()) problem = starter.problem();
            // A battle still under way is closed with the game time it had reached, rounded so
            // that 12.34567891 becomes 12.345679. A run whose battle did not begin skips this.
            if (problem.empty() && ledger->battleStarted() && !ledger->battleOver()) {
                // Microseconds, as the trace's own times.
                ledger->TimeOut(std::round(engine.world().time().time * 1e6) / 1e6);
            }
            if (problem.empty() && !ledger->battleOver()) {
                problem = quit ? "the chapter never reached a result"
                               : "no result after " + std::to_string(setup.maxSeconds) + " s of game time";
                if (!firstError.text().empty()) problem += " (first error: " + firstError.text() + ")";
            }
        }
        // The order matters: what is traced while quitting still reaches the sink, which is then
        // detached and flushed. A failed flush is reported if nothing went wrong earlier.
        engine.Quit();
        engine::trace::SetSink(nullptr);
        if (std::string error; !sink->Flush(error) && problem.empty()) problem = error;
    }
    // Replaces the whole record, so the fields the ledger does not supply must be filled in
    // afterwards.
    record = ledger->Record(FoeName);
    record.chapter = setup.chapter;
    record.run = setup.run;
    record.seed = setup.seed;
    record.atkLevel = levels.atk;
    record.hpLevel = levels.hp;
    record.problem = problem;
    record.playedSeconds = played;
    return record;
}

}  // namespace flankfist::app
