/*
 * Reads a file whole through a POSIX descriptor and renames an unusable one to a free name in the
 * same folder.
 */
#include "engine/prefs/FileAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>

namespace engine::prefs {
namespace {

// Local time, because the player (or whoever helps them) looks for the file by date.
std::string TimestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& file, std::string& text, std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    std::string bytes;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // A signal interrupted the read before any byte arrived, so it is simply tried again.
            if (errno == EINTR) continue;
            problem = std::strerror(errno);
            ::close(fd);
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // Assigned only after the end of the file was reached, so a failed read leaves the caller's
    // text as it was.
    text = std::move(bytes);
    return true;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".corrupt-" + TimestampNow();
    std::filesystem::path target = base;
    std::error_code ec;
    // Looks at the link itself, so a dangling symlink also counts as taken. The search is needed
    // because rename would silently replace an existing file, such as one set aside within the
    // same second.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return target;
}

}  // namespace engine::prefs
