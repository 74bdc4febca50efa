#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/CliRunner.h"

namespace {

using clitest::RunResult;

class PauseAndFocusCli : public clitest::CliTest {
protected:
    // Runs the game headless on `script` with a fresh save (or, given `prefs`, that one, kept from
    // run to run); the trace, one parsed line each. The key bindings sit beside every save, in the
    // test's folder.
    std::vector<nlohmann::json> Run(const std::string& name, const std::string& script, const std::string& prefs = {}) {
        Write(name + ".txt", script);
        if (prefs.empty()) std::filesystem::remove(File(name + ".prefs"));
        const std::string save = File(prefs.empty() ? name + ".prefs" : prefs).string();
        const RunResult r = Flankfist("--headless --script " + File(name + ".txt").string() + " --prefs " + save +
                                      " --trace " + File(name + ".jsonl").string());
        EXPECT_EQ(r.code, 0) << r.err;
        _lastErr = r.err;
        std::vector<nlohmann::json> lines;
        std::istringstream in(Read(File(name + ".jsonl")));
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::string _lastErr;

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

// The hero's strike at `t` seconds, as the trace shows it.
bool StrikesAt(const std::vector<nlohmann::json>& trace, double t) {
    return std::any_of(trace.begin(), trace.end(), [t](const nlohmann::json& j) {
        return j["ev"] == "state" && j["fsm"] == "Player0" && j["state"] == "PlayerAttack" &&
               std::abs(j["t"].get<double>() - t) < 1e-3;
    });
}

// Rebinding with the keyboard and the pad only, on the settings' controls page: a key that does
// another action, one of the other device, one that cannot be bound and emptying the last key are
// refused with a message; what is taken is saved beside the progress and holds after a restart.
TEST_F(PauseAndFocusCli, KeysAreReboundWithoutAMouseRefusedWhenTakenAndKeptForTheNextRun) {
    const std::string battle = "4 key Return\n8 key J\n9 quit\n";
    EXPECT_FALSE(StrikesAt(Run("before", battle, "game.prefs"), 8.0)) << "J does nothing by default";

    const auto trace = Run("rebind",
                           "4 key Escape\n"                                                    // the settings
                           "6 key Down\n6.2 key Down\n6.4 key Down\n6.6 key Down\n6.8 key Down\n7 key Return\n"  // Controls
                           "7.4 key Down\n7.6 key Down\n7.8 key Return\n8 key J\n"            // Left's second key
                           "8.2 key Down\n8.4 key Return\n8.6 key P\n"                       // Right's first
                           "8.8 key Return\n9 pad y\n"
                           "9.2 key Return\n9.4 key F13\n"
                           "9.6 key Return\n9.8 key Delete\n"                                  // Right keeps D only
                           "10 key Return\n10.2 key Delete\n"
                           "10.4 pad dpup\n10.5 pad dpup\n10.6 pad dpup\n10.7 pad dpup\n10.8 pad dpup\n"
                           "10.9 pad dpup\n11 pad dpup\n11.2 pad a\n11.4 pad y\n"            // the pad's Confirm
                           "11.6 key Backspace\n11.8 key Backspace\n12.5 quit\n",
                           "game.prefs");
    std::vector<std::string> said;
    for (const auto& j : trace) {
        const std::string text = j.value("said", "");
        if (j["ev"] == "controls" && text.rfind("Press a", 0) != 0 && text.rfind("Choose", 0) != 0) said.push_back(text);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"\"J\" now does Left", "\"P\" is already bound to Pause",
                                              "That was a gamepad button; this slot takes a key",
                                              "\"F13\" cannot be bound", "Slot emptied", "Right needs at least one key",
                                              "\"y\" now does Confirm"}));
    const std::string file = Read(File("bindings.txt"));
    for (const char* line : {"left key Left\nleft key J\n", "right key D\nright pad", "confirm pad a\nconfirm pad y\n",
                             "pause key Escape\npause key P\n"}) {
        EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
    }

    const auto after = Run("after", battle, "game.prefs");
    EXPECT_TRUE(StrikesAt(after, 8.0)) << "J strikes left after the restart";
}

// A bindings file that is no text is kept aside and the defaults play; a key by a name no keyboard
// has is left out with a warning naming it, and the rest of the file holds.
TEST_F(PauseAndFocusCli, ABadBindingsFileNeverStopsTheGame) {
    Write("bindings.txt", std::string("left key J\n\0\x01", 13));
    EXPECT_TRUE(StrikesAt(Run("damaged", "4 key Return\n8 key Left\n9 quit\n", "game.prefs"), 8.0));
    EXPECT_NE(_lastErr.find("are damaged (it holds control bytes); kept as "), std::string::npos) << _lastErr;
    EXPECT_FALSE(std::filesystem::exists(File("bindings.txt")));

    Write("bindings.txt", "left key Jay\nleft key K\n");
    const auto trace = Run("unknown", "4 key Return\n8 key K\n9 quit\n", "game.prefs");
    EXPECT_TRUE(StrikesAt(trace, 8.0));
    EXPECT_NE(_lastErr.find("bindings.txt:1: no key is called \"Jay\"; left out of Left"), std::string::npos) << _lastErr;
}

// The settings' Display button is the one window mode: pressed, it is kept at once under the
// settings' key (the run quits with the settings still open, so nothing else saves it).
TEST_F(PauseAndFocusCli, TheDisplayButtonKeepsTheWindowModeUnderTheSettingsKey) {
    Run("display", "4 key Escape\n6 key Down\n6.2 key Down\n6.4 key Down\n6.6 key Down\n6.8 key Return\n7.5 quit\n");
    const std::string prefs = Read(File("display.prefs"));
    EXPECT_NE(prefs.find("i\tSettings.Fullscreen\t1"), std::string::npos) << prefs;
}

}  // namespace
