#pragma once

#include <vector>

#include "engine/script/Script.h"
#include "engine/backend/sdl/SdlDevices.h"
#include "engine/core/Platform.h"

namespace flankfist::app {

// What a window run's steps hear: a --script's lines first (as headless), then what the player's
// devices did since the last step, each as the script line that does it (DeviceLine), traced as
// "input" and run through the same script commands as a headless replay, so both take exactly
// the same path from a press to the game. Main thread only.
class WindowEvents : public engine::IEventSource {
public:
    WindowEvents(engine::ScriptPlayer& script, engine::ScriptCommands commands);

    // The window's devices; until attached, only the script is heard.
    void Attach(engine::SdlDevices& devices) { _devices = &devices; }
    // Reads the devices now; the loop calls it between steps.
    void Pump();
    // The run ends at the next step, as when the window is closed ("quit").
    void Quit() { _pending.push_back({"quit", {}}); }
    // Lines wait for the next step.
    bool HasPending() const { return !_pending.empty(); }
    // The application is away (focus lost, minimised): its steps wait.
    bool appPaused() const { return _devices != nullptr && _devices->appPaused(); }

    void Poll(engine::InputState& input, engine::AppSignals& signals) override;

private:
    engine::ScriptPlayer& _script;
    engine::ScriptCommands _commands;
    engine::SdlDevices* _devices = nullptr;
    std::vector<engine::DeviceLine> _pending;
};

}  // namespace flankfist::app
