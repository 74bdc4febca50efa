#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/CliRunner.h"
#include "tests/support/CaseNames.h"

namespace {

namespace fs = std::filesystem;
using clitest::RunResult;

class HeadlessCli : public clitest::CliTest {};

TEST_F(HeadlessCli, FixedFrameRunWritesAWellFormedTrace) {
    const RunResult r = Flankfist("--headless --frames 600 --prefs " + File("prefs.txt").string() + " --trace " +
                                  File("t.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(File("t.jsonl"));
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        const auto j = nlohmann::ordered_json::parse(line);
        ASSERT_TRUE(j.is_object());
        auto it = j.begin();
        ASSERT_EQ(it.key(), "t");
        ASSERT_EQ((++it).key(), "f");
        ASSERT_EQ((++it).key(), "ev");
    }
    EXPECT_GT(lines, 0);
}

TEST_F(HeadlessCli, ProgressIsSavedOnQuitAndAnUnreadableSaveIsKept) {
    Write("prefs.txt", "not a save\n");
    const RunResult r = Flankfist("--headless --frames 240 --prefs " + File("prefs.txt").string() + " --trace " +
                                  File("t.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.err;
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(File(""))) {
        if (entry.path().filename().string().starts_with("prefs.txt.corrupt-")) {
            kept = Read(entry.path()) == "not a save\n";
        }
    }
    EXPECT_TRUE(kept) << "the unreadable save is moved aside, not overwritten";
    EXPECT_NE(Read(File("prefs.txt")).find("GameGold"), std::string::npos) << "a fresh save is written on quit";
    EXPECT_NE(Read(File("t.jsonl")).find(R"("ev":"save")"), std::string::npos);
}

TEST_F(HeadlessCli, ScriptedRunIsByteIdenticalAndStopsAtQuit) {
    Write("s.txt", "# two blows and out\n0.1 left\n0.35 right\n0.5 pause-app\n0.6 resume-app\n1 quit\n");
    for (const char* name : {"a.jsonl", "b.jsonl"}) {
        const RunResult r = Flankfist("--headless --script " + File("s.txt").string() + " --prefs " +
                                      File("prefs.txt").string() + " --trace " + File(name).string());
        ASSERT_EQ(r.code, 0) << r.err;
    }
    const std::string a = Read(File("a.jsonl"));
    EXPECT_EQ(a, Read(File("b.jsonl")));
    EXPECT_NE(a.find(R"("ev":"input","cmd":"left")"), std::string::npos);
    EXPECT_NE(a.find(R"("ev":"input","cmd":"quit")"), std::string::npos);
    // The run ends in the frame that meets the quit line: frame 60 at 1/60 s.
    EXPECT_NE(a.find(R"({"t":1.0,"f":60,"ev":"input","cmd":"quit")"), std::string::npos);
}

// The device commands a window run records: Return starts from the main screen, the pause action
// pauses and resumes the battle, an unplugged pad only pauses it.
TEST_F(HeadlessCli, DeviceButtonsStartPauseAndResumeABattle) {
    // Resuming counts 3-2-1 first: the pad's start at 9 resumes at 12, the P at 14 at 17.
    Write("s.txt", "4 key Return\n8 key Escape\n9 pad start\n13 pad-lost\n13.5 pad-lost\n14 key P\n17.5 quit\n");
    const RunResult r = Flankfist("--headless --script " + File("s.txt").string() + " --prefs " +
                                  File("prefs.txt").string() + " --trace " + File("t.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(File("t.jsonl"));
    std::string seen;
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == "input") seen += "@" + j["cmd"].get<std::string>() + " ";
        if (j["ev"] == "notify" && j["t"].get<double>() > 3.5) {
            const std::string name = j["name"];
            if (name == "GAME_START" || name == "GAME_PAUSE" || name == "GAME_RESUME") seen += name + " ";
        }
    }
    EXPECT_EQ(seen,
              "@key GAME_START @key GAME_PAUSE @pad GAME_RESUME @pad-lost GAME_PAUSE @pad-lost @key GAME_RESUME @quit ");
}

TEST_F(HeadlessCli, AChapterIsFoughtToItsResultTheSameWayTwice) {
    Write("s.txt", "2 right\n2.5 right\n3 left\n3.5 left\n");
    for (const char* name : {"a.jsonl", "b.jsonl"}) {
        std::filesystem::remove(File("prefs.txt"));
        const RunResult r = Flankfist("--headless --chapter 1 --script " + File("s.txt").string() + " --prefs " +
                                      File("prefs.txt").string() + " --trace " + File(name).string());
        ASSERT_EQ(r.code, 0) << r.err;
    }
    const std::string a = Read(File("a.jsonl"));
    EXPECT_EQ(a, Read(File("b.jsonl")));
    EXPECT_NE(a.find(R"("ev":"notify","name":"GAME_START")"), std::string::npos);
    EXPECT_NE(a.find(R"("ev":"spawn")"), std::string::npos);
    EXPECT_NE(a.find(R"("ev":"notify","name":"GAME_RESULT")"), std::string::npos) << "the run ends after the result";
}

// Regression: headless screenshots drew every picture (backdrops, icons) as a flat colour, for
// want of a source to read the pictures from.
TEST_F(HeadlessCli, ScreenshotsOfABattleShowTheGamesPictures) {
    const RunResult r = Flankfist("--headless --chapter 1 --frames 300 --prefs " + File("prefs.txt").string() +
                                  " --screenshot " + File("battle.png").string() + " --shot-at 4");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_GT(fs::file_size(File("battle.png")), 0u);
    EXPECT_EQ(r.err.find("drawn as a flat colour"), std::string::npos) << r.err;
}

// A save the bad-input runs must leave exactly as it was.
constexpr const char* KEPT_SAVE = "flankfist-prefs\t1\ni\tGameUnLockLevelID\t2\nend\t1\n";

// A copy of one shipped table, changed by `edit`, in DIR/tables (for --tables @tables).
void WriteChangedTable(const fs::path& dir, const std::string& table, void (*edit)(nlohmann::json&)) {
    nlohmann::json rows = nlohmann::json::parse(clitest::ReadFile(fs::path(FLANKFIST_SOURCE) / "assets/Project/GameJson" /
                                                                  (table + ".json")));
    edit(rows);
    fs::create_directories(dir / "tables");
    std::ofstream(dir / "tables" / (table + ".json")) << rows.dump(1);
}

// Regression: winning with a saved GameUnLockLevelID of 2147483647 overflowed a signed int, and a
// release build saved -2147483648. Saved numbers are clamped when read, and counters saturate.
TEST_F(HeadlessCli, SavedNumbersBeyondWhatTheGameHoldsAreClampedAndSaturate) {
    Write("prefs.txt",
          "flankfist-prefs\t1\ni\tGameUnLockLevelID\t2147483647\ni\tGameCurLevelId0\t2147483647\n"
          "i\tupgradeHpTimes\t-5\ns\tGameGold\t1e300\nend\t4\n");
    const RunResult r = Flankfist("--headless --chapter 1 --autopilot perfect --prefs " + File("prefs.txt").string(),
                                  "timeout -s KILL 120 ");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("saved \"GameUnLockLevelID\" is 2147483647, outside 1 to 1000; using 1000"), std::string::npos)
        << r.err;
    const std::string saved = Read(File("prefs.txt"));
    EXPECT_NE(saved.find("i\tGameUnLockLevelID\t1000\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("i\tGameCurLevelId0\t999\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("i\tupgradeHpTimes\t0\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("s\tGameGold\t1e+12\n"), std::string::npos) << saved;
}

struct BadInput {
    const char* name;
    const char* script;     // written to s.txt when not null
    const char* extraArgs;  // appended to the command line ("@" stands for the temp folder)
    const char* message;    // expected in stderr ("@" stands for the temp folder)
    void (*prepare)(const fs::path& dir) = nullptr;  // makes what the arguments point at
    bool asAnotherUser = false;  // run as "nobody" when the test runs as root, whom permissions do not stop
    bool reachesTheGame = false;  // refused on the main screen: the game has loaded and saves on quit

    friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }
};

class HeadlessCliBadInput : public HeadlessCli, public ::testing::WithParamInterface<BadInput> {
protected:
    std::string At(std::string text) const {
        for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
            text.replace(at, 1, File("").string());
        }
        return text;
    }
};

// Each bad input stops the run at once with exit code 2 and a message naming the problem, before
// anything is played or saved: the save it was given is left byte for byte. (A hang shows as the
// time-out's kill, which is not exit code 2.)
TEST_P(HeadlessCliBadInput, ExitsWithCodeTwoAndNamesTheProblem) {
    const BadInput& p = GetParam();
    Write("prefs.txt", KEPT_SAVE);
    if (p.prepare) p.prepare(File(""));
    const std::string extra = At(p.extraArgs);
    std::string args = "--headless";
    if (extra.find("--prefs") == std::string::npos) args += " --prefs " + File("prefs.txt").string();
    if (extra.find("--trace") == std::string::npos) args += " --trace " + File("t.jsonl").string();
    if (p.script) {
        Write("s.txt", p.script);
        args += " --script " + File("s.txt").string();
    }
    args += " " + extra;
    std::string prefix = "timeout -s KILL 60 ";
    if (p.asAnotherUser && ::geteuid() == 0) prefix += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    const RunResult r = Flankfist(args, prefix);
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(At(p.message)), std::string::npos) << r.err;
    if (p.script) {
        EXPECT_FALSE(fs::exists(File("t.jsonl"))) << "a refused run leaves no trace behind";
    }
    fs::permissions(File("prefs.txt"), fs::perms::owner_read | fs::perms::owner_write);
    if (p.reachesTheGame) {
        EXPECT_NE(Read(File("prefs.txt")).find("i\tGameUnLockLevelID\t2\n"), std::string::npos) << "the progress is kept";
    } else {
        EXPECT_EQ(Read(File("prefs.txt")), KEPT_SAVE) << "the save is left as it was";
    }
    for (const auto& entry : fs::directory_iterator(File(""))) {
        EXPECT_EQ(entry.path().filename().string().find("prefs.txt."), std::string::npos)
            << "nothing is moved aside or left beside the save: " << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessCliBadInput,
    ::testing::Values(
        BadInput{"Unparsable", "0 left\nlater right\n", "", "@s.txt:2: expected a time in seconds"},
        BadInput{"UnknownCommand", "0 left\n1 dance\n", "", "@s.txt:2: unknown command \"dance\""},
        BadInput{"NothingEndsTheRun", "0 left\n", "", "nothing would end this run"},
        BadInput{"MissingScript", nullptr, "--script /nonexistent/s.txt", "cannot read /nonexistent/s.txt: no such file"},
        // Regression: read without bound until std::bad_alloc.
        BadInput{"ScriptIsADevice", nullptr, "--script /dev/zero", "cannot read /dev/zero: not a regular file"},
        // Regression: taken as an empty script with no message.
        BadInput{"ScriptIsAFolder", nullptr, "--script @", "not a regular file (the script)"},
        BadInput{"ScriptTooLarge", nullptr, "--script @big.txt", "cannot read @big.txt: larger than 16777216 bytes",
                 [](const fs::path& dir) { fs::resize_file((std::ofstream(dir / "big.txt"), dir / "big.txt"), 17u << 20); }},
        BadInput{"UnwritableTrace", nullptr, "--frames 10 --trace /nonexistent/dir/t.jsonl",
                 "cannot write trace file /nonexistent/dir/t.jsonl: No such file or directory"},
        // Regression: played the whole chapter, then "cannot write trace file /dev/full: Success".
        BadInput{"TraceOnAFullDevice", nullptr, "--chapter 1 --autopilot perfect --trace /dev/full",
                 "cannot write trace file /dev/full: No space left on device"},
        BadInput{"BadStep", nullptr, "--frames 10 --dt 0", "--dt must be between 0.001 and 1"},
        // Regression: accepted, and the run never ended.
        BadInput{"TinyStep", nullptr, "--chapter 1 --dt 1e-300", "--dt must be between 0.001 and 1 second, got 1E-300"},
        // Regression: accepted silently and run as -1.
        BadInput{"SeedTooLong", nullptr, "--frames 10 --seed 99999999999999999999999",
                 "expected a whole number from 0 to 18446744073709551615"},
        BadInput{"MalformedTable", nullptr, "--frames 60 --tables " FLANKFIST_SOURCE "/tests/game/config/fixtures/malformed",
                 "FoeBasic.json row 2 (ID 2), field \"defense\": expected an integer, found 1.5"},
        BadInput{"MissingTablesFolder", nullptr, "--frames 60 --tables /nonexistent/tables",
                 "--tables /nonexistent/tables: not a folder"},
        // Regression: passed the checker, and the chapter never ended.
        BadInput{"FoeThatNeverWalks", nullptr, "--chapter 1 --autopilot perfect --tables @tables",
                 "FoeMove.json row 1 (ID 1), field \"speed\": must be positive",
                 [](const fs::path& dir) { WriteChangedTable(dir, "FoeMove", [](nlohmann::json& t) { t[0]["speed"] = 0; }); }},
        // Regression: loaded with a warning ("using a row of zeros"), and the battle never ended.
        BadInput{"EmptyHeroTable", nullptr, "--chapter 1 --tables @tables", "Hero.json: the table has no rows",
                 [](const fs::path& dir) { WriteChangedTable(dir, "Hero", [](nlohmann::json& t) { t = nlohmann::json::array(); }); }},
        BadInput{"EmptyFoeMoveTable", nullptr, "--chapter 1 --tables @tables", "FoeMove.json: the table has no rows",
                 [](const fs::path& dir) { WriteChangedTable(dir, "FoeMove", [](nlohmann::json& t) { t = nlohmann::json::array(); }); }},
        // Regression: passed the checker, and the game then stopped at the battle.
        BadInput{"BackdropTheGameHasNot", nullptr, "--chapter 1 --tables @tables",
                 "Chapter.json row 1 (ID 1), field \"BgID\": the game has backdrops 1 to 5, not 9",
                 [](const fs::path& dir) { WriteChangedTable(dir, "Chapter", [](nlohmann::json& t) { t[0]["BgID"] = 9; }); }},
        // Regression: a save that failed still ended the run with exit 0.
        BadInput{"SaveUnderAFile", nullptr, "--frames 240 --prefs @blocker/prefs.txt",
                 "the progress was not saved: saving preferences failed: cannot create the folder @blocker",
                 [](const fs::path& dir) { std::ofstream(dir / "blocker") << "x"; }},
        // Regression: moved aside as corrupt, and play started from defaults.
        BadInput{"SaveTheGameMayNotRead", nullptr, "--frames 30 --trace /dev/null",
                 "cannot read the saved progress @prefs.txt: Permission denied; nothing was changed",
                 [](const fs::path& dir) {
                     fs::permissions(dir, fs::perms::all);
                     fs::permissions(dir / "prefs.txt", fs::perms::none);
                 },
                 true},
        // The save opens chapters 1 and 2; the run stops at the locked entry instead of hanging.
        BadInput{"LockedChapter", nullptr, "--chapter 3", "--chapter 3: chapter 3 is locked", nullptr, false, true}),
    testsupport::NamedBy(&BadInput::name));

}  // namespace
