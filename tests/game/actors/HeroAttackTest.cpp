#include <cmath>
#include <string>
#include <vector>

#include "game/fsm/FsmRegistry.h"
#include "game/fsm/FsmManager.h"
#include "tests/game/actors/HeroFixture.h"
#include "tests/support/CaseNames.h"

namespace flankfist {
namespace {

using testing::FRAME;
using testing::HeroFixture;
using testing::WeaponRow;

// AtkDelay 0.25 s = 16 frames of 1/64 s.
constexpr int WIND_UP_FRAMES = 16;

class HeroAttackTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        HeroInBattle();
        foe = SpawnFoe(1.5f, -1);
        ASSERT_NE(foe, nullptr);
    }

    double FoeHealth() const { return foe->unitData->health(); }
    std::size_t Blows() const { return Lines("blow").size(); }

    EnemyBase* foe = nullptr;
};

TEST_F(HeroAttackTest, TheBlowLandsOnTheFirstFrameAtWhichTheWindUpHasPassed) {
    PressRight();
    Step();  // the command arrives in this frame
    ASSERT_EQ(HeroStateName(), "PlayerAttack");
    EXPECT_EQ(hero->Target(), foe);
    EXPECT_FALSE(hero->CanNextState());

    Step(WIND_UP_FRAMES - 1);
    EXPECT_EQ(FoeHealth(), 1000);
    EXPECT_FALSE(hero->CanNextState());

    Step();
    EXPECT_EQ(FoeHealth(), 1000 - 15);
    EXPECT_TRUE(hero->CanNextState());
    ASSERT_EQ(Blows(), 1u);
    const auto blow = Lines("blow").front();
    EXPECT_EQ(blow["source"], "Player0");
    EXPECT_EQ(blow["target"], foe->GetFsmKey());
    EXPECT_EQ(blow["change"], -15.0);
    EXPECT_EQ(blow["real"], -15.0);
    EXPECT_EQ(blow["health"], 985.0);
    EXPECT_EQ(blow["max"], 1000.0);
}

TEST_F(HeroAttackTest, ACommandDuringTheWindUpIsDroppedAndOneRightAfterTheBlowIsTaken) {
    PlayerManager::Instance().PlayerAttack(1);
    Step(WIND_UP_FRAMES / 2);
    PressLeft();  // would turn the hero round
    Step();
    EXPECT_TRUE(hero->IsFaceRight());
    EXPECT_EQ(HeroAnimations(), (std::vector<std::string>{"hold", "atk1"}));

    Step(WIND_UP_FRAMES / 2 - 2);
    PressRight();  // read in the frame the gate reopens, just after the blow
    Step();
    EXPECT_EQ(Blows(), 1u);
    EXPECT_EQ(HeroAnimations(), (std::vector<std::string>{"hold", "atk1", "atk2"}));
    EXPECT_EQ(Lines("blow").front()["f"], Lines("anim").back()["f"]);
}

TEST_F(HeroAttackTest, BothArrowsInOneFrameGiveOneCommandLeftFirst) {
    PressLeft();
    PressRight();
    Step();
    // Left, away from the only foe, is a retreat; right comes too late for the closed gate.
    EXPECT_EQ(hero->AnimDir(), -1);
    EXPECT_EQ(HeroAnimations(), (std::vector<std::string>{"hold", "back"}));
}

TEST_F(HeroAttackTest, BeingHurtDuringTheWindUpCancelsTheBlow) {
    PlayerManager::Instance().PlayerAttack(1);
    Step(5);
    hero->changeHealth(foe, -12, 0, 0, true, true);
    EXPECT_EQ(hero->curState, PlayerBase::State::Hurt);
    EXPECT_EQ(HeroStateName(), "PlayerAttack");  // the machine waits for the gate
    EXPECT_EQ(hero->heroData->health(), 100 - (12 - 2));

    Step(WIND_UP_FRAMES);
    EXPECT_EQ(FoeHealth(), 1000);
    EXPECT_EQ(Blows(), 1u);  // only the foe's blow on the hero
    EXPECT_TRUE(hero->CanNextState());
}

TEST_F(HeroAttackTest, AFoeThatLeftTheReachDuringTheWindUpIsNotHit) {
    PlayerManager::Instance().PlayerAttack(1);
    foe->transform().SetLocalPosition({1.7f, 0, 0});  // beyond 0.65 + 0.5 + range 0.5
    Step(WIND_UP_FRAMES + 1);
    EXPECT_EQ(FoeHealth(), 1000);
    EXPECT_TRUE(hero->CanNextState());
}

TEST_F(HeroAttackTest, AnAttackWithoutATargetStrikesNothing) {
    PlayerManager::Instance().PlayerAttack(-1);
    EXPECT_EQ(hero->Target(), nullptr);
    Step(WIND_UP_FRAMES + 1);
    EXPECT_EQ(FoeHealth(), 1000);
    EXPECT_EQ(Blows(), 0u);
}

TEST_F(HeroAttackTest, TheComboCyclesThroughAtkMaxAnimationsAndIsNeverReset) {
    std::vector<std::string> expected = {"hold"};
    for (int i = 0; i < 7; ++i) {
        PlayerManager::Instance().PlayerAttack(1);
        expected.push_back("atk" + std::to_string(i % 3 + 1));
        Step(WIND_UP_FRAMES);
    }
    EXPECT_EQ(HeroAnimations(), expected);
    EXPECT_EQ(hero->MaxAtk(), 3);

    // Neither a flinch, nor a reset, nor a revive starts the combo over.
    hero->changeHealth(foe, -12, 0, 0, true, true);
    PlayerManager::Instance().ReSetPlayer();
    PlayerManager::Instance().RevivePlayer();
    Step(WIND_UP_FRAMES);
    HeroInBattle();
    PlayerManager::Instance().PlayerAttack(1);
    EXPECT_EQ(HeroAnimations().back(), "atk2");
}

TEST_F(HeroAttackTest, TheAttackReturnsToHoldWhenItsAnimationHasPlayedOut) {
    PlayerManager::Instance().PlayerAttack(1);
    // atk1 lasts 0.5 s: the blow after 0.25 s, then a further 0.25 s of follow-through.
    Step(2 * WIND_UP_FRAMES - 1);
    EXPECT_EQ(HeroStateName(), "PlayerAttack");
    Step(1);
    EXPECT_EQ(HeroStateName(), "PlayerHold");
    EXPECT_EQ(HeroAnimations().back(), "hold");
}

TEST_F(HeroAttackTest, PausingTheMachinesStopsNeitherTheInputNorTheBlow) {
    FsmRegistry::Get()->Pause();
    PressRight();
    Step();
    EXPECT_EQ(HeroStateName(), "PlayerAttack");
    Step(WIND_UP_FRAMES);
    EXPECT_EQ(FoeHealth(), 985);
    EXPECT_TRUE(hero->CanNextState());
    // The state itself is frozen: it never finishes while paused.
    Step(64);
    EXPECT_EQ(HeroStateName(), "PlayerAttack");
    FsmRegistry::Get()->OnResume();
}

TEST_F(HeroAttackTest, AnAnimationShorterThanTheWindUpFinishesRightAfterTheBlow) {
    RestartWith(WeaponRow{.atkDelay = 0.75}, FRAME);
    HeroInBattle();
    PlayerManager::Instance().PlayerAttack(1);
    Step(48);  // the wind-up is over in this frame
    EXPECT_EQ(HeroStateName(), "PlayerAttack");
    Step(1);  // the state's first update with the gate open
    EXPECT_EQ(HeroStateName(), "PlayerHold");
}

struct ApproachCase {
    const char* name;
    float foeX;             // where the target stands when the command is given
    float foeXAfter;        // where it stands during the wind-up
    double moveSpeed;
    double attackStrength;
    float expectedHeroX;    // after the wind-up

    friend void PrintTo(const ApproachCase& c, std::ostream* os) { *os << c.name; }
};

class HeroApproachTest : public HeroFixture, public ::testing::WithParamInterface<ApproachCase> {};

// The hero faces right; 16 wind-up frames of 1/64 s.
TEST_P(HeroApproachTest, DuringTheWindUpTheHeroClosesInAndIsNudgedForward) {
    const ApproachCase& c = GetParam();
    RestartWith(WeaponRow{.moveSpeed = c.moveSpeed, .attackStrength = c.attackStrength}, FRAME);
    HeroInBattle();
    EnemyBase* foe = c.foeX != 0 ? SpawnFoe(c.foeX, -1) : nullptr;
    PlayerManager::Instance().PlayerAttack(1);
    if (foe != nullptr) foe->transform().SetLocalPosition({c.foeXAfter, 0, 0});
    Step(WIND_UP_FRAMES);
    EXPECT_NEAR(hero->Node().x, c.expectedHeroX, 1e-4);
    // The camera follows the hero.
    EXPECT_NEAR(PlayerManager::Instance().cam()->transform().position().x, hero->Node().x, 1e-6);
}

// Contact with the target: 1.3 / 2 + 1.0 / 2 + MoveGap 0.1 = 1.25.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroApproachTest,
    ::testing::Values(
        // 10 units/s for 0.25 s would cover 2.5; the hero stops at contact, 3 - 1.25.
        ApproachCase{"StopsAtContact", 3.0f, 3.0f, 10, 0, 1.75f},
        ApproachCase{"WalksWhileFarFromContact", 3.5f, 3.5f, 4, 0, 1.0f},
        // Already within MoveGap of the hero's front: only the nudge, 0.01 x 1 per second.
        ApproachCase{"OnlyTheNudgeWhenAlreadyClose", 1.2f, 1.2f, 10, 1, 16 * FRAME * 0.01f},
        // No target: the nudge uses the factor 500.
        ApproachCase{"NoTargetNudgesWithFactor500", 0.0f, 0.0f, 10, 0.01, 16 * FRAME * 500 * 0.01f},
        // A target that ended up behind the hero does not pull it backwards.
        ApproachCase{"ATargetBehindDoesNotPullBack", 2.0f, -1.0f, 10, 0, 0.0f}),
    testsupport::NamedBy(&ApproachCase::name));

}  // namespace
}  // namespace flankfist
