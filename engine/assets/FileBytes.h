#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Reads a whole file as raw bytes. False with `error` ("cannot read <path>: <reason>") when the
// file is missing, is not a regular file or cannot be read to the end.
bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string& error);

}  // namespace engine
