/*
 * Turns a text script into timed commands and plays them into the frame loop as if they were live
 * input. ParseScript checks each line against a ScriptCommands table, so the game's own commands
 * must be added before parsing. ScriptPlayer then keeps its own copy of lines and table, and its
 * Poll runs the lines that have come due, writing to the input state and signals of that frame.
 * Errors travel as strings, empty meaning success. Handlers index their arguments without
 * checking, so they rely on the checks made at parse time.
 */
#include "engine/script/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/assets/FileBytes.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"

namespace engine {
namespace {

std::string Located(const std::string& file, int line, const std::string& what) {
    return file + ":" + std::to_string(line) + ": " + what;
}

// Splits at any run of whitespace, so tabs, indentation and the carriage return of a Windows line
// ending leave no trace in the words.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// Puts one space between words whatever the script had, so a name with a double space inside
// cannot be expressed.
std::string JoinWords(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
    return joined;
}

// The whole word must be a finite number: "1.5" passes, while "1.5s" stops short of the end and
// "inf" parses but fails isfinite. A failed call may still have written to out, so use it only on
// true.
bool ParseNumber(const std::string& word, double& out) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

bool ParseSeconds(const std::string& word, double& out) { return ParseNumber(word, out) && out >= 0.0; }

// A point on the surface, in its pixels: "<x> <y>" after the pointer's phase.
std::string CheckPointer(const ScriptLine& line) {
    // Indexing is in range because CheckArguments compares the argument count before it calls a
    // check.
    const std::string& phase = line.args[0];
    if (phase != "down" && phase != "move" && phase != "up") {
        return "pointer: expected down, move or up, got \"" + phase + "\"";
    }
    double x = 0.0;
    double y = 0.0;
    if (!ParseNumber(line.args[1], x) || !ParseNumber(line.args[2], y)) {
        return "pointer: expected a point in pixels, got \"" + line.args[1] + " " + line.args[2] + "\"";
    }
    return {};
}

// "<x> <y> <notches>": a point on the surface and a turn of the wheel there, not 0.
std::string CheckWheel(const ScriptLine& line) {
    double x = 0.0;
    double y = 0.0;
    double steps = 0.0;
    if (!ParseNumber(line.args[0], x) || !ParseNumber(line.args[1], y)) {
        return "wheel: expected a point in pixels, got \"" + line.args[0] + " " + line.args[1] + "\"";
    }
    // Negative turns pass; a turn of 0 is refused because it would scroll nothing.
    if (!ParseNumber(line.args[2], steps) || steps == 0.0) {
        return "wheel: expected the notches turned (positive away from the player, not 0), got \"" + line.args[2] +
               "\"";
    }
    return {};
}

std::string CheckPadButton(const ScriptLine& line) {
    if (!InputBindings::IsPadButton(line.args[0])) {
        return "pad: no gamepad button is called \"" + line.args[0] + "\" (a, b, x, y, start, dpleft, leftshoulder, ...)";
    }
    return {};
}

}  // namespace

// Adding a name that exists replaces its entry, so a game can override an engine command.
void ScriptCommands::Add(const std::string& name, int minArgs, int maxArgs, Handler handler, Check check) {
    _commands[name] = Entry{minArgs, maxArgs, std::move(handler), std::move(check)};
}

std::string ScriptCommands::CheckArguments(const ScriptLine& line) const {
    auto it = _commands.find(line.command);
    if (it == _commands.end()) {
        return "unknown command \"" + line.command + "\"";
    }
    const int n = static_cast<int>(line.args.size());
    const Entry& e = it->second;
    if (n < e.minArgs || (e.maxArgs >= 0 && n > e.maxArgs)) {
        // Words the expected count from the limits: 3 and 3 give "3", 1 and -1 give "at least 1",
        // 2 and 4 give "2 to 4".
        std::string want = e.minArgs == e.maxArgs ? std::to_string(e.minArgs)
                           : e.maxArgs < 0        ? "at least " + std::to_string(e.minArgs)
                                                  : std::to_string(e.minArgs) + " to " + std::to_string(e.maxArgs);
        return "\"" + line.command + "\" takes " + want + " argument(s), got " + std::to_string(n);
    }
    return e.check ? e.check(line) : std::string{};
}

// Repeats the lookup but not the argument checks. The line must have passed CheckArguments on this
// table, or a handler may read past the end of args.
std::string ScriptCommands::Run(const ScriptLine& line, Context& context) const {
    auto it = _commands.find(line.command);
    if (it == _commands.end()) {
        return "unknown command \"" + line.command + "\"";
    }
    return it->second.handler(line, context);
}

std::string ScriptCommands::RunTraced(const ScriptLine& line, Context& context) const {
    // Emitted before the handler runs, so the input line precedes whatever the handler itself
    // traces, and a failing command is recorded too. The builder captures by reference, which
    // holds because Emit calls it at once or not at all.
    trace::Emit("input", [&] {
        trace::Fields f;
        f["cmd"] = line.command;
        f["args"] = line.args;
        return f;
    });
    return Run(line, context);
}

ScriptCommands ScriptCommands::WithEngineCommands() {
    ScriptCommands commands;
    // A scripted press goes down and up within one frame, like a tap on the button.
    commands.Add("left", 0, 0, [](const ScriptLine&, Context& c) {
        c.input.Press(InputAction::Left);
        c.input.Release(InputAction::Left);
        return std::string{};
    });
    commands.Add("right", 0, 0, [](const ScriptLine&, Context& c) {
        c.input.Press(InputAction::Right);
        c.input.Release(InputAction::Right);
        return std::string{};
    });
    // A device's button goes down and up within one frame, through the bindings as a real press.
    commands.Add("key", 1, -1, [](const ScriptLine& line, Context& c) {
        const std::string name = JoinWords(line.args);  // key names may have spaces: "Left Shift"
        c.input.PressButton(InputDevice::Keyboard, name);
        c.input.ReleaseButton(InputDevice::Keyboard, name);
        return std::string{};
    });
    commands.Add(
        "pad", 1, 1,
        [](const ScriptLine& line, Context& c) {
            c.input.PressButton(InputDevice::Pad, line.args[0]);
            c.input.ReleaseButton(InputDevice::Pad, line.args[0]);
            return std::string{};
        },
        CheckPadButton);
    commands.Add("pad-lost", 0, 0, [](const ScriptLine&, Context& c) {
        c.input.LosePad();
        return std::string{};
    });
    // The pointer as the window's mouse or finger moved it, in surface pixels.
    commands.Add(
        "pointer", 3, 3,
        [](const ScriptLine& line, Context& c) {
            double x = 0.0;
            double y = 0.0;
            // The results are ignored because CheckPointer accepted the same words when the script
            // was read.
            ParseNumber(line.args[1], x);
            ParseNumber(line.args[2], y);
            const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
            const std::string& phase = line.args[0];
            if (phase == "down") {
                c.input.PointerPress(at);
            } else if (phase == "move") {
                c.input.PointerMove(at);
            } else {
                // This is "up", the one phase left that CheckPointer lets through.
                c.input.PointerRelease(at);
            }
            return std::string{};
        },
        CheckPointer);
    // The mouse wheel turned over a point of the surface.
    commands.Add(
        "wheel", 3, 3,
        [](const ScriptLine& line, Context& c) {
            double x = 0.0;
            double y = 0.0;
            double steps = 0.0;
            ParseNumber(line.args[0], x);
            ParseNumber(line.args[1], y);
            ParseNumber(line.args[2], steps);
            c.input.PointerWheel({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(steps));
            return std::string{};
        },
        CheckWheel);
    commands.Add("pause-app", 0, 0, [](const ScriptLine&, Context& c) {
        // Engine::ApplySignals reads paused only when pauseChanged is set, so both are written. If
        // pause-app and resume-app fall due in one Poll, the later line wins and a single callback
        // is sent.
        c.signals.pauseChanged = true;
        c.signals.paused = true;
        return std::string{};
    });
    commands.Add("resume-app", 0, 0, [](const ScriptLine&, Context& c) {
        c.signals.pauseChanged = true;
        c.signals.paused = false;
        return std::string{};
    });
    commands.Add("quit", 0, 0, [](const ScriptLine&, Context& c) {
        // Ends nothing by itself: other lines due in this Poll still run, and the engine completes
        // the frame first.
        c.signals.quit = true;
        return std::string{};
    });
    return commands;
}

// Stops at the first bad line. The lines before it stay in the result, so callers must look at
// error before using them.
ScriptParseResult ParseScript(const std::string& text, const std::string& fileName,
                              const ScriptCommands& commands) {
    ScriptParseResult result;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    double last = 0.0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages give the line number an
        // editor shows.
        ++number;
        // A # starts a comment wherever it stands, even inside a word, so no argument can contain
        // one.
        if (const auto hash = raw.find('#'); hash != std::string::npos) {
            raw.erase(hash);
        }
        std::vector<std::string> words = SplitWords(raw);
        if (words.empty()) {
            continue;
        }
        ScriptLine line;
        line.lineNumber = number;
        if (!ParseSeconds(words[0], line.seconds)) {
            result.error = Located(fileName, number, "expected a time in seconds, got \"" + words[0] + "\"");
            return result;
        }
        if (words.size() < 2) {
            result.error = Located(fileName, number, "a command must follow the time");
            return result;
        }
        // Equal times are allowed and run in file order. Poll depends on this ordering, since it
        // stops at the first line that is not yet due.
        if (line.seconds < last) {
            result.error = Located(fileName, number, "time goes backwards (" + words[0] + " after an earlier, later line)");
            return result;
        }
        last = line.seconds;
        line.command = words[1];
        // At least two words are certain here; with exactly two, args is empty.
        line.args.assign(words.begin() + 2, words.end());
        if (std::string bad = commands.CheckArguments(line); !bad.empty()) {
            result.error = Located(fileName, number, bad);
            return result;
        }
        result.lines.push_back(std::move(line));
    }
    return result;
}

ScriptParseResult LoadScript(const std::string& path, const ScriptCommands& commands) {
    std::string text;
    std::string error;
    // A read failure has no line to point at, so its message carries no line number, unlike those
    // from ParseScript.
    if (!ReadFileBytes(path, text, error, MAX_TEXT_INPUT_BYTES)) {
        ScriptParseResult r;
        r.error = error + " (the script)";
        return r;
    }
    return ParseScript(text, path, commands);
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptLine> lines, ScriptCommands commands, std::string fileName)
    : _lines(std::move(lines)), _commands(std::move(commands)), _fileName(std::move(fileName)) {}

void ScriptPlayer::Poll(InputState& input, AppSignals& signals) {
    // Scripts follow real (unscaled) time so that a time scale of 0 cannot stall them.
    const double now = World::Current().time().unscaledTime;
    ScriptCommands::Context context{input, signals};
    // The small tolerance absorbs rounding in summed frame times: eight steps of 0.1 add up to
    // 0.7999999999999999, and a line at 0.8 still runs then. After a long frame, several lines may
    // run in one Poll.
    while (_next < _lines.size() && _lines[_next].seconds <= now + 1e-9) {
        // Advanced before the command runs, so a failing line is not tried again on the next
        // frame.
        const ScriptLine& line = _lines[_next++];
        // Only the first failure is kept. Later due lines still run, and the quit signal ends the
        // application after this frame.
        if (std::string bad = _commands.RunTraced(line, context); !bad.empty() && _error.empty()) {
            _error = Located(_fileName, line.lineNumber, bad);
            signals.quit = true;
        }
    }
}

// Searches the whole script, including lines already played, so it tells whether a quit is written
// there, not whether it has happened.
bool ScriptPlayer::HasQuit() const {
    for (const auto& l : _lines) {
        if (l.command == "quit") {
            return true;
        }
    }
    return false;
}

}  // namespace engine
