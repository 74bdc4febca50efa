#include "tests/app/CliRunner.h"

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

namespace clitest {
namespace {

// Whole chapters and small simulator reports, compared byte for byte with copies recorded from
// the game: a change of layout, a refactoring or a speed-up must leave them alone. When a change
// is meant to alter what the game does, re-record them all after a debug build with
//   tests/app/golden/record.sh build/debug/flankfist
// and say why in the commit.
const fs::path GOLDEN = fs::path(FLANKFIST_SOURCE) / "tests/app/golden";

// "<file name> <lines> <64-bit FNV-1a, hex>", as simulate-traces.digests holds it.
std::string Digest(const std::string& name, const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    std::size_t lines = 0;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
        lines += c == '\n' ? 1 : 0;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return name + " " + std::to_string(lines) + " " + hex;
}

std::string RecordedDigest(const std::string& name) {
    std::istringstream lines(ReadFile(GOLDEN / "simulate-traces.digests"));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(name + " ")) return line;
    }
    return "(no digest recorded for " + name + ")";
}

class GoldenRun : public CliTest {
protected:
    void ExpectAsRecorded(const fs::path& written, const std::string& recorded) {
        EXPECT_TRUE(Read(written) == Read(GOLDEN / recorded))
            << written.filename().string() << " differs from tests/app/golden/" << recorded << "; compare with\n  diff "
            << written.string() << " " << (GOLDEN / recorded).string();
    }
};

TEST_F(GoldenRun, TheFirstChapterPlaysAsRecorded) {
    const RunResult r = Flankfist("--headless --chapter 1 --autopilot casual --seed 4 --prefs " +
                                  File("prefs.txt").string() + " --trace " + File("t.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_FALSE(Read(File("t.jsonl")).empty());
    ExpectAsRecorded(File("t.jsonl"), "chapter1-casual-seed4.jsonl");

    // Nobody pressing anything: the hero falls, and the save says so.
    const RunResult idle = Flankfist("--headless --chapter 1 --prefs " + File("idle-prefs.txt").string() +
                                     " --trace " + File("idle.jsonl").string());
    ASSERT_EQ(idle.code, 0) << idle.err;
    ExpectAsRecorded(File("idle.jsonl"), "chapter1-no-input.jsonl");
    ExpectAsRecorded(File("idle-prefs.txt"), "chapter1-no-input-prefs.txt");
    if (HasFailure()) KeepScratch();
}

TEST_F(GoldenRun, TheSimulatorReportsAsRecorded) {
    const RunResult r = Flankfist("simulate --chapters 1 --runs 4 --profile casual --seed 7 --json " +
                                  File("report.json").string() + " --csv " + File("report.csv").string());
    ASSERT_EQ(r.code, 0) << r.err;
    ExpectAsRecorded(File("report.json"), "simulate-chapter1-casual-seed7.json");
    ExpectAsRecorded(File("report.csv"), "simulate-chapter1-casual-seed7.csv");
    Write("table.txt", r.out);
    ExpectAsRecorded(File("table.txt"), "simulate-chapter1-casual-seed7.txt");

    // Runs that write their traces write them whole.
    fs::create_directories(File("traces"));
    const RunResult traced =
        Flankfist("simulate --chapters 1 --runs 2 --seed 3 --upgrades affordable --traces " + File("traces").string());
    ASSERT_EQ(traced.code, 0) << traced.err;
    for (const std::string name : {"chapter-1-run-0.jsonl", "chapter-1-run-1.jsonl"}) {
        EXPECT_EQ(Digest(name, Read(File("traces") / name)), RecordedDigest(name));
    }
    if (HasFailure()) KeepScratch();
}

}  // namespace
}  // namespace clitest
