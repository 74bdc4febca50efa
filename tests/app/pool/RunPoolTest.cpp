/*
 * Plays real chapter-1 runs through PlayRuns to pin down two promises: a run's record and trace
 * don't depend on what its process played before, and a run whose process is killed costs only its
 * own result. Both tests take their setups from Runs, pass 1 as the second argument, and match
 * each returned record to its setup by position. Traces go into a temporary folder, so comparing
 * two of them means reading both files back.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/flankfist/RunPool.h"
#include "tests/engine/assets/AssetTestSupport.h"

namespace flankfist::app {
namespace {

// Chapter-1 runs, each with its trace; played through to the result unless `maxSeconds` cuts
// them short.
std::vector<RunSetup> Runs(const std::filesystem::path& traces, int count, double maxSeconds = 900.0) {
    std::vector<RunSetup> setups;
    for (int run = 0; run < count; ++run) {
        RunSetup setup;
        setup.chapter = 1;
        setup.run = run;
        // The seed is formed from the run's index and fixed numbers, so run 2 has the same seed in
        // whichever list it stands.
        setup.seed = RunSeed(11, 1, run);
        setup.bundleDir = FLANKFIST_BUNDLE_DIR;
        setup.maxSeconds = maxSeconds;
        setup.tracePath = traces / ("run-" + std::to_string(run) + ".jsonl");
        setups.push_back(setup);
    }
    return setups;
}

std::string Text(const std::filesystem::path& path) {
    // Binary mode keeps the bytes untranslated, so two traces compare exactly as written.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RunPool, ARunPlaysTheSameAfterOtherRunsInItsProcessAsInAFreshOne) {
    engine::test::TempFolder dir;
    std::filesystem::create_directories(dir.Path() / "after");
    std::filesystem::create_directories(dir.Path() / "alone");
    // Runs that play differently go first: a won chapter and a lost one leave a game behind that
    // differs from a fresh one in many ways (foes counted, pulses felt, progress, managers).
    std::vector<RunSetup> inTurn = Runs(dir.Path() / "after", 3);
    inTurn[0].profile = AutopilotProfile::Perfect();
    inTurn[0].upgrades.atk = 3;
    inTurn[0].upgrades.hp = 3;
    inTurn[1].profile = AutopilotProfile::Mash();
    const std::vector<RunRecord> played = PlayRuns(inTurn, 1, nullptr);

    std::vector<RunSetup> alone{inTurn.back()};
    // The copied setup keeps seed and profile; only the trace path changes, or the second playing
    // would overwrite the file it is compared with.
    alone[0].tracePath = dir.Path() / "alone" / "run-2.jsonl";
    const std::vector<RunRecord> fresh = PlayRuns(alone, 1, nullptr);

    ASSERT_EQ(played.size(), 3u);
    ASSERT_EQ(fresh.size(), 1u);
    // With no run's process dying, the one process played all three.
    for (const RunRecord& record : played) EXPECT_TRUE(record.problem.empty()) << record.problem;
    // Shows that the two earlier runs really differed, without which the next comparison would
    // prove little.
    EXPECT_NE(nlohmann::json(played[0]), nlohmann::json(played[1]));
    EXPECT_EQ(nlohmann::json(played[2]), nlohmann::json(fresh[0]));
    EXPECT_TRUE(fresh[0].problem.empty()) << fresh[0].problem;
    const std::string trace = Text(alone[0].tracePath);
    EXPECT_EQ(Text(inTurn[2].tracePath), trace) << "the third run played in one process after two others";
}

TEST(RunPool, ARunWhoseProcessDiesFailsAloneAndTheOthersArePlayed) {
    engine::test::TempFolder dir;
    std::vector<RunSetup> setups = Runs(dir.Path(), 4, 12.0);
    setups[1].onFrame = [](std::chrono::nanoseconds, bool inBattle) {
        // SIGKILL can't be caught, so the process ends in mid-battle without any cleanup or a
        // record of its own.
        if (inBattle) ::kill(::getpid(), SIGKILL);
    };
    int lastFinished = 0;
    const std::vector<RunRecord> records = PlayRuns(setups, 1, [&](int finished, int total) {
        EXPECT_EQ(total, 4);
        // The count must rise by one at each call, from 1 to 4, and the killed run counts as
        // finished too.
        EXPECT_EQ(finished, lastFinished + 1);
        lastFinished = finished;
    });

    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(lastFinished, 4);
    for (int run = 0; run < 4; ++run) {
        const RunRecord& record = records[static_cast<std::size_t>(run)];
        EXPECT_EQ(record.run, run);
        if (run == 1) {
            EXPECT_NE(record.problem.find("died of signal"), std::string::npos) << record.problem;
        } else {
            EXPECT_GT(record.playedSeconds, 0.0) << "run " << run << ": " << record.problem;
        }
    }
}

}  // namespace
}  // namespace flankfist::app
