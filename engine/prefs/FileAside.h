#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::prefs {

// False with the system's reason when the file cannot be opened or read to its end.
bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& problem);

// Renames a file that cannot be used to "<file>.corrupt-<local date-time>" (with "-2", "-3", ...
// when taken), so the player keeps it and a fresh one can start. Nullopt with `error` when the
// rename fails.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine::prefs
