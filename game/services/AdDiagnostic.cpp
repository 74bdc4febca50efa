/*
 * Forwards ad diagnostics to the engine log at info level.
 */
#include "game/services/AdDiagnostic.h"

#include "engine/core/Log.h"

namespace flankfist::Quenbrook {

void AdDiagnostic(std::string_view text) { engine::log::Info(text); }

}  // namespace flankfist::Quenbrook
