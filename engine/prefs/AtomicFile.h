#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::prefs {

// Replaces `file` with `bytes` so that, whatever happens meanwhile (crash, kill, power loss after
// the call returns), the file holds either its complete old contents or the complete new ones.
// The bytes go to a temporary file in the same folder, are flushed and synced, and the temporary
// file is renamed over the target; the folder is synced afterwards so the rename itself lasts.
// Creates the folder when it is missing. On failure returns false, sets `error`, removes the
// temporary file and leaves the target untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace engine::prefs
