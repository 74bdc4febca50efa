#pragma once

namespace testsupport {

// The game keeps process-wide state (tables, singletons, static settings) that outlives a test.
// Each game layer's tests declare how to put its part back the way a fresh process has it, in
// tests/game/<layer>/<Layer>Globals.h, through TESTSUPPORT_GLOBALS_RESET. So a test program
// resets exactly the layers it includes and links, and a low layer's tests never link a high one.
//
// Every layer's header includes the headers of the layers below it before it registers, so in
// every test program the layers register bottom-up (inline variables defined earlier in every
// translation unit are initialised earlier).
using GlobalsReset = void (*)();

// Adds `reset` under `layer`; registering a layer twice keeps the first. Returns true, for use as
// an inline variable's initialiser.
bool RegisterGlobalsReset(const char* layer, GlobalsReset reset);

// Runs every registered reset, the highest layer first, so a layer is reset while what it stands
// on is still set up. Fails the current test when no layer has registered (the fixture includes no
// layer's globals header, so it would reset nothing). Call it before bringing the game up and
// again once the game has been torn down.
void ResetGameGlobals();

}  // namespace testsupport

// Registers `function` as the reset of layer `layer` (a bare word: config, progress, ...).
#define TESTSUPPORT_GLOBALS_RESET(layer, function) \
    inline const bool layer##GlobalsResetRegistered = ::testsupport::RegisterGlobalsReset(#layer, &function)
