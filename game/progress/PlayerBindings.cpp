/*
 * Loads the input bindings from a file beside the preferences file into engine::Input and writes
 * them back. Load also decides whether Save may write at all, through the flag below, so it has to
 * run first.
 */
#include "game/progress/PlayerBindings.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/prefs/BindingsFile.h"
#include "engine/prefs/Prefs.h"
#include "game/base/MrgLog.h"

namespace flankfist {
namespace {

// Set by Load from the read result; while true, Save refuses and the file it could not read stays
// as it is.
bool saveBlocked = false;

}  // namespace

std::filesystem::path PlayerBindings::Path() {
    const std::filesystem::path& prefs = engine::prefs::Store().File();
    return prefs.empty() ? std::filesystem::path() : engine::prefs::BindingsPathBeside(prefs);
}

void PlayerBindings::Load() {
    // Cleared first, so a block from an earlier Load does not outlast it when there is no file.
    saveBlocked = false;
    const std::filesystem::path file = Path();
    if (file.empty()) {
        engine::Input::bindings() = engine::InputBindings::Defaults();
        return;
    }
    engine::prefs::BindingsRead read = engine::prefs::ReadBindings(file);
    // Warnings do not stop the load; the bindings that came with them are still installed below.
    for (const std::string& warning : read.warnings) MrgLog::LogWarning("bindings: ", warning);
    saveBlocked = read.saveBlocked;
    engine::Input::bindings() = std::move(read.bindings);
}

bool PlayerBindings::Save() {
    const std::filesystem::path file = Path();
    if (file.empty() || saveBlocked) {
        MrgLog::LogError("bindings: not saved: ", file.empty() ? std::string("the game has no preferences file")
                                                              : file.string() + " could not be read at start-up");
        return false;
    }
    std::string error;
    if (!engine::prefs::WriteBindings(file, engine::Input::bindings(), error)) {
        MrgLog::LogError("bindings: cannot write ", file.string(), ": ", error);
        return false;
    }
    return true;
}

}  // namespace flankfist
