#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "tests/app/CliRunner.h"

// The same seed and inputs give the same trace, saved progress and simulator report, byte for
// byte, as the runs recorded in tests/app/fixtures/golden (made by record.sh there). Speed-ups
// must keep them; a change meant to alter play re-records them and says so.
namespace {

using clitest::CliTest;
using clitest::RunResult;
namespace fs = std::filesystem;

const fs::path GOLDEN = fs::path(FLANKFIST_SOURCE) / "tests/app/fixtures/golden";

// "<file name> <lines> <64-bit FNV-1a, hex>", as digests.txt holds it for the long traces.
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
    std::istringstream lines(clitest::ReadFile(GOLDEN / "digests.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(name + " ")) return line;
    }
    return "(no digest recorded for " + name + ")";
}

class GoldenRun : public CliTest {
protected:
    void Run(const std::string& args) {
        const RunResult r = Flankfist(args);
        ASSERT_EQ(r.code, 0) << args << "\n" << r.err;
        lastOut = r.out;
    }
    void ExpectSameAsRecorded(const std::string& recorded, const std::string& now) {
        EXPECT_TRUE(now == clitest::ReadFile(GOLDEN / recorded))
            << recorded << " differs from the recorded run (diff it against " << (GOLDEN / recorded).string()
            << "; re-record only for a change of play)";
    }
    std::string lastOut;
};

TEST_F(GoldenRun, AHeadlessChapterWritesTheRecordedTraceAndSave) {
    Run("--headless --chapter 1 --prefs " + File("prefs.txt").string() + " --trace " + File("t.jsonl").string());
    ExpectSameAsRecorded("chapter1.jsonl", Read(File("t.jsonl")));
    ExpectSameAsRecorded("chapter1-prefs.txt", Read(File("prefs.txt")));

    Run("--headless --chapter 1 --autopilot casual --seed 4 --prefs " + File("ap.txt").string() + " --trace " +
        File("ap.jsonl").string());
    EXPECT_EQ(Digest("autopilot.jsonl", Read(File("ap.jsonl"))), RecordedDigest("autopilot.jsonl"));
}

TEST_F(GoldenRun, TheSimulatorWritesTheRecordedReportsAndTraces) {
    Run("simulate --chapters 1-2 --runs 4 --seed 7 --json " + File("r.json").string() + " --csv " +
        File("r.csv").string());
    ExpectSameAsRecorded("simulate.txt", lastOut);
    ExpectSameAsRecorded("simulate.json", Read(File("r.json")));
    ExpectSameAsRecorded("simulate.csv", Read(File("r.csv")));

    fs::create_directories(File("traces"));
    Run("simulate --chapters 1 --runs 2 --seed 3 --upgrades affordable --traces " + File("traces").string());
    for (const std::string name : {"chapter-1-run-0.jsonl", "chapter-1-run-1.jsonl"}) {
        EXPECT_EQ(Digest(name, Read(File("traces") / name)), RecordedDigest(name));
    }
}

}  // namespace
