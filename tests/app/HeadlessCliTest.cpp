#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "tests/app/CliRunner.h"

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
    Write("s.txt", "4 key Return\n8 key Escape\n9 pad start\n10 pad-lost\n10.5 pad-lost\n11 key P\n12 quit\n");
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

struct BadInput {
    const char* name;
    const char* script;     // written to s.txt when not null
    const char* extraArgs;  // appended to the command line
    const char* message;    // expected in stderr ("@" stands for the temp folder)
};

class HeadlessCliBadInput : public HeadlessCli, public ::testing::WithParamInterface<BadInput> {};

TEST_P(HeadlessCliBadInput, ExitsWithCodeTwoAndNamesTheProblem) {
    const BadInput& p = GetParam();
    std::string args = "--headless --prefs " + File("prefs.txt").string();
    if (std::string(p.extraArgs).find("--trace") == std::string::npos) {
        args += " --trace " + File("t.jsonl").string();
    }
    if (p.script) {
        Write("s.txt", p.script);
        args += " --script " + File("s.txt").string();
    }
    args += std::string(" ") + p.extraArgs;
    const RunResult r = Flankfist(args);
    EXPECT_EQ(r.code, 2);
    std::string message = p.message;
    if (auto at = message.find('@'); at != std::string::npos) {
        message.replace(at, 1, File("").string());
    }
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    if (p.script) {
        EXPECT_FALSE(fs::exists(File("t.jsonl"))) << "a refused run leaves no trace behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeadlessCliBadInput,
    ::testing::Values(
        BadInput{"Unparsable", "0 left\nlater right\n", "", "@s.txt:2: expected a time in seconds"},
        BadInput{"UnknownCommand", "0 left\n1 dance\n", "", "@s.txt:2: unknown command \"dance\""},
        BadInput{"NothingEndsTheRun", "0 left\n", "", "nothing would end this run"},
        BadInput{"MissingScript", nullptr, "--script /nonexistent/s.txt", "/nonexistent/s.txt: cannot read"},
        BadInput{"UnwritableTrace", nullptr, "--frames 10 --trace /nonexistent/dir/t.jsonl",
                 "cannot write trace file /nonexistent/dir/t.jsonl"},
        BadInput{"BadStep", nullptr, "--frames 10 --dt 0", "--dt must be between 0 and 1"},
        BadInput{"MalformedTable", nullptr, "--frames 60 --tables " FLANKFIST_SOURCE "/tests/game/config/fixtures/malformed",
                 "FoeBasic.json row 2 (ID 2), field \"defense\": expected an integer, found 1.5"},
        BadInput{"MissingTablesFolder", nullptr, "--frames 60 --tables /nonexistent/tables",
                 "--tables /nonexistent/tables: not a folder"},
        // A fresh save opens chapter 1 only; the run stops at the locked entry instead of hanging.
        BadInput{"LockedChapter", nullptr, "--chapter 2", "--chapter 2: chapter 2 is locked"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
