/*
 * Strikes the hero with blows and follows each health change through to the hero's state, health
 * bar, hurt counter and, when it kills, the report of the lost battle. Strike() goes straight to
 * changeHealth(), so a blow lands at the exact point between two frames that a test has chosen,
 * while Step() lets the animations and the gate run on. Results are read from the hero itself and
 * from the trace the fixture records. HeroDeathTest reuses the same foe and helpers to repeat the
 * killing blow with the gate open and closed.
 */
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/fsm/FsmRegistry.h"
#include "game/fsm/FsmManager.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "tests/game/actors/HeroFixture.h"
#include "tests/support/CaseNames.h"

namespace flankfist {
namespace {

using testing::FRAME;
using testing::HeroFixture;

// Foe blows lose 2 to the hero's defence.
class HeroDamageTest : public HeroFixture {
protected:
    // The base set-up has to come first: it creates the hero that HeroInBattle() places and the
    // engine that SpawnFoe() steps until the foe has loaded.
    void SetUp() override {
        HeroFixture::SetUp();
        HeroInBattle();
        foe = SpawnFoe(1.5f, -1);
        ASSERT_NE(foe, nullptr);
    }

    // Takes the strength as a positive number and negates it, because a negative change is damage
    // and a positive one heals. Strike(12) asks for -12, of which -10 is left after the defence.
    HealthObject Strike(double attack) { return hero->changeHealth(foe, -attack, 0, 0, true, true); }

    // The hero's state entries recorded in the last frame.
    std::vector<std::string> StatesThisFrame() const {
        std::vector<std::string> states;
        const auto lines = Lines("state");
        if (lines.empty()) return states;
        // The newest trace line tells which frame is current, so this must be called right after
        // the action under test, before any further step. The early return above also ensures that
        // back() has a line to return.
        const auto frame = trace->lines.back()["f"];
        for (const auto& line : lines) {
            if (line["fsm"] == hero->FsmKey() && line["f"] == frame) states.push_back(line["state"]);
        }
        return states;
    }

    EnemyBase* foe = nullptr;
};

TEST_F(HeroDamageTest, ABlowThatHurtsFlinchesTheHeroAndShowsOnTheBar) {
    const HealthObject blow = Strike(12);
    EXPECT_DOUBLE_EQ(blow.realChange(), -10);
    EXPECT_EQ(hero->heroData->health(), 90);
    EXPECT_EQ(hero->heroData->triggerHurtCount(), 1);
    EXPECT_EQ(HeroStateName(), "PlayerHurt");
    // The bar's width is the background's width times the share of health left, here 90 / 100.
    EXPECT_FLOAT_EQ(hero->HpSprite->size().x, hero->HpBg->size().x * 0.9f);
    EXPECT_FLOAT_EQ(hero->HpSprite->size().y, 0.2f);
    EXPECT_EQ(hero->HpTxt->text(), "90");
    const auto line = Lines("blow").back();
    EXPECT_EQ(line["source"], foe->GetFsmKey());
    EXPECT_EQ(line["target"], "Player0");
    EXPECT_EQ(line["real"], -10.0);
    EXPECT_EQ(line["health"], 90.0);
}

TEST_F(HeroDamageTest, ABlowTheDefenceSwallowsChangesNothing) {
    // 2 - 2 leaves no damage, and a blow without damage neither counts as a hurt nor interrupts
    // hold.
    Strike(2);
    EXPECT_EQ(hero->heroData->health(), 100);
    EXPECT_EQ(HeroStateName(), "PlayerHold");
    EXPECT_EQ(hero->heroData->triggerHurtCount(), 0);
}

TEST_F(HeroDamageTest, TheFlinchEndsAfterItsAnimationOrAtTheNextCommand) {
    Strike(12);
    Step(1);
    EXPECT_TRUE(hero->CanNextState());  // the flinch reopens the gate at once
    Step(22);                           // hurt lasts 0.375 s = 24 frames
    EXPECT_EQ(HeroStateName(), "PlayerHurt");
    Step(1);
    EXPECT_EQ(HeroStateName(), "PlayerHold");

    // This flinch is only one frame old when the command comes, so it cannot have ended by itself;
    // the open gate is what lets the attack in.
    Strike(12);
    Step(1);
    PlayerManager::Instance().PlayerAttack(1);
    EXPECT_EQ(HeroStateName(), "PlayerAttack");
}

TEST_F(HeroDamageTest, ASecondBlowRestartsTheFlinch) {
    Strike(12);
    Step(12);
    Strike(12);
    // 12 frames before the second blow and 23 after it make 35, well past the 24 at which the
    // first flinch alone would have ended.
    Step(23);
    EXPECT_EQ(HeroStateName(), "PlayerHurt");
    Step(1);
    EXPECT_EQ(HeroStateName(), "PlayerHold");
    EXPECT_EQ(HeroAnimations(), (std::vector<std::string>{"hold", "hurt", "hurt", "hold"}));
}

TEST_F(HeroDamageTest, AHealRaisesHealthAndTheBarWithoutAFlinch) {
    Strike(42);
    // 42 - 2 brings health down to 60, and 30 frames outlast the 24 of the flinch, so the hero is
    // back in hold before the heal.
    Step(30);
    // The defence takes nothing off a heal: 60 + 15 = 75.
    hero->changeHealth(foe, 15, 0, 0, true, true);
    EXPECT_EQ(hero->heroData->health(), 75);
    EXPECT_EQ(hero->HpTxt->text(), "75");
    EXPECT_FLOAT_EQ(hero->HpSprite->size().x, hero->HpBg->size().x * 0.75f);
    EXPECT_EQ(HeroStateName(), "PlayerHold");
}

struct DeathCase {
    const char* name;
    bool inWindUp;  // gate closed when the killing blow lands
    std::vector<std::string> states;

    friend void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }
};

class HeroDeathTest : public HeroDamageTest, public ::testing::WithParamInterface<DeathCase> {};

// With the gate open the blow enters the hurt state and goes on to death within the same frame.
// With the gate closed the hurt state cannot be entered, yet death does not wait for the gate.
TEST_P(HeroDeathTest, TheKillingBlowReachesDeathInTheSameFrame) {
    if (GetParam().inWindUp) {
        PlayerManager::Instance().PlayerAttack(1);
        Step(4);
        ASSERT_FALSE(hero->CanNextState());
    }
    // Moves on to a new frame, so that StatesThisFrame() does not pick up states entered before
    // the blow.
    Step(1);
    Strike(500);
    EXPECT_EQ(StatesThisFrame(), GetParam().states);
    EXPECT_EQ(HeroStateName(), "PlayerDeath");
    EXPECT_TRUE(hero->IsDead());
    EXPECT_FALSE(hero->active());
    EXPECT_EQ(hero->heroData->health(), 0);
    EXPECT_FALSE(hero->HpParent->activeSelf());
    EXPECT_EQ(HeroAnimations().back(), "dead");
    // The wind-up's blow never lands.
    Step(20);
    // The attack was 5 frames old when the hero died, so 20 more take it past frame 16, where the
    // wind-up would have struck.
    EXPECT_EQ(foe->unitData->health(), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroDeathTest,
    ::testing::Values(DeathCase{"GateOpenPassesThroughHurt", false, {"PlayerHurt", "PlayerDeath"}},
                      DeathCase{"GateClosedGoesStraightToDeath", true, {"PlayerDeath"}}),
    testsupport::NamedBy(&DeathCase::name));

TEST_F(HeroDamageTest, TheLostBattleIsReportedOnceWhenTheDeathAnimationEnds) {
    Strike(500);
    // The first wait ends two frames of game time before the animation does and the second one
    // frame after, which ties the notification to the animation's end.
    StepGameSeconds(0.75 - 2 * FRAME);  // dead lasts 0.75 s of game time, its start slowed
    EXPECT_EQ(Sent("GAME_FAIL"), 0);
    StepGameSeconds(3 * FRAME);
    EXPECT_EQ(Sent("GAME_FAIL"), 1);
    // The lost battle removed the foes. Blows on the dead hero change nothing more.
    hero->changeHealth(nullptr, -500, 0, 0, true, true);
    Step(200);
    EXPECT_EQ(Sent("GAME_FAIL"), 1);
    EXPECT_EQ(HeroStateName(), "PlayerDeath");
}

TEST_F(HeroDamageTest, CommandsAreDroppedWhileDead) {
    Strike(500);
    Step(200);  // long past the death's gate delay
    // The whole list is compared because a command that started an animation and fell straight
    // back to death would not show in the state name.
    const auto animations = HeroAnimations();
    PressRight();
    PressLeft();
    Step(1);
    PlayerManager::Instance().PlayerAttack(1);
    PlayerManager::Instance().PlayerHold();
    EXPECT_EQ(HeroAnimations(), animations);
    EXPECT_EQ(HeroStateName(), "PlayerDeath");
}

TEST_F(HeroDamageTest, AResetReturnsTheHeroToHoldAtTheOriginFacingRight) {
    PlayerManager::Instance().PlayerAttack(-1);  // a retreat, away from the foe
    Step(20);
    // A retreat keeps the facing, so the hero is turned by hand; otherwise the check that the
    // reset makes it face right would prove nothing.
    hero->SetPlayerFace(-1);
    ASSERT_LT(hero->Node().x, -3.0f);
    // A blow the hero survives comes first, 100 - 28 = 72, so that there is a hurt count for the
    // reset to clear.
    Strike(30);
    Strike(500);
    ASSERT_TRUE(hero->IsDead());

    PlayerManager::Instance().ReSetPlayer();
    EXPECT_FALSE(hero->IsDead());
    EXPECT_TRUE(hero->IsFaceRight());
    EXPECT_EQ(hero->transform().localScale().x, 1.0f);
    EXPECT_EQ(hero->HpParent->transform().localScale().x, 1.0f);
    EXPECT_EQ(hero->Node().x, 0.0f);
    EXPECT_EQ(PlayerManager::Instance().cam()->transform().position().x, 0.0f);
    EXPECT_EQ(hero->heroData->health(), 100);
    EXPECT_EQ(hero->heroData->triggerHurtCount(), 0);
    EXPECT_FALSE(hero->heroData->hasBack());
    EXPECT_TRUE(hero->HpParent->activeSelf());
    EXPECT_EQ(HeroStateName(), "PlayerHold");
}

TEST_F(HeroDamageTest, TurningTheHeroFlipsItsBarWithIt) {
    // Only x is mirrored, on the hero and on the bar's parent alike; y and z stay at 1.
    hero->SetPlayerFace(-1);
    EXPECT_EQ(hero->transform().localScale(), (engine::Vec3{-1, 1, 1}));
    EXPECT_EQ(hero->HpParent->transform().localScale(), (engine::Vec3{-1, 1, 1}));
}

}  // namespace
}  // namespace flankfist
