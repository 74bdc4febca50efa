#pragma once

#include "engine/mvc/Facade.h"
#include "game/flow/StageLayers.h"
#include "tests/game/progress/ProgressGlobals.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// No facade (the next use makes a fresh one, without mediators) and no stage layers.
inline void ResetFlowGlobals() {
    engine::mvc::Facade::DestroyInstance();
    flankfist::StageLayers::Instance().Reset();
}
TESTSUPPORT_GLOBALS_RESET(flow, ResetFlowGlobals);

}  // namespace testsupport
