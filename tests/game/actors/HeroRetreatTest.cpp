/*
 * Checks the hero's slide away from a foe: its length and duration, the gate that is closed
 * meanwhile, and what a pause, a new command or a death does to it. StartRetreat() sets up the foe
 * and gives the tap, then the tests step the engine and read positions. A restart has to come
 * before StartRetreat(), because it replaces the hero on which the move counter is registered.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/fsm/FsmRegistry.h"
#include "game/actors/PlayerBack.h"
#include "game/fsm/FsmManager.h"
#include "tests/game/actors/HeroFixture.h"

namespace flankfist {
namespace {

using testing::HeroFixture;
using testing::WeaponRow;

// Length of a whole retreat, without a sign: a slide to the left from x = 0 ends at -RETREAT.
constexpr float RETREAT = 3.225f;

class HeroRetreatTest : public HeroFixture, public ::testing::WithParamInterface<float> {
protected:
    // A foe in front on the right and a tap to the left: a retreat to the left.
    void StartRetreat() {
        HeroInBattle();
        ASSERT_NE(SpawnFoe(2.0f, -1), nullptr);
        hero->onPositionChanged.Add([this] { ++moves; });
        PlayerManager::Instance().PlayerAttack(-1);
        ASSERT_EQ(HeroStateName(), "PlayerBack");
    }

    double BackgroundShift() const {
        double sum = 0;
        for (const auto& line : Lines("notify")) {
            // Each notification carries only a part of the shift, so the parts are summed; a whole
            // retreat gives -3.225 / 10.8, about -0.2986.
            if (line["name"] == "BG_VIEW_MVOE") sum += line["body"].get<double>();
        }
        return sum;
    }

    int moves = 0;
};

TEST_P(HeroRetreatTest, TheHeroSlidesTheWholeDistanceWhateverTheFrameTime) {
    RestartWith(WeaponRow{}, GetParam());
    StartRetreat();
    StepSeconds(0.3);
    EXPECT_NEAR(hero->Node().x, -RETREAT, 1e-4);
    EXPECT_NEAR(hero->LogicalNode().x, -RETREAT, 1e-4);
    EXPECT_NEAR(PlayerManager::Instance().cam()->transform().position().x, -RETREAT, 1e-4);
    EXPECT_NEAR(BackgroundShift(), -RETREAT / 10.8, 1e-5);
    EXPECT_GT(moves, 0);
    // It keeps its facing and remembers that it stepped back.
    EXPECT_TRUE(hero->IsFaceRight());
    EXPECT_TRUE(hero->heroData->hasBack());
    StepSeconds(0.5);
    EXPECT_NEAR(hero->Node().x, -RETREAT, 1e-4);
    EXPECT_EQ(HeroStateName(), "PlayerHold");
}

// The last frame time, 0.3 s, is longer than the whole slide of 7/30 s, so a single frame has to
// cover the full distance without overshooting.
INSTANTIATE_TEST_SUITE_P(FrameTimes, HeroRetreatTest,
                         ::testing::Values(1.0f / 64, 1.0f / 60, 1.0f / 30, 0.1f, 0.3f));

TEST_F(HeroRetreatTest, TheSlideTakesSevenThirtiethsOfASecondAndTheGateWithIt) {
    StartRetreat();
    Step(14);  // 14/64 s < 7/30 s
    EXPECT_LT(hero->Node().x, -3.0f);
    EXPECT_GT(hero->Node().x, -RETREAT);
    EXPECT_FALSE(hero->CanNextState());
    Step(1);  // 15/64 s > 7/30 s
    EXPECT_NEAR(hero->Node().x, -RETREAT, 1e-4);
    EXPECT_TRUE(hero->CanNextState());
}

TEST_F(HeroRetreatTest, PausingTheMachinesFreezesTheSlideButNotTheGate) {
    StartRetreat();
    Step(5);
    const float frozenAt = hero->Node().x;
    FsmRegistry::Get()->Pause();
    // 5 + 20 frames exceed the 15 for which the gate stays closed, so it opens although the hero
    // has not moved. Once resumed, the slide continues from where it stopped.
    Step(20);
    EXPECT_EQ(hero->Node().x, frozenAt);
    EXPECT_TRUE(hero->CanNextState());
    FsmRegistry::Get()->OnResume();
    Step(20);
    EXPECT_NEAR(hero->Node().x, -RETREAT, 1e-4);
}

TEST_F(HeroRetreatTest, ACommandAfterTheSlideCutsTheRestOfTheRetreatShort) {
    StartRetreat();
    // The gate has just opened, but the back animation still has 17 of its 32 frames to play.
    Step(15);
    PlayerManager::Instance().PlayerAttack(1);
    EXPECT_EQ(HeroStateName(), "PlayerAttack");
    EXPECT_NEAR(hero->Node().x, -RETREAT, 1e-4);
}

// A death cuts the slide short; the next retreat must still be a whole one.
TEST_F(HeroRetreatTest, ARetreatCutShortByDeathDoesNotSpoilTheNextOne) {
    StartRetreat();
    Step(5);
    hero->changeHealth(nullptr, -1000, 0, 0, true, true);
    ASSERT_EQ(HeroStateName(), "PlayerDeath");

    PlayerManager::Instance().ReSetPlayer();
    HeroInBattle();
    Step(1);
    PlayerManager::Instance().PlayerAttack(-1);
    ASSERT_EQ(HeroStateName(), "PlayerBack");
    // The first slide ended after 5 of its 15 frames; any progress left over from it would make
    // this one miss -RETREAT.
    StepSeconds(0.3);
    EXPECT_NEAR(hero->Node().x, -RETREAT, 1e-4);
    EXPECT_EQ(HeroAnimations().back(), "back");
}

}  // namespace
}  // namespace flankfist
