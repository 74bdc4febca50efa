#pragma once

#include "game/shell/GameManager.h"
#include "tests/game/ui/UiGlobals.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// The game starts without its services, as the headless runs do.
inline void ResetShellGlobals() { flankfist::GameManager::SceneWithOutSDK = true; }
TESTSUPPORT_GLOBALS_RESET(shell, ResetShellGlobals);

}  // namespace testsupport
