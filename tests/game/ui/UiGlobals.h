#pragma once

#include "game/ui/UIViewManager.h"
#include "tests/game/feedback/FeedbackGlobals.h"
#include "tests/game/services/ServicesGlobals.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// No screens and no views registered.
inline void ResetUiGlobals() { flankfist::UIViewManager::Instance().Reset(); }
TESTSUPPORT_GLOBALS_RESET(ui, ResetUiGlobals);

}  // namespace testsupport
