/*
 * Turns key bindings into text and back, and decides what becomes of a file that cannot be used. A
 * read checks the file's type, loads its bytes and hands them to the parser, which starts from the
 * defaults and replaces only what the text names. An empty damage string means the text was
 * usable; a non-empty one sends the file to MoveAside and the result back to the defaults. Callers
 * must look at saveBlocked before writing, since the write does not check it.
 */
#include "engine/prefs/BindingsFile.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Utf8.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/FileAside.h"

namespace engine::prefs {
namespace {

// Serves both the lookup of device words and the order of writing, so a device left out here would
// be neither read nor written.
constexpr std::array<InputDevice, 2> DEVICES = {InputDevice::Keyboard, InputDevice::Pad};

const char* ButtonWord(InputDevice device) { return device == InputDevice::Keyboard ? "key" : "button"; }

std::optional<InputDevice> DeviceNamed(std::string_view word) {
    for (InputDevice device : DEVICES) {
        if (word == DeviceName(device)) return device;
    }
    return std::nullopt;
}

// Why `text` is not text a person wrote: a NUL or control byte, or broken UTF-8; empty when it is.
std::string NotText(std::string_view text) {
    // The cast matters where char is signed: without it the bytes of a multi-byte UTF-8 character
    // would compare as negative and pass for control bytes.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r' && c != '\t') return "it holds control bytes";
    }
    if (!engine::IsUtf8(text)) return "it is not UTF-8 text";
    return {};
}

std::string Trimmed(std::string_view text) {
    // The carriage return counts as blank, so a file with CRLF line ends reads like one with LF.
    // Spaces inside the text stay, as "Left Shift" needs.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// A line that passed the checks on its own words. The number is kept so that a warning from the
// later slot pass can still name the line.
struct Line {
    int number = 0;
    InputAction action{};
    InputDevice device{};
    std::string button;
};

using Pair = std::pair<InputAction, InputDevice>;

}  // namespace

// Works in two passes: the first checks each line by itself and collects the usable ones, the
// second gives out slots, because a clash depends on what other lines claim. Warnings gathered
// before damage is found stay in the list.
InputBindings ParseBindings(std::string_view text, const std::string& where, std::vector<std::string>& warnings,
                            std::string& damage) {
    damage = NotText(text);
    if (!damage.empty()) return InputBindings::Defaults();

    std::vector<Line> lines;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string line = Trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::string at = where + ":" + std::to_string(number) + ": ";
        std::istringstream words(line);
        std::string actionWord;
        std::string deviceWord;
        words >> actionWord >> deviceWord;
        std::string rest;
        // Takes the whole remainder instead of one more word: "left key Left Shift" leaves " Left
        // Shift", which trims to "Left Shift". With fewer than three words the remainder is empty,
        // and that one line makes the whole text damaged.
        std::getline(words, rest);
        const std::string button = Trimmed(rest);
        if (button.empty()) {
            damage = "line " + std::to_string(number) + " is not \"<action> <device> <button>\"";
            return InputBindings::Defaults();
        }
        const std::optional<InputAction> action = InputBindings::ActionNamed(actionWord);
        const std::optional<InputDevice> device = DeviceNamed(deviceWord);
        if (!action || !InputBindings::IsRebindable(*action)) {
            warnings.push_back(at + "\"" + actionWord + "\" is no action to bind (left, right, pause, confirm, back); line left out");
        } else if (!device) {
            warnings.push_back(at + "\"" + deviceWord + "\" is no device (key or pad); line left out");
        } else if (!InputBindings::IsButtonOf(*device, button)) {
            warnings.push_back(at + "no " + std::string(ButtonWord(*device)) + " is called \"" + button + "\"; left out of " +
                               InputBindings::ActionTitle(*action));
        } else {
            lines.push_back({number, *action, *device, button});
        }
    }

    // Every action and device the file names starts empty, so a file that moves a key from one
    // action to another is not refused for the default it replaces.
    InputBindings bindings = InputBindings::Defaults();
    std::map<Pair, std::vector<std::string>> named;
    // Indexing alone creates the entry; only the keys of this map are used. A pair whose lines
    // were all left out above is not in it, so its defaults are never cleared.
    for (const Line& line : lines) named[{line.action, line.device}];
    std::map<Pair, std::vector<std::string>> defaults;
    for (const auto& [pair, unused] : named) {
        // The defaults are saved before the clearing because the loop at the end may need them
        // back. This loop must finish before any line is placed, or a line could clash with a
        // default that is about to go.
        defaults[pair] = bindings.SlotsOf(pair.second, pair.first);
        bindings.ClearSlots(pair.second, pair.first);
    }
    for (const Line& line : lines) {
        const std::string at = where + ":" + std::to_string(line.number) + ": ";
        // Fetched afresh for each line, so it includes what earlier lines placed. Its size is also
        // the next slot to fill: 0 for the first button, 1 for the second.
        std::vector<std::string> slots = bindings.SlotsOf(line.device, line.action);
        if (std::find(slots.begin(), slots.end(), line.button) != slots.end()) continue;  // said twice
        const char* title = InputBindings::ActionTitle(line.action);
        if (slots.size() >= InputBindings::SLOTS) {
            warnings.push_back(at + title + " already has two " + ButtonWord(line.device) + "s; \"" + line.button +
                               "\" left out");
        } else if (const auto other = bindings.TakenBy(line.device, line.button, line.action)) {
            warnings.push_back(at + "\"" + line.button + "\" already does " + InputBindings::ActionTitle(*other) +
                               "; left out of " + title);
        } else {
            bindings.SetSlot(line.device, line.action, slots.size(), line.button);
        }
    }
    for (const auto& [pair, buttons] : defaults) {
        const auto [action, device] = pair;
        if (!bindings.SlotsOf(device, action).empty()) continue;
        warnings.push_back(where + ": " + InputBindings::ActionTitle(action) + " has no " + ButtonWord(device) +
                           " left; it keeps its default ones");
        // A default returns only if no other action holds it by now. If the defaults for left are
        // Left and A, and the file says "right key Left" and then "left key Left", right keeps
        // Left and left gets only A back.
        for (const std::string& button : buttons) {
            if (!bindings.TakenBy(device, button, action)) bindings.SetSlot(device, action, InputBindings::SLOTS - 1, button);
        }
    }
    return bindings;
}

BindingsRead ReadBindings(const std::filesystem::path& file) {
    BindingsRead read;
    std::error_code ec;
    const auto type = std::filesystem::status(file, ec).type();
    // Tested before ec, which may be set for a missing file as well; the other order could report
    // a first start as damage.
    if (type == std::filesystem::file_type::not_found) return read;
    std::string text;
    std::string problem;
    if (ec) {
        problem = ec.message();
    } else if (type != std::filesystem::file_type::regular) {
        problem = "it is not a regular file";
    } else if (!ReadWholeFile(file, text, problem)) {
        // Bytes that could not be read say nothing about damage, so the file is not moved, and
        // blocking the save keeps it from being overwritten.
        read.saveBlocked = true;
        read.warnings.push_back("cannot read the key bindings " + file.string() + " (" + problem +
                                "); using the defaults and leaving the file as it is");
        return read;
    }
    // A failed status or a wrong file type counts as damage too: it skips the parser and takes the
    // same way to MoveAside as bad contents.
    std::string damage = problem;
    if (damage.empty()) read.bindings = ParseBindings(text, file.string(), read.warnings, damage);
    if (damage.empty()) return read;
    read.bindings = InputBindings::Defaults();
    std::string error;
    read.movedTo = MoveAside(file, error);
    if (!read.movedTo) {
        read.saveBlocked = true;
        read.warnings.push_back("the key bindings " + file.string() + " are damaged (" + damage +
                                ") and cannot be moved aside (" + error + "); using the defaults and NOT saving them");
    } else {
        read.warnings.push_back("the key bindings " + file.string() + " are damaged (" + damage + "); kept as " +
                                read.movedTo->string() + "; using the defaults");
    }
    return read;
}

std::string FormatBindings(const InputBindings& bindings) {
    std::string text =
        "# Flankfist key bindings, one a line: <action> <device> <button>\n"
        "# actions: left right pause confirm back; devices: key (the key's name: Left, A, Escape,\n"
        "# Left Shift, ...) or pad (a gamepad button: a, b, x, y, start, back, dpleft, ...).\n"
        "# Up to two of each device per action; one left out keeps its default buttons.\n";
    for (InputAction action : InputBindings::REBINDABLE) {
        for (InputDevice device : DEVICES) {
            // An action and device without a button produce no line, so reading the text back
            // gives them their defaults.
            for (const std::string& button : bindings.SlotsOf(device, action)) {
                text += std::string(InputBindings::ActionName(action)) + " " + DeviceName(device) + " " + button + "\n";
            }
        }
    }
    return text;
}

bool WriteBindings(const std::filesystem::path& file, const InputBindings& bindings, std::string& error) {
    return WriteFileAtomically(file, FormatBindings(bindings), error);
}

std::filesystem::path BindingsPathBeside(const std::filesystem::path& prefsFile) {
    // For a path without a folder the parent is empty, and the result is plain "bindings.txt" in
    // the working directory.
    return prefsFile.parent_path() / "bindings.txt";
}

}  // namespace engine::prefs
