/*
 * Checks the timed input scripts: reading the text, reporting mistakes, and playing the commands
 * into the input state. ParseScript turns each line into a time, a command and its arguments, or
 * gives an error that names the file and line. ScriptPlayer then stands in for an event source: on
 * each Poll it runs the lines that have come due by the world's time, acting on InputState and
 * AppSignals and writing to the trace. The player tests therefore advance time, begin an input
 * frame and poll, in that order.
 */
#include <gtest/gtest.h>

#include "engine/script/Script.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"

namespace engine {
namespace {

struct BadScript {
    const char* text;
    const char* error;

    // Makes the test framework show the script as a quoted string, with its line breaks escaped,
    // when it names a case. It is a friend so that it is found through the argument's type.
    friend void PrintTo(const BadScript& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }
};

class ScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrors, NameTheFileAndLine) {
    const auto r = ParseScript(GetParam().text, "s.txt", ScriptCommands::WithEngineCommands());
    // Lines may come back only together with an error; the exact message is checked next.
    EXPECT_TRUE(r.lines.empty() || !r.error.empty());
    EXPECT_EQ(r.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrors,
    ::testing::Values(BadScript{"0.5 left\nsoon right\n", "s.txt:2: expected a time in seconds, got \"soon\""},
                      BadScript{"1.0\n", "s.txt:1: a command must follow the time"},
                      BadScript{"# header\n\n1 jump\n", "s.txt:3: unknown command \"jump\""},
                      BadScript{"1 left now\n", "s.txt:1: \"left\" takes 0 argument(s), got 1"},
                      BadScript{"2 left\n1 right\n",
                                "s.txt:2: time goes backwards (1 after an earlier, later line)"},
                      BadScript{"-1 left\n", "s.txt:1: expected a time in seconds, got \"-1\""},
                      BadScript{"nan left\n", "s.txt:1: expected a time in seconds, got \"nan\""},
                      BadScript{"1 pad triangle\n",
                                "s.txt:1: pad: no gamepad button is called \"triangle\" (a, b, x, y, start, dpleft, "
                                "leftshoulder, ...)"},
                      BadScript{"1 key\n", "s.txt:1: \"key\" takes at least 1 argument(s), got 0"},
                      BadScript{"1 pointer drag 1 2\n", "s.txt:1: pointer: expected down, move or up, got \"drag\""},
                      BadScript{"1 pointer down 1 inf\n", "s.txt:1: pointer: expected a point in pixels, got \"1 inf\""},
                      BadScript{"1 wheel 10 x 1\n", "s.txt:1: wheel: expected a point in pixels, got \"10 x\""},
                      BadScript{"1 wheel 10 20 0\n",
                                "s.txt:1: wheel: expected the notches turned (positive away from the player, not "
                                "0), got \"0\""},
                      BadScript{"1 wheel 10 20\n", "s.txt:1: \"wheel\" takes 3 argument(s), got 2"}));

TEST(Script, CommentsAndBlankLinesAreSkipped) {
    // Covers a whole-line comment, an empty line, a comment after a command and leading spaces.
    const auto r = ParseScript("# warm-up\n\n0 left   # first blow\n0.25 right\n  1.5 quit\n", "s",
                               ScriptCommands::WithEngineCommands());
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0].command, "left");
    // The first command is the third line of the text, since skipped lines still count.
    EXPECT_EQ(r.lines[0].lineNumber, 3);
    EXPECT_DOUBLE_EQ(r.lines[1].seconds, 0.25);
    EXPECT_EQ(r.lines[2].command, "quit");
}

TEST(Script, MissingFileIsAnError) {
    const auto r = LoadScript("/nonexistent/dir/script.txt", ScriptCommands::WithEngineCommands());
    EXPECT_EQ(r.error, "cannot read /nonexistent/dir/script.txt: no such file (the script)");
}

TEST(ScriptPlayer, RunsLinesWhenTheirTimeComesAndTracesThem) {
    World world;
    auto sink = std::make_shared<trace::MemorySink>();
    // The sink is set for the whole process, not for this world, so it is taken away again once
    // the frames have run.
    trace::SetSink(sink);
    auto parsed = ParseScript("0 left\n0.5 right\n0.5 pause-app\n1 quit\n", "s",
                              ScriptCommands::WithEngineCommands());
    ASSERT_EQ(parsed.error, "");
    ScriptPlayer player(parsed.lines, ScriptCommands::WithEngineCommands(), "s");

    struct Frame {
        bool left, right, paused, quit;
    };
    std::vector<Frame> seen;
    // The first Advance leaves the time at 0, so the five frames are at 0, 0.25, 0.5, 0.75 and 1
    // s. The commands at 0.5 s are therefore due at index 2 and the quit at index 4.
    for (int i = 0; i < 5; ++i) {
        world.time().Advance(0.25f);
        // Ends the previous frame's presses. Without it "left" would still count as down at index
        // 1.
        world.input().BeginFrame();
        // New signals for each frame, so a pause or quit is seen only in the frame that raised it.
        AppSignals signals;
        player.Poll(world.input(), signals);
        seen.push_back({world.input().IsDown(InputAction::Left), world.input().IsDown(InputAction::Right),
                        signals.pauseChanged && signals.paused, signals.quit});
    }
    trace::SetSink(nullptr);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[0].left);
    EXPECT_FALSE(seen[1].left || seen[1].right);
    // Two lines with the same time both run in one poll.
    EXPECT_TRUE(seen[2].right && seen[2].paused);
    EXPECT_TRUE(seen[4].quit);
    EXPECT_TRUE(player.finished());
    ASSERT_EQ(sink->lines.size(), 4u);
    // One trace line is written per command, in script order, so index 1 is "right". It carries
    // the script time 0.5 and frame number 2.
    EXPECT_EQ(sink->lines[1].dump(), R"({"t":0.5,"f":2,"ev":"input","cmd":"right","args":[]})");
}

// The device commands go through the bindings, as the window's keyboard and pad do.
TEST(ScriptPlayer, DeviceCommandsPressWhatTheirButtonsAreBoundTo) {
    World world;
    // Each line is due at time 0, so a single poll runs the whole script. "Left Shift" shows that
    // a key's name may contain a space.
    auto parsed = ParseScript(
        "0 key Left\n0 pad b\n0 key Left Shift\n0 pad-lost\n0 pointer down 10 20\n0 pointer move 30.5 40\n"
        "0 pointer up 30.5 40\n0 wheel 50 60 -2\n",
        "s", ScriptCommands::WithEngineCommands());
    ASSERT_EQ(parsed.error, "");
    ScriptPlayer player(parsed.lines, ScriptCommands::WithEngineCommands(), "s");
    world.time().Advance(0.25f);
    InputState& input = world.input();
    input.BeginFrame();
    AppSignals signals;
    player.Poll(input, signals);
    EXPECT_EQ(player.error(), "");
    EXPECT_TRUE(input.IsDown(InputAction::Left));
    EXPECT_TRUE(input.IsDown(InputAction::Right)) << "the pad's B strikes right";
    EXPECT_TRUE(input.IsDown(InputAction::Back)) << "and goes back on screens";
    // One pad button may drive several actions, but it must not set off those it is not bound to.
    EXPECT_FALSE(input.IsDown(InputAction::Confirm) || input.IsDown(InputAction::Pause));
    EXPECT_FALSE(input.IsHeld(InputAction::Left)) << "a scripted press is released in the same frame";
    EXPECT_TRUE(input.padLost());
    // The down, move, up and wheel commands go into one list in script order, so the indexes below
    // follow the script.
    ASSERT_EQ(input.pointerEvents().size(), 4u);
    EXPECT_EQ(input.pointerEvents()[1].position, (Vec2{30.5f, 40.0f}));
    EXPECT_EQ(input.pointerEvents()[2].phase, PointerEvent::Phase::Up);
    EXPECT_EQ(input.pointerEvents()[3].phase, PointerEvent::Phase::Wheel);
    EXPECT_EQ(input.pointerEvents()[3].position, (Vec2{50.0f, 60.0f}));
    // Negative notches turn towards the player, and the sign must be kept.
    EXPECT_EQ(input.pointerEvents()[3].wheelSteps, -2.0f);
    EXPECT_EQ(input.pointerPosition(), (Vec2{50.0f, 60.0f})) << "the pointer is seen where the wheel turned";
}

}  // namespace
}  // namespace engine
