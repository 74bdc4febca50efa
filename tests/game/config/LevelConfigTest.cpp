/*
 * Checks the chain from stage to wave to group to foe, and the rewards for a level. A stage builds
 * its waves from WaveJson, each wave builds its groups from GroupJson, and the blow counts also
 * need foe health and the hero's attack, so all four tables are loaded before any config is made.
 * Expected totals are written as sums that can be traced back to the rows in SetUp. The reward
 * tests need no tables.
 */
#include "game/config/ChapterStageConfig.h"
#include "game/config/GroupConfig.h"
#include "game/config/LvRewardInfo.h"
#include "game/config/WaveConfig.h"

#include "tests/game/config/ConfigTestSupport.h"


#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flankfist {
namespace {

using ::testing::ElementsAre;
using test::LoadTable;

class LevelConfigTest : public test::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        LoadTable("Hero", R"([{"ID": 1, "Size": [130, 200], "Attack": 10, "Health": 300}, {"ID": 2, "Size": [1, 1], "Attack": 4}])");
        // The healths 25, 30 and 10 are picked for an attack of 10: they take 3, 3 and 1 blows.
        LoadTable("FoeBasic", R"([{"ID": 3, "health": 25, "size": [1, 1]}, {"ID": 5, "health": 30, "size": [1, 1]},
                                  {"ID": 6, "health": 10, "size": [1, 1]}])");
        // Negative foe ids are used on purpose: the sign stays in the group's steps, while health
        // is looked up without it.
        LoadTable("Group", R"([{"ID": 1, "EnemyID": [3, 5], "interval": [2]}, {"ID": 2, "EnemyID": [3, -3, 3], "interval": []},
                               {"ID": 4, "EnemyID": [5, -6], "interval": [1.5, 3]}])");
        LoadTable("Wave", R"([{"ID": 10, "GroupID": [2, -2], "attackTime": 1.5}, {"ID": 11, "GroupID": [1, 4], "attackTime": 0.5}])");
    }
};

TEST_F(LevelConfigTest, GroupMakesOneStepPerFoeAndDefaultsItsInterval) {
    GroupConfig group;
    // The index picks the second row, while the id is taken from the first argument.
    group.initialize(2, GameJson::GroupJson[1]);
    EXPECT_EQ(group.id, 2);
    EXPECT_EQ(group.enemyGroups, (std::vector<std::vector<int>>{{3}, {-3}, {3}}));
    // An empty interval list becomes a single 0.
    EXPECT_THAT(group.intervals, ElementsAre(0.0));
    EXPECT_EQ(group.totalEnemyCount(), 3);

    GroupConfig spaced;
    spaced.initialize(4, GameJson::GroupJson[2]);
    EXPECT_THAT(spaced.intervals, ElementsAre(1.5, 3.0));
}

TEST_F(LevelConfigTest, BlowsNeededUseTheHerosBaseAttackAndRoundUp) {
    GroupConfig group;
    group.initialize(1, GameJson::GroupJson[0]);  // healths 25 and 30 against attack 10
    // ceil(25 / 10) + ceil(30 / 10) = 3 + 3. Rounding is done per foe; dividing the summed health
    // would also give 6 here, but not for hero 2, where 55 / 4 gives 14 instead of 15.
    EXPECT_DOUBLE_EQ(group.totalAttackCount(1), 6);

    // hero 2, attack 4: ceil(25 / 4) + ceil(30 / 4)
    EXPECT_DOUBLE_EQ(group.totalAttackCount(2), 7 + 8);
}

TEST_F(LevelConfigTest, NonPositiveHeroAttackCountsOneBlowPerFoe) {
    // Replaces the whole Hero table, so an attack of 0 is all that is left to divide by.
    LoadTable("Hero", R"([{"ID": 1, "Size": [130, 200], "Attack": 0}])");
    GroupConfig group;
    group.initialize(1, GameJson::GroupJson[0]);
    // Group 1 has two foes at one blow each, and the bad attack is logged.
    EXPECT_DOUBLE_EQ(group.totalAttackCount(1), 2);
    EXPECT_FALSE(errors.Lines().empty());
}

TEST_F(LevelConfigTest, WaveBuildsAGroupPerEntryFromTheAbsoluteId) {
    WaveConfig wave;
    wave.initialize(10, GameJson::WaveJson[0]);
    EXPECT_EQ(wave.id, 10);
    // The signed entry -2 is kept in the list, while the group built from it has id 2 and the same
    // foes.
    EXPECT_THAT(wave.groups, ElementsAre(2, -2));
    EXPECT_FLOAT_EQ(wave.attackTime, 1.5f);
    ASSERT_EQ(wave.groupConfigs.size(), 2u);
    EXPECT_EQ(wave.groupConfigs[0].id, 2);
    EXPECT_EQ(wave.groupConfigs[1].id, 2);
    EXPECT_EQ(wave.groupConfigs[1].enemyGroups, wave.groupConfigs[0].enemyGroups);
    EXPECT_EQ(wave.totalEnemyCount(), 6);
    EXPECT_DOUBLE_EQ(wave.totalEnemyAttackCount(1), 18);  // six foes of health 25, three blows each
}

TEST_F(LevelConfigTest, WaveWithAMissingGroupUsesTheFirstGroupRow) {
    WaveConfig wave;
    // No group 9 exists. The config keeps the id 9 but takes its foes, 3 and 5, from the first
    // row.
    wave.initialize(12, WaveStruct{12, {9}, 1.0});
    ASSERT_EQ(wave.groupConfigs.size(), 1u);
    EXPECT_EQ(wave.groupConfigs[0].id, 9);
    EXPECT_EQ(wave.groupConfigs[0].enemyGroups, (std::vector<std::vector<int>>{{3}, {5}}));
}

TEST_F(LevelConfigTest, StageRatesAndTotals) {
    // The chapter row is built in code, but its wave ids 10 and 11 are still looked up in the
    // loaded Wave table.
    ChapterStruct row;
    row.ChapterLevel = 2;
    row.healthRate = 1.25;
    row.attackRate = 1.1;
    row.defenseRate = 2;
    row.Wave = {10, 11};
    const ChapterStageConfig stage(3, row, 1, 1, 1);
    EXPECT_EQ(stage.id, 3);
    EXPECT_EQ(stage.chapterLevel, 2);
    EXPECT_FLOAT_EQ(stage.healthRate, 1.25f);
    EXPECT_EQ(stage.attackRate, 1.1f);  // the double narrowed to single precision
    EXPECT_FLOAT_EQ(stage.defenseRate, 2.0f);
    EXPECT_FLOAT_EQ(stage.interval, 0.1f);
    EXPECT_THAT(stage.waveIds, ElementsAre(10, 11));
    // Wave 10 has two groups of three foes, wave 11 two groups of two.
    EXPECT_EQ(stage.getTotalEnemyCount(), 6 + 4);
    // Wave 10 takes 18 blows. In wave 11, group 1 takes 3 + 3 and group 4 takes 3 for foe 5 and 1
    // for foe -6, whose health is 10.
    EXPECT_DOUBLE_EQ(stage.getTotalEnemyAttackCount(1), 18 + (3 + 3) + (3 + 1));

    // The third argument scales health, 1.25 * 2 = 2.5, and the fourth attack, 1.1 * 0.5 = 0.55.
    const ChapterStageConfig scaled(0, row, 2, 0.5f, 1);
    EXPECT_FLOAT_EQ(scaled.healthRate, 2.5f);
    EXPECT_FLOAT_EQ(scaled.attackRate, 0.55f);
}

TEST(LvRewardInfo, ParsesWeaponTextsLaterWinning) {
    // Each text is an id and a count. The second entry for 5 replaces the first, giving 3 and not
    // the sum 4, and "9" has no count and is skipped.
    const std::vector<std::string> texts = {"5:1", "7:2", "5:3", "9"};
    const LvRewardInfo info = LvRewardInfo::Init(200, &texts, 4);
    EXPECT_EQ(info.GetGold(), 200);
    EXPECT_EQ(info.GetWeapon(), (std::map<int, int>{{5, 3}, {7, 2}}));
    EXPECT_EQ(info.GetCoahuilite(), 4);
}

TEST(LvRewardInfo, SkipsTextsThatAreNotTwoNumbers) {
    const engine::test::ErrorLog quiet;
    // Only "12:3" and " 8 : 2 " survive: spaces around the numbers are allowed, but a missing,
    // extra or non-numeric part drops the text. The bare "12" does not disturb the earlier entry
    // for 12.
    const std::vector<std::string> texts = {"12:3", "12", "1:2:3", "a:1", "4:", " 8 : 2 "};
    const LvRewardInfo info = LvRewardInfo::Init(0, &texts, 0);
    EXPECT_EQ(info.GetWeapon(), (std::map<int, int>{{12, 3}, {8, 2}}));
    // A null list means no weapons.
    EXPECT_TRUE(LvRewardInfo::Init(50, nullptr, 0).GetWeapon().empty());
}

}  // namespace
}  // namespace flankfist
