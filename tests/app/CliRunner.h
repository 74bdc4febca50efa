#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Runs the real executable in a scratch folder of the test's own and reads back what it wrote.
namespace clitest {

namespace fs = std::filesystem;

struct RunResult {
    int code = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) c = (c == '/') ? '_' : c;
        // The process id keeps checkouts that test at once on one machine out of each other's way.
        _dir = fs::temp_directory_path() / ("flankfist_cli_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override {
        if (!_keep) fs::remove_all(_dir);
    }

    // Leaves the scratch folder in place after the test, so a failure's files can be read.
    void KeepScratch() { _keep = true; }

    fs::path File(const std::string& name) const { return _dir / name; }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }

    static std::string Read(const fs::path& path) { return ReadFile(path); }

    // `prefix` goes before the executable (a `timeout`, a `setpriv`).
    RunResult Flankfist(const std::string& args, const std::string& prefix = {}) const {
        const fs::path outFile = _dir / "stdout.txt";
        const fs::path errFile = _dir / "stderr.txt";
        const std::string cmd = prefix + std::string(FLANKFIST_BIN) + " " + args + " >" + outFile.string() + " 2>" +
                                errFile.string();
        const int status = std::system(cmd.c_str());
        RunResult r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Read(outFile);
        r.err = Read(errFile);
        return r;
    }

private:
    fs::path _dir;
    bool _keep = false;
};

}  // namespace clitest
