#include <gtest/gtest.h>

#include "game/config/GameJson.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "tests/game/progress/ProgressGlobals.h"
#include "tests/support/GameGlobals.h"

namespace flankfist {
namespace {

// What one test leaves behind in the layers this program links (config and progress), the next
// must not see: the one reset puts every layer back, the highest first.
TEST(GameGlobals, OneResetPutsBackTheTablesAndTheProgressATestChanged) {
    GameJson::ChapterJson.emplace_back();
    GameJson::LanguageJson.emplace_back();
    GameGlobalData::gold = 500;
    GameGlobalData::HeroID = 2;
    GameGlobalData::CurPassLeveList = {1, 2};
    GameGlobalData::WithOutSDK = true;
    PlayerUpgradeManager::Instance().upgradeAckTimes = 3;

    testsupport::ResetGameGlobals();

    EXPECT_TRUE(GameJson::ChapterJson.empty());
    EXPECT_TRUE(GameJson::LanguageJson.empty());
    EXPECT_EQ(GameGlobalData::gold, 0);
    EXPECT_EQ(GameGlobalData::HeroID, 1);
    EXPECT_TRUE(GameGlobalData::CurPassLeveList.empty());
    EXPECT_FALSE(GameGlobalData::WithOutSDK);
    EXPECT_EQ(PlayerUpgradeManager::Instance().upgradeAckTimes, 0);
}

}  // namespace
}  // namespace flankfist
