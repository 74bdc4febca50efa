/*
 * Checks how key and pad bindings are read from text and written to disk, and what becomes of
 * input that cannot be used. The table feeds text to ParseBindings, where a bad line costs a
 * warning and the rest is kept; damaged text instead yields the defaults and a reason. The disk
 * tests go through ReadBindings and WriteBindings in a temporary folder. They also check when a
 * file is moved aside and when saving is blocked, so that a player's file is not lost.
 */
#include "engine/prefs/BindingsFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/CaseNames.h"

namespace engine::prefs {
namespace {

constexpr InputDevice K = InputDevice::Keyboard;
constexpr InputDevice P = InputDevice::Pad;
using Slots = std::vector<std::string>;

struct ParseCase {
    const char* what;
    const char* text;
    InputDevice device;
    InputAction action;
    Slots slots;               // the action's buttons for the device afterwards
    std::vector<const char*> warnings;  // a part of each warning, in order

    // GoogleTest finds this by argument lookup and prints the case's description in place of the
    // raw struct.
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }
};

class ParsedBindings : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsedBindings, KeepWhatIsGoodAndNameWhatIsRefused) {
    const ParseCase& c = GetParam();
    std::vector<std::string> warnings;
    std::string damage;
    const InputBindings bindings = ParseBindings(c.text, "b.txt", warnings, damage);
    // Refused lines are warnings and not damage, so this stays empty for the whole table.
    EXPECT_EQ(damage, "") << c.what;
    EXPECT_EQ(bindings.SlotsOf(c.device, c.action), c.slots) << c.what;
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(warnings.size(), c.warnings.size()) << c.what << ": " << (warnings.empty() ? "" : warnings[0]);
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_NE(warnings[i].find(c.warnings[i]), std::string::npos) << c.what << ": " << warnings[i];
    }
}

// Naming an action for a device replaces that pair's defaults, with room for two buttons.
// Conflicts are judged on the whole file and not line by line: "left key P" is fine when later
// lines give Pause the keys Escape and O. On its own it clashes with Pause's default P, so Left
// loses P, has nothing left and returns to Left and A, which gives two warnings.
INSTANTIATE_TEST_SUITE_P(
    Table, ParsedBindings,
    ::testing::Values(
        ParseCase{"an empty file is the defaults", "", K, InputAction::Left, {"Left", "A"}, {}},
        ParseCase{"comments, blanks and CRLF", "# mine\r\n\r\n  left key J \r\nleft key K\r\n", K, InputAction::Left,
                  {"J", "K"}, {}},
        ParseCase{"a key with a space in its name", "right key Left Shift\n", K, InputAction::Right,
                  {"Left Shift"}, {}},
        ParseCase{"an unknown key is refused by name, the next one kept", "left key Retrun\nleft key J\n", K,
                  InputAction::Left, {"J"}, {"b.txt:1: no key is called \"Retrun\"; left out of Left"}},
        ParseCase{"a pair whose keys are all unknown keeps its defaults", "pause key Esc\n", K, InputAction::Pause,
                  {"Escape", "P"}, {"no key is called \"Esc\""}},
        ParseCase{"a pair nobody names keeps its defaults", "left key J\n", P, InputAction::Left, {"dpleft", "x"}, {}},
        ParseCase{"a third key is refused", "left key J\nleft key K\nleft key L\n", K, InputAction::Left,
                  {"J", "K"}, {"b.txt:3: Left already has two keys; \"L\" left out"}},
        ParseCase{"a key moved between actions is no conflict", "left key P\npause key Escape\npause key O\n", K,
                  InputAction::Left, {"P"}, {}},
        ParseCase{"a key another action keeps is refused, naming it", "left key P\n", K, InputAction::Left,
                  {"Left", "A"},
                  {"b.txt:1: \"P\" already does Pause; left out of Left", "Left has no key left; it keeps its default"}},
        ParseCase{"the pad's B may strike right and go back", "back pad b\nright pad b\n", P, InputAction::Right,
                  {"b"}, {}},
        ParseCase{"two screen actions cannot share a button", "back pad a\n", P, InputAction::Back, {"b"},
                  {"\"a\" already does Confirm", "Back has no button left"}},
        ParseCase{"a fixed action is not the file's", "up key W\n", K, InputAction::Up, {}, {"\"up\" is no action to bind"}},
        ParseCase{"an unknown device", "left mouse 1\n", K, InputAction::Left, {"Left", "A"},
                  {"\"mouse\" is no device"}},
        ParseCase{"an unknown pad button", "confirm pad triangle\n", P, InputAction::Confirm, {"a"},
                  {"no button is called \"triangle\""}}),
    testsupport::NamedBy(&ParseCase::what));

// Not text at all, or a line that is no binding: the whole file is the defaults.
TEST(BindingsFile, ADamagedTextIsTheDefaultsWithTheReason) {
    // The first text holds NULs, so its length is given: 11 bytes of binding line, two NULs, \x01
    // and the literal's own closing NUL make 15.
    const struct {
        std::string text;
        const char* damage;
    } cases[] = {
        {std::string("left key J\n\0\0\x01", 15), "control bytes"},
        {"left key \xff\xfe\n", "not UTF-8"},
        {"left key \xC0\xAF\n", "not UTF-8"},  // an overlong slash
        {"left key\n", "line 1 is not \"<action> <device> <button>\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> warnings;
        std::string damage;
        const InputBindings bindings = ParseBindings(c.text, "b.txt", warnings, damage);
        EXPECT_NE(damage.find(c.damage), std::string::npos) << damage;
        // The first text opens with a good line binding J, yet Left has its defaults: nothing is
        // salvaged from a damaged text.
        EXPECT_EQ(bindings.SlotsOf(K, InputAction::Left), (Slots{"Left", "A"}));
    }
}

class BindingsOnDisk : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.Path() / "bindings.txt"; }
    // The temporary stream closes at the end of the statement, so the bytes are in the file on
    // return. Binary mode keeps them unchanged.
    void Write(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
    testing::TempFolder folder;
};

TEST_F(BindingsOnDisk, WhatIsWrittenComesBackAndAMissingFileIsTheDefaults) {
    const BindingsRead none = ReadBindings(File());
    EXPECT_TRUE(none.warnings.empty());
    EXPECT_FALSE(none.saveBlocked);
    EXPECT_EQ(none.bindings.SlotsOf(P, InputAction::Pause), Slots{"start"});

    InputBindings mine = InputBindings::Defaults();
    // Slots count from 0, so this replaces A, the second default, and leaves the first key alone.
    mine.SetSlot(K, InputAction::Left, 1, "Left Shift");
    mine.SetSlot(P, InputAction::Pause, 1, "back");
    mine.SetSlot(K, InputAction::Back, 0, "");  // emptied: the file leaves it out, so it reads as the default
    std::string error;
    ASSERT_TRUE(WriteBindings(File(), mine, error)) << error;
    const BindingsRead back = ReadBindings(File());
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(back.warnings.empty()) << back.warnings.front();
    EXPECT_EQ(back.bindings.SlotsOf(K, InputAction::Left), (Slots{"Left", "Left Shift"}));
    EXPECT_EQ(back.bindings.SlotsOf(P, InputAction::Pause), (Slots{"start", "back"}));
    EXPECT_EQ(back.bindings.SlotsOf(K, InputAction::Back), Slots{"Backspace"});
    // The lookup from button to actions must agree with the slots; its result is a bit set indexed
    // by action.
    EXPECT_TRUE(back.bindings.ActionsOf(P, "back").test(static_cast<std::size_t>(InputAction::Pause)));
}

TEST_F(BindingsOnDisk, ADamagedFileIsKeptAsideAndTheDefaultsUsed) {
    const std::string bytes = "left key J\n\x01\x02garbage";
    Write(bytes);
    const BindingsRead read = ReadBindings(File());
    ASSERT_TRUE(read.movedTo.has_value());
    // With the damaged file moved away, a later save can overwrite nothing of the player's, so
    // saving stays allowed.
    EXPECT_FALSE(read.saveBlocked);
    EXPECT_FALSE(std::filesystem::exists(File()));
    std::ifstream kept(*read.movedTo, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bytes) << "the player's file, byte for byte";
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_NE(read.warnings[0].find("damaged (it holds control bytes); kept as " + read.movedTo->string()),
              std::string::npos)
        << read.warnings[0];
    EXPECT_EQ(read.bindings.SlotsOf(K, InputAction::Left), (Slots{"Left", "A"}));
}

TEST_F(BindingsOnDisk, AFileThatCannotBeReadIsLeftAloneAndNotOverwritten) {
    // Root ignores permission bits, so the read below would succeed and there would be nothing to
    // test.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    Write("left key J\n");
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    const BindingsRead read = ReadBindings(File());
    // The content is unknown and the file stays where it is, so a save would destroy bindings that
    // may be good.
    EXPECT_TRUE(read.saveBlocked);
    EXPECT_FALSE(read.movedTo.has_value());
    EXPECT_TRUE(std::filesystem::exists(File()));
}

}  // namespace
}  // namespace engine::prefs
