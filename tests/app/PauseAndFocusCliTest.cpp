#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/CliRunner.h"

namespace {

using clitest::RunResult;

class PauseAndFocusCli : public clitest::CliTest {
protected:
    // Runs the game headless on `script` with a fresh save; the trace, one parsed line each.
    std::vector<nlohmann::json> Run(const std::string& name, const std::string& script) {
        Write(name + ".txt", script);
        std::filesystem::remove(File(name + ".prefs"));
        const RunResult r = Flankfist("--headless --script " + File(name + ".txt").string() + " --prefs " +
                                      File(name + ".prefs").string() + " --trace " + File(name + ".jsonl").string());
        EXPECT_EQ(r.code, 0) << r.err;
        std::vector<nlohmann::json> lines;
        std::istringstream in(Read(File(name + ".jsonl")));
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    static std::vector<std::string> Notifications(const std::vector<nlohmann::json>& trace) {
        std::vector<std::string> names;
        for (const auto& j : trace) {
            if (j["ev"] == "notify") names.push_back(j["name"]);
        }
        return names;
    }
};

// What the battle did from `since` on, with the clock moved back by `shift` seconds: the lines the
// pause itself adds (the presses, the pause and resume, the overlay) and the run's closing log left
// out.
std::vector<std::string> BattleAfter(const std::vector<nlohmann::json>& trace, double since, double shift) {
    std::vector<std::string> lines;
    for (nlohmann::json j : trace) {
        if (j["t"].get<double>() <= since || j["ev"] == "input" || j["ev"] == "log") continue;
        if (j["ev"] == "notify" && (j["name"] == "GAME_PAUSE" || j["name"] == "GAME_RESUME" ||
                                    j["name"] == "PAUSE_VIEW_INIT")) {
            continue;
        }
        std::ostringstream t;
        t.precision(4);
        t << std::fixed << j["t"].get<double>() - shift;
        j.erase("t");
        j.erase("f");
        lines.push_back(t.str() + " " + j.dump());
    }
    return lines;
}

// Escape at 8 s opens the pause overlay; Escape at 18 s starts the 3-2-1 count, and the battle
// resumes at 21 s. From then on it is the unpaused battle, 13 s later, line for line.
TEST_F(PauseAndFocusCli, APausedBattleFreezesAndResumesExactlyWhereItStood) {
    const auto paused = Run("paused", "4 key Return\n8 key Escape\n18 key Escape\n36 quit\n");
    const auto straight = Run("straight", "4 key Return\n23 quit\n");
    const auto after = BattleAfter(paused, 8.0, 13.0);
    ASSERT_GT(after.size(), 50u) << "the battle must go on for a while after the pause";
    EXPECT_EQ(after, BattleAfter(straight, 8.0, 0.0));
    for (const auto& j : paused) {
        const double t = j["t"];
        if (t > 8.05 && t < 21.0) {
            EXPECT_EQ(j["ev"], "input") << "nothing happens while paused: " << j.dump();
        }
    }
}

// The whole loop with a keyboard and a pad only: buy an upgrade and start from the main screen,
// lose the battle, go back to the main screen from the result.
TEST_F(PauseAndFocusCli, TheWholeLoopIsPlayedWithNavigationInputsOnly) {
    const auto trace = Run("loop",
                           "3 key Down\n3.2 key Down\n3.4 key Return\n3.6 key Up\n3.8 key Return\n"
                           "19 pad dpdown\n19.2 pad a\n21 quit\n");
    const auto names = Notifications(trace);
    std::string flow;
    for (const std::string& name : names) {
        if (name == "GAME_START" || name == "GAME_RESULT" || name == "GAME_MAIN_FROM_BATTLE" ||
            name == "MAIN_VIEW_INIT") {
            flow += name + " ";
        }
    }
    EXPECT_EQ(flow, "MAIN_VIEW_INIT GAME_START GAME_RESULT GAME_MAIN_FROM_BATTLE MAIN_VIEW_INIT ");
    const std::string prefs = Read(File("loop.prefs"));
    EXPECT_NE(prefs.find("i\tupgradeAckTimes\t1"), std::string::npos) << "the upgrade was bought:\n" << prefs;
}

// Leaving the window (the platform's application pause) and unplugging the pad only ever pause:
// coming back finds the overlay up, and nothing resumes until the player asks.
TEST_F(PauseAndFocusCli, LeavingTheWindowOrUnpluggingThePadOnlyPauses) {
    const auto trace = Run("away", "4 key Return\n8 pause-app\n8.5 resume-app\n10 pad-lost\n11 pad start\n15 quit\n");
    std::string seen;
    for (const std::string& name : Notifications(trace)) {
        if (name == "GAME_PAUSE" || name == "GAME_RESUME" || name == "PAUSE_VIEW_INIT") seen += name + " ";
    }
    EXPECT_EQ(seen, "GAME_RESUME GAME_PAUSE PAUSE_VIEW_INIT GAME_RESUME ") << "the first resume is the main screen's";
}

}  // namespace
