#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

// Opens `path` for writing (created, or emptied when it exists) and makes sure it takes bytes
// before the caller relies on it: a file that can be opened but not written (a full device, say)
// fails here rather than when the first buffer is flushed, long after the work it records.
// Returns the stream, or nullptr with `error` set to the system's own reason ("No space left on
// device"). The caller owns the stream and closes it with fclose.
std::FILE* OpenOutputFile(const std::filesystem::path& path, std::string& error);

}  // namespace engine
