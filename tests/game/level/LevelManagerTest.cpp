/*
 * Checks how the level controller behaves when no state-machine registry exists: starting is
 * refused with a logged error, and ending or reviving without a battle logs none. The fixture
 * asserts the missing registry before each test, since both tests depend on it.
 */
#include "game/level/LevelManager.h"

#include <gtest/gtest.h>

#include "game/fsm/FsmRegistry.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LogCapture.h"

namespace flankfist {
namespace {

// Without the game scene there is no registry: the controller must refuse to fight, not crash.
class LevelManagerWithoutGame : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(FsmRegistry::Get(), nullptr); }

    // Declared before the engine, so it is constructed first and destroyed last.
    testsupport::LogCapture _log;
    testsupport::HeadlessEngine _engine;
};

TEST_F(LevelManagerWithoutGame, StartRefusesAndLeavesNoBattle) {
    EXPECT_FALSE(LevelManager::Instance().Start());
    EXPECT_TRUE(_log.Has(engine::log::Level::Error, "no state-machine registry"));
    EXPECT_FALSE(LevelManager::Instance().IsFighting());
    EXPECT_EQ(LevelManager::Instance().stageData, nullptr);
}

TEST_F(LevelManagerWithoutGame, EndingOrRevivingWithNoBattleIsHarmless) {
    LevelManager::Instance().Destroy();
    LevelManager::Instance().EndBattle();
    LevelManager::Instance().triggerHeroRevive();
    EXPECT_EQ(LevelManager::Instance().waveData, nullptr);
    EXPECT_TRUE(_log.Texts(engine::log::Level::Error).empty());
}

}  // namespace
}  // namespace flankfist
