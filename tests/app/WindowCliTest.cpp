/*
 * Starts the game as a window run on a machine that need not have a screen, and checks the
 * missing-display message, the frame pacing summary and the refusal of bad options. The fixture
 * clears the display variables from the test's own environment, which the game inherits, and puts
 * them back afterwards. Tests that must get past the display check then choose SDL's offscreen
 * driver themselves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "tests/app/CliRunner.h"
#include "tests/support/CaseNames.h"

namespace {

using clitest::RunResult;

// The window run's bad input: each stops with exit code 2 and a message, before any window opens.
class WindowCli : public clitest::CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
            // The value is copied into a string before unsetenv, which may invalidate the pointer
            // from getenv. A variable that was not set is not stored, so it stays unset after the
            // test.
            if (const char* value = std::getenv(name)) _saved.emplace_back(name, value);
            ::unsetenv(name);
        }
    }
    // A test may have set SDL_VIDEODRIVER when there was no earlier value; the loop alone would
    // then leave "offscreen" behind for later tests, so it is unset first.
    void TearDown() override {
        ::unsetenv("SDL_VIDEODRIVER");
        for (const auto& [name, value] : _saved) ::setenv(name.c_str(), value.c_str(), 1);
        CliTest::TearDown();
    }

private:
    std::vector<std::pair<std::string, std::string>> _saved;
};

TEST_F(WindowCli, WithoutADisplayItSaysSoAndPointsAtHeadless) {
    const RunResult r = Flankfist("--prefs " + File("prefs.txt").string());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(File("prefs.txt"))) << "the save is untouched";
}

// Every step is either drawn or caught up, so the summary's counts add up to the steps run.
TEST_F(WindowCli, AnEndedRunReportsItsFramePacing) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The run opens a real renderer, so it gets the environment of every test that does.
    const RunResult r = Flankfist("--frames 40 --prefs " + File("prefs.txt").string(),
                                  "SDL_AUDIODRIVER=dummy " FLANKFIST_WINDOW_RUN_ENV " ");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::regex summary(
        R"(window run ended after 40 steps; (\d+) frame intervals, median (\d+) ms, p99 (\d+) ms, (\d+) steps caught up; )"
        R"(drawing median ([\d.]+) ms, p99 ([\d.]+) ms)");
    // The matches point into r.err, so `r` has to outlive them.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.err, m, summary)) << r.err;
    const int intervals = std::stoi(m[1]);
    const int caughtUp = std::stoi(m[4]);
    // Frames drawn are one more than the intervals between them: with 3 steps caught up, 37 are
    // drawn with 36 intervals, and 36 + 1 + 3 = 40.
    EXPECT_EQ(intervals + 1 + caughtUp, 40) << m[0];
    EXPECT_LE(std::stoi(m[2]), std::stoi(m[3])) << "the median is not above the 99th percentile: " << m[0];
    EXPECT_LE(std::stod(m[5]), std::stod(m[6])) << m[0];
    EXPECT_GT(std::stod(m[6]), 0.0) << "drawing a frame takes time: " << m[0];
}

struct BadWindowInput {
    const char* name;
    std::string args;
    const char* message;

    friend void PrintTo(const BadWindowInput& c, std::ostream* os) { *os << c.name; }
};

class WindowCliBadInput : public WindowCli, public ::testing::WithParamInterface<BadWindowInput> {};

// A missing display also ends with code 2, so the offscreen driver is set to make sure that the
// option is what stops the run. The expected message then tells which check refused it.
TEST_P(WindowCliBadInput, ExitsWithCodeTwoBeforeTheWindowOpens) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const RunResult r = Flankfist(GetParam().args + " --prefs " + File("prefs.txt").string());
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    // The colon matters: some of the expected messages contain "--window" themselves.
    EXPECT_EQ(r.err.find("window:"), std::string::npos) << "no window was opened: " << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowCliBadInput,
    ::testing::Values(
        BadWindowInput{"UnwritableRecording", "--record /nonexistent-folder/r.txt",
                       "/nonexistent-folder/r.txt: cannot write the recording"},
        // Regression: opened, and the failure showed only when the first line was written.
        BadWindowInput{"RecordingOnAFullDevice", "--record /dev/full",
                       "/dev/full: cannot write the recording: No space left on device"},
        BadWindowInput{"BadWindowSize", "--window 540by960", "--window must be WIDTHxHEIGHT in pixels"},
        BadWindowInput{"ZeroWindowSide", "--window 0x960", "--window must be WIDTHxHEIGHT in pixels"},
        BadWindowInput{"RecordingHeadless", "--headless --frames 1 --record r.txt",
                       "--fullscreen, --window and --record are for window runs, not --headless"}),
    testsupport::NamedBy(&BadWindowInput::name));

}  // namespace
