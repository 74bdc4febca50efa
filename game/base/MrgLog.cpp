/*
 * Hands the composed texts to the engine's log, whose header callers thus need not include.
 */
#include "game/base/MrgLog.h"

#include "engine/core/Log.h"

namespace flankfist {

void MrgLog::WriteWarning(const std::string& text) { engine::log::Warning(text); }

void MrgLog::WriteError(const std::string& text) { engine::log::Error(text); }

}  // namespace flankfist
