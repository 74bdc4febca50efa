#pragma once

#include "game/config/GameJson.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// Every table empty, as before the loader has run.
inline void ResetConfigGlobals() { flankfist::GameJson::ClearTables(); }
TESTSUPPORT_GLOBALS_RESET(config, ResetConfigGlobals);

}  // namespace testsupport
