/*
 * Checks that opening an output file also asks for the room its first write needs, so that a
 * missing folder, a full disk or a size limit is reported at open with the system's own error
 * text. The fixture gives each test a fresh temporary folder and deletes it afterwards. The cases
 * of scarce room either lower a limit of this process and put it back, or fork a child that mounts
 * a tiny file system and answers through its exit code.
 */
#include "engine/core/OutputFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/CaseNames.h"

namespace {

namespace fs = std::filesystem;

class OutputFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // string of our own.
        std::string pattern = (fs::temp_directory_path() / "output-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override { fs::remove_all(_dir); }

    fs::path _dir;
};

struct Refusal {
    const char* name;
    const char* path;
    const char* reason;

    // gtest finds this by argument lookup and prints the case's name instead of the raw bytes of
    // the struct.
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class OutputFileRefuses : public OutputFile, public ::testing::WithParamInterface<Refusal> {};

TEST_P(OutputFileRefuses, WithTheSystemsReason) {
    std::string error;
    std::FILE* file = engine::OpenOutputFile(GetParam().path, error, 4096);
    EXPECT_EQ(file, nullptr);
    if (file != nullptr) std::fclose(file);
    EXPECT_EQ(error, GetParam().reason);
}

// /dev/full can be opened and fails at each write, so its refusal has to come from trying for
// room, not from the open itself.
INSTANTIATE_TEST_SUITE_P(Cases, OutputFileRefuses,
                         ::testing::Values(Refusal{"MissingFolder", "/nonexistent-folder/t.jsonl", "No such file or directory"},
                                           Refusal{"FullDevice", "/dev/full", "No space left on device"}),
                         testsupport::NamedBy(&Refusal::name));

TEST_F(OutputFile, ADeviceThatTakesWritesOpensWhateverTheFirstWrite) {
    std::string error;
    // A character device has no room to set aside, so asking for 1 MiB must not be taken as a
    // refusal.
    std::FILE* file = engine::OpenOutputFile("/dev/null", error, 1 << 20);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(std::fclose(file), 0);
}

TEST_F(OutputFile, ARegularFileOpensEmptyWithNothingClaimedLeft) {
    const fs::path path = _dir / "t.jsonl";
    std::string error;
    std::FILE* file = engine::OpenOutputFile(path, error, 1 << 17);
    ASSERT_NE(file, nullptr) << error;
    // The file is still open here: the 128 KiB asked for must not show in its size.
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_GE(std::fputs("line\n", file), 0);
    EXPECT_EQ(std::fclose(file), 0);
    // Five bytes for "line\n" means that writing began at offset 0 and no padding was left behind.
    EXPECT_EQ(fs::file_size(path), 5u);
}

// A file size limit below the first write is refused at open the way a full disk is, with its own
// reason; unlike the small disk below, it needs no privilege to set up.
TEST_F(OutputFile, RoomForTheFirstWriteIsAskedForAtOpen) {
    const fs::path path = _dir / "t.jsonl";
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default; while it is ignored,
    // the call fails with EFBIG instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. With the hard limit untouched, the old value can be restored
    // without privilege.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    std::string fitsError;
    // 131072 bytes are over the limit of 4096, while the 1024 of the next call are within it.
    std::FILE* tooLarge = engine::OpenOutputFile(path, error, 1 << 17);
    std::FILE* fits = engine::OpenOutputFile(_dir / "fits.jsonl", fitsError, 1024);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and signal handler belong to the whole process, so both are back before an expectation
    // can fail and report.
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(tooLarge, nullptr);
    if (tooLarge != nullptr) std::fclose(tooLarge);
    EXPECT_EQ(error, "File too large");
    EXPECT_NE(fits, nullptr) << fitsError;
    if (fits != nullptr) std::fclose(fits);
    // file_size throws for a missing path, so this also needs the refused file to exist, empty.
    EXPECT_EQ(fs::file_size(path), 0u) << "the claimed room is given back";
}

// What the child of the test below found on its small file system.
enum SmallDisk { ALL_AS_EXPECTED = 0, OPENED_WITHOUT_ROOM = 1, REFUSED_WITH_ROOM = 2, WRONG_REASON = 3, NO_MOUNT = 77 };

// In a child with mounts of its own (they go when it exits), a 64 KiB file system mounted over
// `dir`: a first write of 128 KiB has no room, one of 4 KiB has, and none has once it is full.
int OnASmallDisk(const fs::path& dir) {
    // A mount namespace alone takes privilege; where that is denied, a new user namespace made
    // with it grants the right to mount inside.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return NO_MOUNT;
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) return NO_MOUNT;
    const auto opens = [&](const char* name, std::size_t firstWrite, std::string& error) {
        std::FILE* file = engine::OpenOutputFile(dir / name, error, firstWrite);
        if (file != nullptr) std::fclose(file);
        return file != nullptr;
    };
    std::string error;
    if (opens("large.jsonl", 1 << 17, error)) return OPENED_WITHOUT_ROOM;
    if (error != "No space left on device") return WRONG_REASON;
    // 4096 bytes fit into 65536, unless the refused large file had kept the whole disk.
    if (!opens("small.jsonl", 4096, error)) return REFUSED_WITH_ROOM;
    const int fill = ::open((dir / "fill").c_str(), O_WRONLY | O_CREAT, 0644);
    static const char block[4096] = {};
    // Ends when a write fails because the disk is full.
    while (::write(fill, block, sizeof block) > 0) {
    }
    ::close(fill);
    if (opens("full.jsonl", 4096, error)) return OPENED_WITHOUT_ROOM;
    return error == "No space left on device" ? ALL_AS_EXPECTED : WRONG_REASON;
}

TEST_F(OutputFile, ASmallDiskRefusesAtOpenWhatItHasNoRoomFor) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips the fixture's TearDown and gtest's own ending, which belong to the parent.
    if (child == 0) ::_exit(OnASmallDisk(_dir));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read, so it fails here.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NO_MOUNT) GTEST_SKIP() << "this machine lets no test mount a file system";
    EXPECT_EQ(WEXITSTATUS(status), ALL_AS_EXPECTED);
}

}  // namespace
