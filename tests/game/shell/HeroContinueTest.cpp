#include <gtest/gtest.h>

#include "engine/render/TextRenderer.h"
#include "game/flow/ApplicationFacade.h"
#include "game/flow/Commands.h"
#include "game/fsm/FsmRegistry.h"
#include "game/shell/RegisterGameCommands.h"
#include "tests/game/actors/HeroFixture.h"

namespace flankfist {
namespace {

using testing::FRAME;
using testing::HeroFixture;

// The hero's death and a continue through the game's controller: "GAME_FAIL" pauses the machines,
// "GAME_CONTINUE" revives the hero where it fell.
class HeroContinueTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        RegisterGameCommands(ApplicationFacade::Instance());
        HeroInBattle();
        foe = SpawnFoe(1.5f, -1);
        ASSERT_NE(foe, nullptr);
    }

    // Foe blows lose 2 to the hero's defence.
    HealthObject Strike(double attack) { return hero->changeHealth(foe, -attack, 0, 0, true, true); }

    EnemyBase* foe = nullptr;
};

TEST_F(HeroContinueTest, AContinueRevivesTheHeroInPlaceAtFullHealth) {
    PlayerManager::Instance().PlayerAttack(1);
    Step(20);
    const float x = hero->Node().x;
    Strike(500);
    StepGameSeconds(0.75 + FRAME);
    ASSERT_EQ(Sent("GAME_FAIL"), 1);
    ASSERT_TRUE(FsmRegistry::Get()->isPaused());

    ApplicationFacade::Instance().SendNotification(Commands::GAME_CONTINUE);
    EXPECT_FALSE(FsmRegistry::Get()->isPaused());
    EXPECT_FALSE(hero->IsDead());
    EXPECT_EQ(hero->heroData->health(), 100);
    EXPECT_EQ(hero->HpTxt->text(), "100");
    EXPECT_TRUE(hero->HpParent->activeSelf());
    EXPECT_EQ(HeroStateName(), "PlayerHold");
    EXPECT_EQ(hero->Node().x, x);

    // Once the death's gate delay has run out the hero fights again, and a second death is
    // reported again.
    StepSeconds(1.0 + FRAME);
    foe = SpawnFoe(1.5f, -1);
    PlayerManager::Instance().PlayerAttack(1);
    EXPECT_EQ(HeroStateName(), "PlayerAttack");
    Strike(500);
    StepGameSeconds(0.75 + FRAME);
    EXPECT_EQ(Sent("GAME_FAIL"), 2);
}

}  // namespace
}  // namespace flankfist
