#include "tests/game/scenario/GameScenario.h"

#include "game/fsm/FsmManager.h"
#include "game/shell/GameManager.h"

namespace flankfist::scenario {
namespace {

// Fixture chapter 3: one hard-hitting Brawler; the hero never presses a key and falls.
class AfterADefeat : public GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        StartChapter(3);
        ASSERT_TRUE(FightUntil([&] { return !Notifies("GAME_RESULT").empty(); }, 60.0));
        _engine.Step();
        _afterResult = LineCount();
    }

    std::vector<std::string> NamesAfterResult() const { return NotifyNamesFrom(_afterResult); }

    std::size_t _afterResult = 0;
};

TEST_F(AfterADefeat, TheRegistryIsPausedAndTheLevelMachineKept) {
    // The wave the hero fell in stays current, so that a continue can replay it.
    ASSERT_NE(LevelManager::Instance().waveData, nullptr);
    EXPECT_FALSE(LevelManager::Instance().stageData->over);
    EXPECT_TRUE(GameManager::FsmMgr()->isPaused());
    EXPECT_TRUE(GameGlobalData::isPause);
    EXPECT_TRUE(LevelManager::Instance().IsFighting());
    EXPECT_TRUE(EnemyManager::Instance().EnemyDict().empty());
    // Paused: the interrupted wave releases nothing more.
    const std::size_t spawns = Lines("spawn").size();
    _engine.StepSeconds(5.0);
    EXPECT_EQ(Lines("spawn").size(), spawns);
}

TEST_F(AfterADefeat, TheMainMenuButtonDropsTheBattleAndResumes) {
    ApplicationFacade::Instance().SendNotification(Commands::GAME_MAIN_FROM_BATTLE);
    const std::vector<std::string> names = NamesAfterResult();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "GAME_MAIN_FROM_BATTLE");
    EXPECT_EQ(names[1], "GAME_RESUME");
    EXPECT_EQ(names.back(), "MAIN_VIEW_REFRESHTXT");  // the hero is back in its menu pose
    EXPECT_FALSE(GameManager::FsmMgr()->isPaused());
    EXPECT_FALSE(GameGlobalData::isPause);
    EXPECT_FALSE(LevelManager::Instance().IsFighting());
    EXPECT_EQ(LevelManager::Instance().stageData, nullptr);
    // Back to the menu size over half a second.
    _engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(std::abs(PlayerManager::Instance().CurPlayer()->transform().localScale().y), 2.0f);
}

TEST_F(AfterADefeat, AContinueReplaysTheInterruptedWave) {
    const std::size_t spawnsBefore = Lines("spawn").size();
    ApplicationFacade::Instance().SendNotification(Commands::GAME_CONTINUE);
    const std::vector<std::string> names = NamesAfterResult();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 3)),
              (std::vector<std::string>{"GAME_CONTINUE", "GAME_RESUME", "BATTLE_VIEW_COUNT"}));
    EXPECT_EQ(Notifies("BATTLE_VIEW_COUNT").back()["body"], 0);
    EXPECT_FALSE(GameManager::FsmMgr()->isPaused());
    EXPECT_EQ(LevelManager::Instance().stageData->curEnemyCount, 0);

    // The wave starts again from its beginning: its foe comes back 0.1 s later.
    _engine.StepSeconds(0.1 + 3 * DT);
    const std::vector<Json> spawns = Lines("spawn");
    ASSERT_EQ(spawns.size(), spawnsBefore + 1);
    EXPECT_EQ(spawns.back()["foe"], 2);
    EXPECT_TRUE(PlayerManager::Instance().CurPlayer()->active());
}

}  // namespace
}  // namespace flankfist::scenario
