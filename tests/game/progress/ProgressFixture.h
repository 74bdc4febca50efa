#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/config/GameJson.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/game/progress/ProgressGlobals.h"
#include "tests/support/GameGlobals.h"

namespace flankfist::testing {

// Each test gets a fresh preferences file, the progress holder at its start-of-process values,
// no upgrades, and an empty set of tables it fills as it needs. Warnings and errors are collected.
class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetConsoleEnabled(false);
        _listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) problems.emplace_back(text);
        });
        engine::prefs::Open(PrefsFile());
        testsupport::ResetGameGlobals();
    }

    void TearDown() override {
        testsupport::ResetGameGlobals();
        engine::prefs::Open({});
        engine::log::RemoveListener(_listener);
        engine::log::SetConsoleEnabled(true);
    }

    // A chapter table with the given number of stages per chapter, chapters numbered from 1.
    static void SetChapters(const std::vector<int>& stagesPerChapter) {
        GameJson::ChapterJson.clear();
        int id = 1;
        for (std::size_t chapter = 0; chapter < stagesPerChapter.size(); ++chapter) {
            for (int stage = 1; stage <= stagesPerChapter[chapter]; ++stage) {
                ChapterStruct row;
                row.ID = id++;
                row.ChapterLevel = static_cast<int>(chapter) + 1;
                row.StageLevel = stage;
                GameJson::ChapterJson.push_back(row);
            }
        }
    }

    std::filesystem::path PrefsFile() const { return folder.Path() / "prefs.txt"; }

    engine::prefs::testing::TempFolder folder;
    std::vector<std::string> problems;

private:
    int _listener = 0;
};

}  // namespace flankfist::testing
