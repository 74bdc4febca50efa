#include <gtest/gtest.h>

#include "game/config/GameJson.h"
#include "game/progress/GameGlobalData.h"
#include "game/progress/PlayerUpgradeManager.h"
#include "game/sim/UpgradePlan.h"
#include "tests/game/progress/ProgressGlobals.h"
#include "tests/support/CaseNames.h"
#include "tests/support/GameGlobals.h"

namespace flankfist {
namespace {

// Two chapters of two stages, an attack ladder 10/20/30 and a health ladder 15/15/15. A level's
// UnlockLv is what the next level needs: the third level of each needs chapter 3.
class ApplyUpgradePlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGameGlobals();
        GameJson::ChapterJson = {Chapter(1), Chapter(1), Chapter(2), Chapter(2)};
        GameJson::LvRewardJson = {Reward(1, 40), Reward(2, 100)};
        GameJson::UpgradeAckJson = {Row<UpgradeAckStruct>(1, 1, 10), Row<UpgradeAckStruct>(2, 3, 20),
                                    Row<UpgradeAckStruct>(3, 3, 30)};
        GameJson::UpgradeHpJson = {Row<UpgradeHPStruct>(1, 1, 15), Row<UpgradeHPStruct>(2, 3, 15),
                                   Row<UpgradeHPStruct>(3, 3, 15)};
        GameJson::WeaponMeleeJson = {WeaponMeleeConfigStruct{}, WeaponMeleeConfigStruct{}};
    }
    void TearDown() override { testsupport::ResetGameGlobals(); }
    static ChapterStruct Chapter(int number) {
        ChapterStruct row;
        row.ChapterLevel = number;
        return row;
    }
    static LvRewardStruct Reward(int chapter, int gold) {
        LvRewardStruct row;
        row.ID = chapter;
        row.FirstGold = gold;
        return row;
    }
    template <class Table>
    static Table Row(int level, int unlock, int cost) {
        Table row;
        row.ID = level;
        row.UnlockLv = unlock;
        row.BaseValue = level * 5;
        row.CostCoin = cost;
        return row;
    }
};

TEST_F(ApplyUpgradePlanTest, FixedLevelsAreGivenAsTheyAre) {
    UpgradePlan plan;
    plan.atk = 3;
    plan.hp = 1;
    const BoughtLevels levels = ApplyUpgradePlan(plan, 1);
    EXPECT_EQ(levels.atk, 3);
    EXPECT_EQ(levels.hp, 1);
    EXPECT_EQ(GameGlobalData::gold, 0) << "fixed levels cost nothing";
}

struct AffordCase {
    const char* name;
    int chapter;
    double startingGold;
    int atk;
    int hp;
    double goldLeft;

    friend void PrintTo(const AffordCase& c, std::ostream* os) { *os << c.name; }
};

class Affordable : public ApplyUpgradePlanTest, public ::testing::WithParamInterface<AffordCase> {};

TEST_P(Affordable, BuysTheCheaperLevelWhileTheGoldLasts) {
    const AffordCase& c = GetParam();
    GameGlobalData::gold = c.startingGold;
    UpgradePlan plan;
    plan.affordable = true;
    const BoughtLevels levels = ApplyUpgradePlan(plan, c.chapter);
    EXPECT_EQ(levels.atk, c.atk);
    EXPECT_EQ(levels.hp, c.hp);
    EXPECT_DOUBLE_EQ(GameGlobalData::gold, c.goldLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Affordable,
    ::testing::Values(
        // Chapter 1 brings no earlier rewards: 25 gold buys attack (10, cheaper), then health (15).
        AffordCase{"StartingGoldOnly", 1, 25, 1, 1, 0},
        // Chapter 2 adds chapter 1's 40: 65 gold; attack 10, health 15, health 15, attack 20,
        // and the third levels are locked (they need chapter 3).
        AffordCase{"EarlierRewardsAddUp", 2, 25, 2, 2, 5},
        // Chapter 3 adds 40 + 100: 140 gold; 10 + 15 + 15 + 15 + 20 + 30 = 105 buys everything.
        AffordCase{"EverythingWhenRichEnough", 3, 0, 3, 3, 35}, AffordCase{"NothingWithoutGold", 1, 5, 0, 0, 5}),
    testsupport::NamedBy(&AffordCase::name));

}  // namespace
}  // namespace flankfist
