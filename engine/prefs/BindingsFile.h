#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InputBindings.h"

namespace engine::prefs {

// The player's key bindings as a text file, one binding a line:
//
//     # comments and blank lines are skipped
//     left key Left
//     left key A
//     pause pad start
//
// that is `<action> <device> <button>`: an action of InputBindings::REBINDABLE by its name (left,
// right, pause, confirm, back), `key` or `pad`, and the key's SDL name ("Left Shift" may have a
// space) or the pad button's. Each action has up to two buttons of each device, in the order of
// the lines; an action and device the file has no line for keep their default buttons.
//
// Reading refuses a line at a time, with a warning naming the line: an unknown action, device, key
// or button, a third button, a button that already does another action where this one is used;
// the other lines still count, and an action and device left with no button keep their defaults.
// A file that is not text (NUL or control bytes, broken UTF-8, a line without three words) is
// damaged: it is moved aside to "<file>.corrupt-<date>" and the defaults are used, so the
// player's file is never lost and the next save writes a fresh one.
struct BindingsRead {
    InputBindings bindings = InputBindings::Defaults();
    std::vector<std::string> warnings;
    // The damaged file, kept under this name.
    std::optional<std::filesystem::path> movedTo;
    // The file is there but could not be read or moved aside: saving would overwrite it, so the
    // caller does not save.
    bool saveBlocked = false;
};

// Missing file: the defaults, without a word.
BindingsRead ReadBindings(const std::filesystem::path& file);
// The bindings in `text`; `damage` says why it is no bindings file at all (the defaults then).
InputBindings ParseBindings(std::string_view text, const std::string& where, std::vector<std::string>& warnings,
                            std::string& damage);
// Every slot of every rebindable action, with a header saying how to edit it.
std::string FormatBindings(const InputBindings& bindings);
// Written atomically (see AtomicFile.h).
bool WriteBindings(const std::filesystem::path& file, const InputBindings& bindings, std::string& error);

// The bindings file beside a preferences file: "bindings.txt" in its folder.
std::filesystem::path BindingsPathBeside(const std::filesystem::path& prefsFile);

}  // namespace engine::prefs
