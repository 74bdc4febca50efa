/*
 * Feeds each game step its input: Pump gathers device lines in a queue between steps, and Poll
 * plays the script, pumps once more and runs the queue through the script commands.
 */
#include "app/flankfist/WindowEvents.h"

#include "engine/core/Log.h"

namespace flankfist::app {

WindowEvents::WindowEvents(engine::ScriptPlayer& script, engine::ScriptCommands commands)
    : _script(script), _commands(std::move(commands)) {}

void WindowEvents::Pump() {
    if (_devices != nullptr) _devices->Pump(_pending);
}

void WindowEvents::Poll(engine::InputState& input, engine::AppSignals& signals) {
    _script.Poll(input, signals);
    Pump();
    engine::ScriptCommands::Context context{input, signals};
    for (engine::DeviceLine& device : _pending) {
        engine::ScriptLine line;
        line.command = std::move(device.command);
        line.args = std::move(device.args);
        if (std::string bad = _commands.CheckArguments(line); !bad.empty()) {
            engine::log::PlatformWarning("input: " + bad);  // a device name no script could replay
            continue;
        }
        if (std::string bad = _commands.RunTraced(line, context); !bad.empty()) {
            engine::log::PlatformWarning("input: " + bad);
        }
    }
    // Refused lines are dropped here too. The strings were moved out above, so no entry may be
    // used again.
    _pending.clear();
}

}  // namespace flankfist::app
