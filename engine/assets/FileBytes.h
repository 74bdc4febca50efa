#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// The most any input file of the game may hold (bundles, a folder's assets).
inline constexpr std::uintmax_t MAX_INPUT_FILE_BYTES = std::uintmax_t{256} << 20;
// The most a text a designer or tester writes by hand may hold: a table, a script.
inline constexpr std::uintmax_t MAX_TEXT_INPUT_BYTES = std::uintmax_t{16} << 20;

// Reads a whole file as raw bytes. False with `error` ("cannot read <path>: <reason>") when the
// file is missing, is not a regular file (a folder, a device such as /dev/zero), holds more than
// `maxBytes`, or cannot be read to the end.
bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string& error,
                   std::uintmax_t maxBytes = MAX_INPUT_FILE_BYTES);

}  // namespace engine
