#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace engine::test {

// A fresh folder under the system temp folder, removed with everything in it on destruction.
// The name carries the test's name and a random part, so parallel runs never share one.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "flankfist-";
        name += info != nullptr ? std::string(info->test_suite_name()) + "-" + info->name() : "test";
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        std::random_device random;
        _path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(random()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Writes `bytes` to Path()/relative, creating folders on the way; returns the full path.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& bytes) const {
        const std::filesystem::path full = _path / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        return full;
    }

private:
    std::filesystem::path _path;
};

// Collects the engine log's error lines while alive and keeps them off the console.
class ErrorLog {
public:
    ErrorLog() {
        log::SetConsoleEnabled(false);
        _handle = log::AddListener([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) _lines.emplace_back(text);
        });
    }
    ~ErrorLog() {
        log::RemoveListener(_handle);
        log::SetConsoleEnabled(true);
    }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    int _handle = 0;
    std::vector<std::string> _lines;
};

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::test
