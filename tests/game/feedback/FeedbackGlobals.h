#pragma once

#include "game/feedback/AudioManager.h"
#include "game/feedback/EffectManager.h"
#include "game/feedback/HitTextManager.h"
#include "tests/game/flow/FlowGlobals.h"
#include "tests/support/GameGlobals.h"

namespace testsupport {

// No sounds, hit figures or effects, and nothing loading for them.
inline void ResetFeedbackGlobals() {
    flankfist::AudioManager::Instance().Reset();
    flankfist::HitTextManager::Instance().Reset();
    flankfist::EffectManager::Instance().Reset();
}
TESTSUPPORT_GLOBALS_RESET(feedback, ResetFeedbackGlobals);

}  // namespace testsupport
