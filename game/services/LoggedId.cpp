/*
 * Shortens ad ids for log lines and passes diagnostic text to the engine's info log.
 */
#include "game/services/LoggedId.h"

#include "engine/core/Log.h"

namespace flankfist::Quenbrook {

std::string LoggedId(std::string_view id) {
    constexpr std::size_t SHOWN = 4;
    // Sizes count bytes: "12345" becomes "…2345".
    if (id.size() <= SHOWN) return std::string(id);
    return "\u2026" + std::string(id.substr(id.size() - SHOWN));
}

void AdDiagnostic(std::string_view text) { engine::log::Info(text); }

}  // namespace flankfist::Quenbrook
