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
        ResetHolder();
        GameJson::ChapterJson.clear();
        GameJson::UpgradeHpJson.clear();
        GameJson::UpgradeAckJson.clear();
        GameJson::UpgradeDefJson.clear();
        GameJson::LvRewardJson.clear();
        auto& upgrades = PlayerUpgradeManager::Instance();
        upgrades.upgradeHpTimes = upgrades.upgradeAckTimes = upgrades.upgradeDefTimes = 0;
        upgrades.SetUpgradeReports({}, {});
    }

    void TearDown() override {
        engine::prefs::Open({});
        engine::log::RemoveListener(_listener);
        engine::log::SetConsoleEnabled(true);
    }

    static void ResetHolder() {
        GameGlobalData::gold = 0;
        GameGlobalData::diamond = 0;
        GameGlobalData::isSound = false;
        GameGlobalData::IsShake = false;
        GameGlobalData::isPause = false;
        GameGlobalData::UnLockLevelID = 1;
        GameGlobalData::CurEnterLevelID = 1;
        GameGlobalData::CurLevelIsPass = false;
        GameGlobalData::CurPassLeveList.clear();
        GameGlobalData::CurSelectChapter = 0;
        GameGlobalData::CurWeaponType = 0;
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
