#include "tests/app/CliRunner.h"

#include <string>

namespace clitest {
namespace {

// A whole chapter played by the autopilot, and a small simulator report, compared byte for byte
// with copies recorded from the game: a change of layout or a refactoring must leave both alone.
// When a change is meant to alter what the game does, regenerate the copies with the commands
// below (from the repository root, after a debug build) and say why in the commit:
//   rm -f /tmp/p.txt && build/debug/flankfist --headless --chapter 1 --autopilot casual --seed 4
//       --prefs /tmp/p.txt --trace tests/app/golden/chapter1-casual-seed4.jsonl
//   build/debug/flankfist simulate --chapters 1 --runs 4 --profile casual --seed 7
//       --json tests/app/golden/simulate-chapter1-casual-seed7.json
const fs::path GOLDEN = fs::path(FLANKFIST_SOURCE) / "tests/app/golden";

class GoldenRun : public CliTest {};

TEST_F(GoldenRun, TheFirstChapterPlaysAsRecorded) {
    const RunResult r = Flankfist("--headless --chapter 1 --autopilot casual --seed 4 --prefs " +
                                  File("prefs.txt").string() + " --trace " + File("t.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string trace = Read(File("t.jsonl"));
    ASSERT_FALSE(trace.empty());
    EXPECT_TRUE(trace == Read(GOLDEN / "chapter1-casual-seed4.jsonl"))
        << "the chapter-1 trace differs from tests/app/golden/chapter1-casual-seed4.jsonl; compare with\n  diff "
        << File("t.jsonl").string() << " " << (GOLDEN / "chapter1-casual-seed4.jsonl").string();
    if (HasFailure()) KeepScratch();
}

TEST_F(GoldenRun, TheSimulatorReportsAsRecorded) {
    const RunResult r = Flankfist("simulate --chapters 1 --runs 4 --profile casual --seed 7 --json " +
                                  File("report.json").string());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Read(File("report.json")) == Read(GOLDEN / "simulate-chapter1-casual-seed7.json"))
        << "the report differs from tests/app/golden/simulate-chapter1-casual-seed7.json; compare with\n  diff "
        << File("report.json").string() << " " << (GOLDEN / "simulate-chapter1-casual-seed7.json").string();
    if (HasFailure()) KeepScratch();
}

}  // namespace
}  // namespace clitest
