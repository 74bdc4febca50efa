/*
 * Checks what LvRewardManager::GetLvReward pays for a chapter won or lost. The fixture puts two
 * reward rows into GameJson::LvRewardJson, and the tests ask the singleton for a reward and
 * compare it with those rows. A parameterized suite covers the share of gold paid after a loss,
 * and lookups that find no row are checked through the fixture's problems list.
 */
#include "game/progress/LvRewardManager.h"

#include "tests/game/progress/ProgressFixture.h"

namespace flankfist {
namespace {

class LvRewardManagerTest : public testing::ProgressFixture {
protected:
    void SetUp() override {
        // The base call comes first because it resets the game globals; rows added before it could
        // be lost.
        ProgressFixture::SetUp();
        AddReward(1, 200, {"12:3", "12", "7:1"}, 5);
        AddReward(2, 100, {}, 0);
    }

    static void AddReward(int id, int firstGold, std::vector<std::string> weapons, int ore) {
        LvRewardStruct row;
        row.ID = id;
        row.FirstGold = firstGold;
        row.RepeatGold = 1;
        row.FirstWeapon = std::move(weapons);
        row.FirstCoahuilite = ore;
        GameJson::LvRewardJson.push_back(row);
    }
};

TEST_F(LvRewardManagerTest, ACompletedChapterPaysTheFirstClearReward) {
    const LvRewardInfo reward = LvRewardManager::Instance().GetLvReward(1, true, 4, 5);
    EXPECT_EQ(reward.GetGold(), 200);
    // An entry reads as id:count, so "12:3" gives 3 of id 12, and the bare "12" leaves that count
    // at 3.
    EXPECT_EQ(reward.GetWeapon(), (std::map<int, int>{{7, 1}, {12, 3}}));
    EXPECT_EQ(reward.GetCoahuilite(), 5);
}

struct LossCase {
    int chapter;
    int lvId;
    int totalLv;
    int gold;

    friend void PrintTo(const LossCase& c, std::ostream* os) {
        *os << "chapter " << c.chapter << ", lvId " << c.lvId << " of " << c.totalLv << " stages: " << c.gold
            << " gold";
    }
};

class LostBattleTest : public LvRewardManagerTest, public ::testing::WithParamInterface<LossCase> {};

// The expected gold is FirstGold * lvId / totalLv, cut to a whole number: 200 * 2 / 5 = 80. A
// negative lvId or a total of 0 pays 0.
TEST_P(LostBattleTest, PaysTheShareOfTheChapterReached) {
    const LvRewardInfo reward =
        LvRewardManager::Instance().GetLvReward(GetParam().chapter, false, GetParam().lvId, GetParam().totalLv);
    EXPECT_EQ(reward.GetGold(), GetParam().gold);
    EXPECT_TRUE(reward.GetWeapon().empty());
    EXPECT_EQ(reward.GetCoahuilite(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shares, LostBattleTest,
                         ::testing::Values(LossCase{1, 2, 5, 80},    // lost on the fourth stage
                                           LossCase{1, 0, 5, 0},     // lost on the second stage
                                           LossCase{2, 1, 3, 33},    // 33.33... truncated
                                           LossCase{1, -1, 5, 0},    // lost on the first stage: never negative
                                           LossCase{2, -1, 1, 0},
                                           LossCase{1, 3, 0, 0}));  // a chapter without stages

TEST_F(LvRewardManagerTest, LosingOnTheFirstStageCostsNoGold) {
    GameGlobalData::gold = 500;
    // Without the floor at 0 the share would be 200 * -1 / 5 = -40, leaving 460.
    GameGlobalData::gold += LvRewardManager::Instance().GetLvReward(1, false, -1, 5).GetGold();
    EXPECT_EQ(GameGlobalData::gold, 500);
}

TEST_F(LvRewardManagerTest, AChapterWithoutARowIsPaidFromTheFirstRow) {
    const LvRewardInfo reward = LvRewardManager::Instance().GetLvReward(9, true, 0, 1);
    EXPECT_EQ(reward.GetGold(), 200);
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_EQ(problems[0], "============获取关卡奖励配置失败====chapterLv=9");
}

TEST_F(LvRewardManagerTest, AnEmptyTablePaysNothing) {
    GameJson::LvRewardJson.clear();
    // There is no first row to fall back on here, so even a win pays 0.
    EXPECT_EQ(LvRewardManager::Instance().GetLvReward(1, true, 0, 1).GetGold(), 0);
    EXPECT_FALSE(problems.empty());
}

}  // namespace
}  // namespace flankfist
