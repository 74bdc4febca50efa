#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

// Opens `path` for writing (created, or emptied when it exists) and makes sure it takes bytes
// before the caller relies on it: a file that can be opened but not written fails here rather
// than when the first buffer is flushed, long after the work it records. A device that refuses
// every write (/dev/full) is asked with a write of no bytes; on a regular file, room for the
// caller's first `firstWriteBytes` is claimed from the file system and given back, so a disk too
// full for the first buffer fails here too (a file system that cannot claim room ahead is taken
// at its word). Returns the stream, or nullptr with `error` set to the system's own reason
// ("No space left on device"). The caller owns the stream and closes it with fclose.
std::FILE* OpenOutputFile(const std::filesystem::path& path, std::string& error, std::size_t firstWriteBytes);

}  // namespace engine
