// Which foe the battle shows as a boss, and how: drawing only.
#include "game/ui/battle/BossPanel.h"

#include "engine/render/SkeletonRenderer.h"
#include "game/actors/FoeTell.h"
#include "game/level/LevelManager.h"
#include "tests/game/actors/HeroFixture.h"

namespace flankfist {
namespace {

class BossPanelTest : public testing::HeroFixture {
protected:
    // The fixture's one foe type, marked in its FoeBasic row or not.
    void MarkFoe(int boss) {
        GameJson::FoeJson.front().boss = boss;
        LevelManager::Instance().Init();
    }
};

TEST_F(BossPanelTest, AFoeTheTablesMarkIsABossWhereverItAppears) {
    MarkFoe(1);
    HeroInBattle();
    EnemyBase* foe = SpawnFoe(2.0f, -1);
    ASSERT_NE(foe, nullptr);
    // No stage at all, let alone a chapter's last wave: the mark alone makes it one.
    EXPECT_TRUE(BossPanel::IsChapterBoss(*foe));
}

TEST_F(BossPanelTest, AnUnmarkedFoeOutsideAChaptersLastWaveIsNone) {
    MarkFoe(0);
    HeroInBattle();
    EnemyBase* foe = SpawnFoe(2.0f, -1);
    ASSERT_NE(foe, nullptr);
    EXPECT_FALSE(BossPanel::IsChapterBoss(*foe));
}

// A boss drawn larger keeps its feet, and so its place and reach, where the rules put them; its
// label goes up with its head.
TEST_F(BossPanelTest, ABossIsDrawnLargerAboutItsFeetAndItsLabelRisesWithIt) {
    HeroInBattle();
    EnemyBase* foe = SpawnFoe(2.0f, -1);
    ASSERT_NE(foe, nullptr);
    Step();
    FoeTell* tell = foe->gameObject().GetComponent<FoeTell>();
    ASSERT_NE(tell, nullptr);
    const float labelBefore = foe->HpParent->transform().localPosition().y;
    tell->SetDrawScale(1.2f);
    Step();
    EXPECT_FLOAT_EQ(foe->gameObject().GetComponent<engine::SkeletonRenderer>()->drawScale(), 1.2f);
    EXPECT_NEAR(foe->HpParent->transform().localPosition().y, labelBefore * 1.2f, 1e-4f);
    EXPECT_EQ(foe->Node().x, 2.0f);
    EXPECT_FLOAT_EQ(std::fabs(foe->transform().localScale().x), 1.0f);
}

}  // namespace
}  // namespace flankfist
