#include "engine/core/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Whether a regular file has room for `bytes` on its file system: the blocks are claimed, then
// given back by emptying the file again. Returns 0, or the errno that refused them.
int ClaimRoom(int fd, std::size_t bytes) {
    struct stat info {};
    if (bytes == 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    const int refused = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes));
    if (::ftruncate(fd, 0) != 0 && refused == 0) return errno;
    // A file system that cannot claim room ahead says so; it is not a full one.
    return refused == EOPNOTSUPP || refused == EINVAL ? 0 : refused;
}

}  // namespace

std::FILE* OpenOutputFile(const std::filesystem::path& path, std::string& error, std::size_t firstWriteBytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // A write of no bytes changes nothing, yet the kernel still asks the file whether it takes
    // writes: a full device answers "No space left on device" here.
    const int refused = ::write(fd, "", 0) < 0 ? errno : ClaimRoom(fd, firstWriteBytes);
    if (refused != 0) {
        error = std::strerror(refused);
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        error = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

}  // namespace engine
