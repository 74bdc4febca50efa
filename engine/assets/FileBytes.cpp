/*
 * Reads a regular file in blocks into a string, holding it to a size limit both before and during
 * the read.
 */
#include "engine/assets/FileBytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::string& error, std::uintmax_t maxBytes) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "cannot read " + path.string() + ": " +
                (std::filesystem::exists(path, code) ? "not a regular file" : "no such file");
        return false;
    }
    const auto tooLarge = [&] {
        error = "cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) + " bytes, the most it may hold";
        return false;
    };
    // When the size cannot be read, file_size returns the largest value and sets `code`. Without
    // the test of `code` that would be reported as too large; instead the open below gets to give
    // the reason.
    if (std::filesystem::file_size(path, code) > maxBytes && !code) return tooLarge();
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot read " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    std::string bytes;
    char buffer[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        // The size was checked, but a file may still grow while it is read.
        if (bytes.size() + got > maxBytes) return tooLarge();
        bytes.append(buffer, got);
    }
    // fread returns 0 at the end of the file and on an error alike, so ferror has to tell them
    // apart.
    if (std::ferror(file.get())) {
        error = "cannot read " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    // `out` is first touched here, so a failed read leaves the caller's string as it was.
    out = std::move(bytes);
    return true;
}

}  // namespace engine
