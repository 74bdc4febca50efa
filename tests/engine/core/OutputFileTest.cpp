#include "engine/core/OutputFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class OutputFile : public ::testing::Test {
protected:
    void SetUp() override {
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
};

class OutputFileRefuses : public OutputFile, public ::testing::WithParamInterface<Refusal> {};

TEST_P(OutputFileRefuses, WithTheSystemsReason) {
    std::string error;
    std::FILE* file = engine::OpenOutputFile(GetParam().path, error, 4096);
    EXPECT_EQ(file, nullptr);
    if (file != nullptr) std::fclose(file);
    EXPECT_EQ(error, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputFileRefuses,
                         ::testing::Values(Refusal{"MissingFolder", "/nonexistent-folder/t.jsonl", "No such file or directory"},
                                           Refusal{"FullDevice", "/dev/full", "No space left on device"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutputFile, ADeviceThatTakesWritesOpensWhateverTheFirstWrite) {
    std::string error;
    std::FILE* file = engine::OpenOutputFile("/dev/null", error, 1 << 20);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(std::fclose(file), 0);
}

TEST_F(OutputFile, ARegularFileOpensEmptyWithNothingClaimedLeft) {
    const fs::path path = _dir / "t.jsonl";
    std::string error;
    std::FILE* file = engine::OpenOutputFile(path, error, 1 << 17);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_GE(std::fputs("line\n", file), 0);
    EXPECT_EQ(std::fclose(file), 0);
    EXPECT_EQ(fs::file_size(path), 5u);
}

// A file system without room for the first write refuses at open. A file size limit below the
// first write stands in for a full disk here (mounting a small one needs privileges tests lack):
// the file system refuses the claimed room the same way, only with its own reason.
TEST_F(OutputFile, RoomForTheFirstWriteIsAskedForAtOpen) {
    const fs::path path = _dir / "t.jsonl";
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    std::string fitsError;
    std::FILE* tooLarge = engine::OpenOutputFile(path, error, 1 << 17);
    std::FILE* fits = engine::OpenOutputFile(_dir / "fits.jsonl", fitsError, 1024);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(tooLarge, nullptr);
    if (tooLarge != nullptr) std::fclose(tooLarge);
    EXPECT_EQ(error, "File too large");
    EXPECT_NE(fits, nullptr) << fitsError;
    if (fits != nullptr) std::fclose(fits);
    EXPECT_EQ(fs::file_size(path), 0u) << "the claimed room is given back";
}

}  // namespace
