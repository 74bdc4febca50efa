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
// While it is written, the temporary file is locked (flock), so a live save is told apart from
// the leftovers of a killed one.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Removes the temporary files WriteFileAtomically left beside `file` when its process was killed
// mid-save: only regular files named "<file name>.tmp.XXXXXX" in `file`'s folder that no live save
// holds locked. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& file);

}  // namespace engine::prefs
