/*
 * Checks how named buttons of a keyboard or pad become game actions. A parameterised table covers
 * the default bindings, one button a row. The InputState tests then press and release buttons
 * between BeginFrame calls, telling a press seen this frame (IsDown) from a button still down
 * (IsHeld), and catch a button for rebinding. The last test edits the slots of a bindings copy and
 * asks which action a button would clash with.
 */
#include "engine/core/InputBindings.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"

namespace engine {
namespace {

// One row of the table: the complete set of actions the button must have, so an extra action fails
// as surely as a missing one.
struct BoundCase {
    InputDevice device;
    const char* button;
    InputActions actions;

    // GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row,
    // for example "b -> " followed by its action names, where it would otherwise fall back on a
    // generic dump of the struct.
    friend void PrintTo(const BoundCase& c, std::ostream* os) {
        *os << DeviceName(c.device) << ' ' << c.button << " ->";
        if (c.actions.none()) {
            *os << " nothing";
        }
        for (std::size_t a = 0; a < c.actions.size(); ++a) {
            if (c.actions.test(a)) {
                *os << ' ' << InputBindings::ActionName(static_cast<InputAction>(a));
            }
        }
    }
};

// A set holding one action, its bit index being the enum value. Rows for buttons with two actions
// join two such sets with |.
InputActions Only(InputAction a) { return InputActions().set(static_cast<std::size_t>(a)); }

class DefaultBindings : public ::testing::TestWithParam<BoundCase> {};

TEST_P(DefaultBindings, MapTheButtonOntoItsActions) {
    EXPECT_EQ(InputBindings::Defaults().ActionsOf(GetParam().device, GetParam().button), GetParam().actions)
        << GetParam().button;
}

constexpr InputDevice K = InputDevice::Keyboard;
constexpr InputDevice P = InputDevice::Pad;
// Names are matched exactly and per device. Keyboard "A" is Left but "a" is nothing, while pad "a"
// is Confirm and pad "Left" is nothing. An empty {} expects no action at all.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultBindings,
    ::testing::Values(BoundCase{K, "Left", Only(InputAction::Left)}, BoundCase{K, "A", Only(InputAction::Left)},
                      BoundCase{K, "Right", Only(InputAction::Right)}, BoundCase{K, "D", Only(InputAction::Right)},
                      BoundCase{K, "Escape", Only(InputAction::Pause)}, BoundCase{K, "P", Only(InputAction::Pause)},
                      BoundCase{K, "Return", Only(InputAction::Confirm)}, BoundCase{K, "Space", Only(InputAction::Confirm)},
                      BoundCase{K, "Up", Only(InputAction::Up)}, BoundCase{K, "Down", Only(InputAction::Down)},
                      BoundCase{K, "Q", Only(InputAction::PagePrevious)}, BoundCase{K, "E", Only(InputAction::PageNext)},
                      BoundCase{K, "Backspace", Only(InputAction::Back)}, BoundCase{K, "a", {}},
                      BoundCase{K, "F11", {}}, BoundCase{P, "dpleft", Only(InputAction::Left)},
                      BoundCase{P, "leftx-", Only(InputAction::Left)},
                      BoundCase{P, "leftshoulder", Only(InputAction::Left) | Only(InputAction::PagePrevious)}, BoundCase{P, "x", Only(InputAction::Left)},
                      BoundCase{P, "dpright", Only(InputAction::Right)},
                      BoundCase{P, "leftx+", Only(InputAction::Right)},
                      BoundCase{P, "rightshoulder", Only(InputAction::Right) | Only(InputAction::PageNext)},
                      BoundCase{P, "b", Only(InputAction::Right) | Only(InputAction::Back)},
                      BoundCase{P, "start", Only(InputAction::Pause)}, BoundCase{P, "a", Only(InputAction::Confirm)},
                      BoundCase{P, "dpup", Only(InputAction::Up)}, BoundCase{P, "lefty+", Only(InputAction::Down)},
                      BoundCase{P, "y", {}}, BoundCase{P, "Left", {}}));

TEST(InputState, AHeldKeyRepeatingIsOnePress) {
    InputState input;
    input.PressButton(K, "Left");
    EXPECT_TRUE(input.IsDown(InputAction::Left));
    // Ends the frame of the first press. The second press comes with no release between, so it
    // counts as a repeat: the action stays held but is not down again.
    input.BeginFrame();
    input.PressButton(K, "Left");
    EXPECT_FALSE(input.IsDown(InputAction::Left));
    EXPECT_TRUE(input.IsHeld(InputAction::Left));
}

TEST(InputState, AnActionStaysHeldWhileAnyOfItsButtonsIs) {
    InputState input;
    input.PressButton(K, "Left");
    input.PressButton(P, "dpleft");
    // Two buttons hold Left here, so releasing one must not end the hold; only the second release
    // does.
    input.ReleaseButton(K, "Left");
    EXPECT_TRUE(input.IsHeld(InputAction::Left));
    input.ReleaseButton(P, "dpleft");
    EXPECT_FALSE(input.IsHeld(InputAction::Left));
    // If this extra release were counted, the hold count could go wrong and the press below would
    // not register as new.
    input.ReleaseButton(P, "dpleft");  // not held: nothing
    input.BeginFrame();
    input.PressButton(P, "dpleft");
    EXPECT_TRUE(input.IsDown(InputAction::Left)) << "a new press after the release";
}

TEST(InputState, APressAndReleaseBetweenTwoFramesIsSeenByTheNext) {
    InputState input;
    input.BeginFrame();
    input.PressButton(P, "a");
    // The release ends the hold at once but leaves the press visible until the next BeginFrame, so
    // a tap shorter than a frame is not lost.
    input.ReleaseButton(P, "a");
    EXPECT_TRUE(input.IsDown(InputAction::Confirm));
    EXPECT_FALSE(input.IsHeld(InputAction::Confirm));
    input.BeginFrame();
    EXPECT_FALSE(input.IsDown(InputAction::Confirm));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A rebinding listens for the next button: it is caught once and does none of its actions.
TEST(InputState, ACapturedButtonIsCaughtOnceAndDoesNothingElse) {
    InputState input;
    // From here the next press goes to the capture and not to the bindings. Return is kept, and
    // Escape, pressed before the result is taken, neither replaces it nor pauses.
    input.BeginCapture();
    input.PressButton(InputDevice::Keyboard, "Return");
    input.PressButton(InputDevice::Keyboard, "Escape");
    EXPECT_FALSE(input.IsDown(InputAction::Confirm));
    EXPECT_FALSE(input.IsDown(InputAction::Pause));
    // Taking the result empties it, so the second TakeCaptured below finds nothing.
    const std::optional<DeviceButton> caught = input.TakeCaptured();
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->name, "Return") << "the first press";
    EXPECT_FALSE(input.capturing());
    EXPECT_FALSE(input.TakeCaptured().has_value());
    // Released and pressed again in a new frame, so that the check below sees a fresh press and
    // not a repeat of the captured one.
    input.ReleaseButton(InputDevice::Keyboard, "Return");
    input.BeginFrame();
    input.PressButton(InputDevice::Keyboard, "Return");
    EXPECT_TRUE(input.IsDown(InputAction::Confirm)) << "listening is over";
}

TEST(InputBindings, SlotsFillInOrderEmptyAndLeaveTheFixedButtonsAlone) {
    InputBindings b = InputBindings::Defaults();
    const InputDevice P = InputDevice::Pad;
    EXPECT_EQ(b.SlotsOf(P, InputAction::Left), (std::vector<std::string>{"dpleft", "x"})) << "stick and LB are fixed";
    // An empty name clears the slot, and the later slots close up: "x" moves from slot 1 to slot
    // 0. That is why setting slot 1 to "y" below gives x, y; had "x" stayed in slot 1, it would
    // have been replaced.
    b.SetSlot(P, InputAction::Left, 0, "");
    EXPECT_EQ(b.SlotsOf(P, InputAction::Left), std::vector<std::string>{"x"});
    // The shoulder button never showed up in SlotsOf, so clearing a slot leaves its Left action in
    // place, while the cleared "dpleft" loses its own.
    EXPECT_TRUE(b.ActionsOf(P, "leftshoulder").test(static_cast<std::size_t>(InputAction::Left)));
    EXPECT_TRUE(b.ActionsOf(P, "dpleft").none());
    b.SetSlot(P, InputAction::Left, 1, "y");
    b.SetSlot(P, InputAction::Left, 2, "a");  // there are two slots
    EXPECT_EQ(b.SlotsOf(P, InputAction::Left), (std::vector<std::string>{"x", "y"}));
    // TakenBy is given a button and the action it is wanted for, and returns the action it would
    // clash with. The shoulder button also does PagePrevious, but for Right the clash reported is
    // Left.
    EXPECT_EQ(b.TakenBy(P, "leftshoulder", InputAction::Right), InputAction::Left) << "a fixed button counts";
    EXPECT_EQ(b.TakenBy(P, "start", InputAction::Confirm), InputAction::Pause) << "pause shares with nothing";
    EXPECT_FALSE(b.TakenBy(P, "a", InputAction::Left).has_value()) << "a strike and a screen action may share";
}

}  // namespace
}  // namespace engine
