/*
 * Runs the game's simulate command and judges it by exit code, console text and the JSON and CSV
 * it writes, then checks that a headless battle under the autopilot repeats itself. Runs that
 * should succeed go through Report, which parses the JSON and leaves the console text in a field
 * that the next call overwrites. Tests that expect a refusal call Flankfist themselves, because
 * Report demands exit code 0.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "tests/app/CliRunner.h"
#include "tests/support/CaseNames.h"

namespace {

using clitest::CliTest;
using clitest::RunResult;
namespace fs = std::filesystem;

const std::string SHIPPED_TABLES = FLANKFIST_SOURCE "/assets/Project/GameJson";

class Simulate : public CliTest {
protected:
    // `json` is a file name in the test's folder. The exit code is checked with EXPECT because
    // gtest's ASSERT cannot stand in a function that returns a value; after a failure parsing
    // still goes on, and throws if the file holds no JSON.
    nlohmann::json Report(const std::string& args, const std::string& json) {
        const RunResult r = Flankfist("simulate " + args + " --json " + File(json).string());
        EXPECT_EQ(r.code, 0) << r.err;
        lastOut = r.out;
        return nlohmann::json::parse(Read(File(json)));
    }
    std::string lastOut;
};

TEST_F(Simulate, TheSameSeedGivesTheSameReportWhateverTheNumberOfProcesses) {
    const nlohmann::json one = Report("--chapters 1 --runs 3 --seed 5 --jobs 1", "one.json");
    const std::string oneTable = lastOut;
    const nlohmann::json three =
        Report("--chapters 1 --runs 3 --seed 5 --jobs 3 --csv " + File("r.csv").string(), "three.json");
    // Whole reports are compared, so neither the number of jobs nor the CSV path may appear in
    // them.
    EXPECT_EQ(one, three);
    EXPECT_EQ(oneTable, lastOut);
    EXPECT_EQ(one["chapters"][0]["runs"], 3);
    ASSERT_EQ(one["runs"].size(), 3u) << "each run is in the report too";
    EXPECT_EQ(one["runs"][2]["run"], 2);
    EXPECT_FALSE(one["runs"][0]["stages"].empty());
    ASSERT_FALSE(one["chapters"][0]["stages"].empty()) << "the runs reached the battle";
    EXPECT_NE(oneTable.find("Chapter 1 ("), std::string::npos) << oneTable;
    // The leading newline ties the match to the start of a row, so one that begins "11,all,3,"
    // would not pass for chapter 1.
    EXPECT_NE(Read(File("r.csv")).find("\n1,all,3,"), std::string::npos);

    const nlohmann::json other = Report("--chapters 1 --runs 3 --seed 6 --jobs 3", "other.json");
    EXPECT_NE(one["chapters"][0]["meanClearSeconds"], other["chapters"][0]["meanClearSeconds"])
        << "another seed plays other reaction times";
}

// Every foe kind at a tenth of its health and attack.
void WeakenFoes(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) fs::copy_file(entry.path(), to / entry.path().filename());
    const fs::path basic = to / "FoeBasic.json";
    nlohmann::json rows = nlohmann::json::parse(clitest::ReadFile(basic));
    for (auto& row : rows) {
        // Integer division drops the remainder, and the floor of 1 keeps small values from
        // reaching zero: 57 becomes 5, while 7 / 10 is 0 and becomes 1.
        row["health"] = std::max(1, row["health"].get<int>() / 10);
        row["attack"] = std::max(1, row["attack"].get<int>() / 10);
    }
    // The temporary stream closes at the end of this statement, so the table is complete on disk
    // before a run reads it.
    std::ofstream(basic, std::ios::binary | std::ios::trunc) << rows.dump(1);
}

TEST_F(Simulate, WeakerFoesAreBeatenMoreOften) {
    WeakenFoes(SHIPPED_TABLES, File("weak"));
    const std::string runs = "--chapters 5 --runs 3 --seed 2 --profile casual";
    const nlohmann::json shipped = Report(runs, "shipped.json");
    const nlohmann::json weak = Report(runs + " --tables " + File("weak").string(), "weak.json");
    // Strictly more, so the shipped tables must leave the casual profile at least one of its three
    // runs not cleared.
    EXPECT_GT(weak["chapters"][0]["cleared"].get<int>(), shipped["chapters"][0]["cleared"].get<int>());
    // Damage is weighed per kill because a run that lasts longer can take more in all: 60 over 30
    // kills is 2 a foe, 40 over 8 is 5. Without kills in the weak runs the quotient is infinite or
    // NaN, and the check fails.
    EXPECT_LT(
        weak["chapters"][0]["meanDamageTaken"].get<double>() / weak["chapters"][0]["meanKills"].get<double>(),
        shipped["chapters"][0]["meanDamageTaken"].get<double>() / shipped["chapters"][0]["meanKills"].get<double>())
        << "less damage taken per foe felled";
    EXPECT_EQ(weak["tables"], File("weak").string());
}

TEST_F(Simulate, ARunThatCannotStartIsReportedAndFailsTheCommand) {
    // The options are accepted here and only the run fails, which gives code 1 where a bad option
    // gives 2. The summary goes to standard output, the table and row at fault to the error
    // stream.
    const RunResult r =
        Flankfist("simulate --runs 1 --tables " FLANKFIST_SOURCE "/tests/game/config/fixtures/malformed");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("reached no result"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("FoeBasic.json row 2"), std::string::npos) << r.err;
}

struct BadOption {
    const char* name;
    const char* args;
    const char* message;

    friend void PrintTo(const BadOption& c, std::ostream* os) { *os << c.name; }
};

class SimulateBadOption : public CliTest, public ::testing::WithParamInterface<BadOption> {};

TEST_P(SimulateBadOption, ExitsWithCodeTwoAndSaysWhy) {
    const RunResult r = Flankfist(std::string("simulate ") + GetParam().args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SimulateBadOption,
    ::testing::Values(BadOption{"ChapterZero", "--chapters 0", "--chapters: expected chapter numbers"},
                      BadOption{"BackwardsRange", "--chapters 3-1", "--chapters: expected chapter numbers"},
                      BadOption{"BadUpgrades", "--upgrades atk=x", "--upgrades: expected atk=N,hp=N"},
                      BadOption{"UnknownProfile", "--profile lazy", "--profile"},
                      BadOption{"NoRuns", "--runs 0", "--runs"},
                      BadOption{"MissingTables", "--tables /nonexistent/tables",
                                "/nonexistent/tables is not a folder"}),
    testsupport::NamedBy(&BadOption::name));

}  // namespace

namespace {

class AutopilotCli : public clitest::CliTest {};

TEST_F(AutopilotCli, AHeadlessChapterPlayedByTheAutopilotIsWonTheSameWayTwice) {
    std::string traces[2];
    for (std::string& trace : traces) {
        // A save left by the first run could change the second, so both start without one;
        // removing a file that is not there is no error.
        fs::remove(File("prefs.txt"));
        const clitest::RunResult r = Flankfist("--headless --chapter 1 --autopilot perfect --seed 3 --prefs " +
                                               File("prefs.txt").string() + " --trace " + File("t.jsonl").string());
        ASSERT_EQ(r.code, 0) << r.err;
        trace = Read(File("t.jsonl"));
    }
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_NE(traces[0].find("\"name\":\"GAME_SUCCESS\""), std::string::npos) << "the perfect player clears chapter 1";
    EXPECT_NE(traces[0].find("\"source\":\"Player0\""), std::string::npos) << "the hero struck";
}

TEST_F(AutopilotCli, AnUnknownProfileIsRefused) {
    const clitest::RunResult r = Flankfist("--headless --chapter 1 --autopilot lazy");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("--autopilot"), std::string::npos) << r.err;
}

}  // namespace
