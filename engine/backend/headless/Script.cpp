/*
 * Parses a text script of timed commands and replays it into the input state and app signals while
 * the game runs. ParseScript checks each line's time, order and argument count against the
 * ScriptCommands table and stops at the first error. ScriptPlayer::Poll then runs the lines whose
 * time has come, each one once, and asks the app to quit when a command fails.
 */
#include "engine/backend/headless/Script.h"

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

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// The whole word must be a finite number of at least 0: "1.5" passes, "1.5s" leaves ptr short of
// end, and "inf" and "-1" fail the last two tests.
bool ParseSeconds(const std::string& word, double& out) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out) && out >= 0.0;
}

}  // namespace

// Adding a name again replaces its earlier entry. A negative maxArgs means there is no upper
// limit.
void ScriptCommands::Add(const std::string& name, int minArgs, int maxArgs, Handler handler) {
    _commands[name] = Entry{minArgs, maxArgs, std::move(handler)};
}

std::string ScriptCommands::CheckArguments(const ScriptLine& line) const {
    auto it = _commands.find(line.command);
    if (it == _commands.end()) {
        return "unknown command \"" + line.command + "\"";
    }
    const int n = static_cast<int>(line.args.size());
    const Entry& e = it->second;
    if (n < e.minArgs || (e.maxArgs >= 0 && n > e.maxArgs)) {
        // Limits of 2 and 2 read "2", 1 and -1 read "at least 1", and 1 and 3 read "1 to 3".
        std::string want = e.minArgs == e.maxArgs ? std::to_string(e.minArgs)
                           : e.maxArgs < 0        ? "at least " + std::to_string(e.minArgs)
                                                  : std::to_string(e.minArgs) + " to " + std::to_string(e.maxArgs);
        return "\"" + line.command + "\" takes " + want + " argument(s), got " + std::to_string(n);
    }
    return {};
}

// An empty result means success. The argument count is not checked here, so a handler can rely on
// it only for lines that have passed CheckArguments.
std::string ScriptCommands::Run(const ScriptLine& line, Context& context) const {
    auto it = _commands.find(line.command);
    if (it == _commands.end()) {
        return "unknown command \"" + line.command + "\"";
    }
    return it->second.handler(line, context);
}

ScriptCommands ScriptCommands::WithEngineCommands() {
    ScriptCommands commands;
    // A scripted press goes down and up within one frame, like a tap on the button.
    commands.Add("left", 0, 0, [](const ScriptLine&, Context& c) {
        c.input.Press(KeyCode::LeftArrow);
        c.input.Release(KeyCode::LeftArrow);
        return std::string{};
    });
    commands.Add("right", 0, 0, [](const ScriptLine&, Context& c) {
        c.input.Press(KeyCode::RightArrow);
        c.input.Release(KeyCode::RightArrow);
        return std::string{};
    });
    commands.Add("pause-app", 0, 0, [](const ScriptLine&, Context& c) {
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
        c.signals.quit = true;
        return std::string{};
    });
    return commands;
}

// On an error the result still holds the lines read before the bad one, so a caller has to look at
// error before using them.
ScriptParseResult ParseScript(const std::string& text, const std::string& fileName,
                              const ScriptCommands& commands) {
    ScriptParseResult result;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    double last = 0.0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so that reported numbers match the
        // file.
        ++number;
        // A # starts a comment wherever it stands, even in the middle of a word.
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
        // Guards the uses of words[1] and words.begin() + 2 below.
        if (words.size() < 2) {
            result.error = Located(fileName, number, "a command must follow the time");
            return result;
        }
        // Equal times are allowed and run in file order. Poll needs this ordering, because it
        // stops at the first line that is not yet due.
        if (line.seconds < last) {
            result.error = Located(fileName, number, "time goes backwards (" + words[0] + " after an earlier, later line)");
            return result;
        }
        last = line.seconds;
        line.command = words[1];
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
    // Several lines can fall due in one frame, and all of them run in this call. The small margin
    // absorbs rounding: a line at 0.3 still runs when the clock reads 0.29999999999.
    while (_next < _lines.size() && _lines[_next].seconds <= now + 1e-9) {
        // The index moves on before the command runs, so a failing line is not tried again in the
        // next frame.
        const ScriptLine& line = _lines[_next++];
        // Emitted before the command runs, so the trace also shows a command that then fails.
        trace::Emit("input", [&] {
            trace::Fields f;
            f["cmd"] = line.command;
            f["args"] = line.args;
            return f;
        });
        // Only the first failure is kept and raises quit here; the other lines due in this call
        // still run.
        if (std::string bad = _commands.Run(line, context); !bad.empty() && _error.empty()) {
            _error = Located(_fileName, line.lineNumber, bad);
            signals.quit = true;
        }
    }
}

// Tells whether the script contains a quit command at all, not whether it has been reached: lines
// already played are searched too.
bool ScriptPlayer::HasQuit() const {
    for (const auto& l : _lines) {
        if (l.command == "quit") {
            return true;
        }
    }
    return false;
}

}  // namespace engine
