#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Platform.h"

namespace engine {

// One line of a headless script: "<seconds> <command> [args...]".
struct ScriptLine {
    double seconds = 0.0;
    std::string command;
    std::vector<std::string> args;
    int lineNumber = 0;
};

// The commands a script may use. The engine knows the input and application commands; the game
// adds its own (taps, shortcuts) before the script is read, so an unknown command is caught
// when the file is loaded rather than half-way through a run.
class ScriptCommands {
public:
    struct Context {
        InputState& input;
        AppSignals& signals;
    };
    // Returns an empty string on success, else a message for the user.
    using Handler = std::function<std::string(const ScriptLine& line, Context& context)>;

    // Checks a line's arguments when the script is read: an empty string, or what is wrong.
    using Check = std::function<std::string(const ScriptLine& line)>;

    // Argument counts (and `check`, if given) are checked at load time; maxArgs -1 means any
    // number.
    void Add(const std::string& name, int minArgs, int maxArgs, Handler handler, Check check = {});
    bool Has(const std::string& name) const { return _commands.contains(name); }
    std::string CheckArguments(const ScriptLine& line) const;
    std::string Run(const ScriptLine& line, Context& context) const;
    // Records the line in the trace ("input") first, as every input a run takes is.
    std::string RunTraced(const ScriptLine& line, Context& context) const;

    // left, right, key, pad, pad-lost, pointer, pause-app, resume-app, quit.
    static ScriptCommands WithEngineCommands();

private:
    struct Entry {
        int minArgs;
        int maxArgs;
        Handler handler;
        Check check;
    };
    std::map<std::string, Entry> _commands;
};

struct ScriptParseResult {
    std::vector<ScriptLine> lines;
    std::string error;  // "<file>:<line>: <what>" when the script is unusable
};

// Reads a script. Lines are kept in file order; their times must not go backwards.
ScriptParseResult ParseScript(const std::string& text, const std::string& fileName,
                              const ScriptCommands& commands);
ScriptParseResult LoadScript(const std::string& path, const ScriptCommands& commands);

// Feeds a script into the frame loop: each frame it runs every line whose time has come (the
// frame's game time at its start), records an "input" trace line for it, and reports errors
// from handlers as a failed run.
class ScriptPlayer : public IEventSource {
public:
    ScriptPlayer(std::vector<ScriptLine> lines, ScriptCommands commands, std::string fileName);

    void Poll(InputState& input, AppSignals& signals) override;
    bool finished() const { return _next >= _lines.size(); }
    // The first handler failure, "<file>:<line>: <what>"; empty when none.
    const std::string& error() const { return _error; }
    bool HasQuit() const;

private:
    std::vector<ScriptLine> _lines;
    ScriptCommands _commands;
    std::string _fileName;
    std::size_t _next = 0;
    std::string _error;
};

}  // namespace engine
