#include "tests/game/scenario/GameScenario.h"

#include "game/config/GameJson.h"
#include "game/fsm/FsmManager.h"
#include "game/level/LevelCommonState.h"
#include "game/shell/GameManager.h"
#include "tests/support/CaseNames.h"

namespace flankfist::scenario {
namespace {

using BattleFlow = GameScenario;
using engine::log::Level;

std::vector<Json> OfKey(const std::vector<Json>& lines, const char* field, const std::string& value) {
    std::vector<Json> out;
    for (const Json& line : lines) {
        if (line[field] == value) {
            out.push_back(line);
        }
    }
    return out;
}

double T(const Json& line) { return line["t"].get<double>(); }
long long F(const Json& line) { return line["f"].get<long long>(); }

// Fixture chapter 1, stage 0: one group [1, -1] with interval [2.0]. The wave starts 0.1 s
// after the battle; the foe on the right follows two seconds after the first, which is still
// alive. A template arrives one frame after it is asked for.
TEST_F(BattleFlow, AWaveReleasesItsFoesAtTheirTimesFromTheirSides) {
    StartChapter(1);
    const double start = T(*FirstNotify("GAME_START"));
    _engine.StepSeconds(3.0);

    const std::vector<Json> spawns = Lines("spawn");
    ASSERT_EQ(spawns.size(), 2u);
    struct Expected {
        const char* key;
        double after;
        double dir;
    };
    const Expected expected[] = {{"Enemy_1_0", 0.1, 1.0}, {"Enemy_1_1", 2.1, -1.0}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(spawns[i]["key"], expected[i].key);
        EXPECT_EQ(spawns[i]["foe"], 1);
        EXPECT_EQ(spawns[i]["dir"].get<double>(), expected[i].dir);
        // Walking right means entering beyond the left edge, and the other way round.
        EXPECT_LT(spawns[i]["x"].get<double>() * expected[i].dir, -5.4);
        EXPECT_GE(T(spawns[i]) - start, expected[i].after - 1e-6);
        EXPECT_LE(T(spawns[i]) - start, expected[i].after + 2 * DT + 1e-6);
    }
}

// The battle screen hears "BATTLE_VIEW_INIT" once when it is shown for the battle, and again from
// the level state when the next stage begins.
TEST_F(BattleFlow, AClearedStageStartsTheNextStageAtOnce) {
    StartChapter(1);
    ASSERT_TRUE(FightUntil([&] { return Notifies("BATTLE_VIEW_INIT").size() == 2; }, 30.0, 0.1));

    const std::vector<Json> removes = Lines("remove");
    ASSERT_EQ(removes.size(), 2u);
    const std::vector<Json> levelEntries = OfKey(Lines("state"), "fsm", "LevelFsm");
    ASSERT_EQ(levelEntries.size(), 2u);
    // The level tick after the last foe left: the stage is over and the next one has begun.
    EXPECT_EQ(F(levelEntries[1]), F(removes[1]) + 1);
    EXPECT_EQ(F(Notifies("BATTLE_VIEW_INIT")[1]), F(levelEntries[1]));
    EXPECT_EQ(GameGlobalData::CurEnterLevelID, 1);
    ASSERT_FALSE(GameGlobalData::CurPassLeveList.empty());
    EXPECT_EQ(GameGlobalData::CurPassLeveList[0], 1);
    EXPECT_TRUE(Notifies("GAME_SUCCESS").empty());
    EXPECT_NE(LevelManager::Instance().stageData, nullptr);
    EXPECT_EQ(LevelManager::Instance().stageData->stageIndex, 1);
}

TEST_F(BattleFlow, ClearingTheLastStageWinsTheChapter) {
    StartChapter(1);
    const int unlockedBefore = GameGlobalData::UnLockLevelID;
    ASSERT_TRUE(FightUntil([&] { return _starter->isOver(); }, 60.0, 0.1));

    ASSERT_EQ(Notifies("GAME_SUCCESS").size(), 1u);
    EXPECT_EQ(GameGlobalData::UnLockLevelID, unlockedBefore + 1);
    EXPECT_EQ(GameGlobalData::CurEnterLevelID, 1);
    EXPECT_TRUE(GameGlobalData::CurLevelIsPass);
    EXPECT_EQ(GameGlobalData::CurPassLeveList[0], 2);
    EXPECT_FALSE(LevelManager::Instance().IsFighting());
    EXPECT_EQ(LevelManager::Instance().stageData, nullptr);

    // Nothing but the win, its result and the result screen filling itself after the last foe left.
    const Json lastRemove = Lines("remove").back();
    std::vector<std::string> after;
    for (const Json& line : Lines("notify")) {
        if (F(line) > F(lastRemove)) {
            after.push_back(line["name"].get<std::string>());
        }
    }
    EXPECT_EQ(after, (std::vector<std::string>{"GAME_SUCCESS", "GAME_RESULT", "RESULT_VIEW_INIT"}));
    // The result ends a --chapter run a second later.
    EXPECT_NEAR(Now() - T(*FirstNotify("GAME_RESULT")), 1.0, 2 * DT);
}

// Regression: a chapter of one stage was never won. Clearing its stage sent the player back to
// the main screen with no result, no gold and no unlock, because the level state looked for the
// end of the chapter in the next entry's StageLevel, and past the end that is the first stage
// again. Fixture chapter 5 has one stage; fixture chapter 2 two stages that both say StageLevel 1.
struct LastStageCase {
    const char* name;
    int chapter;
    int stages;
    double gold;  // the fixture's FirstGold of the chapter

    friend void PrintTo(const LastStageCase& c, std::ostream* os) { *os << c.name; }
};

class LastStageWins : public BattleFlow, public ::testing::WithParamInterface<LastStageCase> {};

TEST_P(LastStageWins, ClearingTheChaptersLastStageWinsPaysAndUnlocksTheNext) {
    const LastStageCase& c = GetParam();
    StartChapter(c.chapter);
    const double goldBefore = GameGlobalData::gold;
    ASSERT_TRUE(FightUntil([&] { return _starter->isOver(); }, 60.0, 0.1));

    EXPECT_EQ(_starter->problem(), "");
    ASSERT_EQ(Notifies("GAME_SUCCESS").size(), 1u);
    EXPECT_EQ(Notifies("GAME_RESULT").size(), 1u);
    EXPECT_EQ(Notifies("GAME_MAIN").size(), 1u) << "only the start-up's";
    EXPECT_EQ(GameGlobalData::UnLockLevelID, c.chapter + 1);
    EXPECT_TRUE(GameGlobalData::CurLevelIsPass);
    EXPECT_EQ(GameGlobalData::gold, goldBefore + c.gold);
    EXPECT_EQ(GameGlobalData::CurPassLeveList[static_cast<std::size_t>(c.chapter - 1)], 1);
    EXPECT_EQ(Notifies("BATTLE_VIEW_INIT").size(), static_cast<std::size_t>(c.stages));
    EXPECT_FALSE(LevelManager::Instance().IsFighting());
}

INSTANTIATE_TEST_SUITE_P(Fixture, LastStageWins,
                         ::testing::Values(LastStageCase{"OneStage", 5, 1, 900},
                                           LastStageCase{"TwoStagesNumberedAlike", 2, 2, 260}),
                         testsupport::NamedBy(&LastStageCase::name));

// The loader refuses tables whose foes cannot walk; a battle that stalls anyway (here the rows
// are changed after loading) is ended at the ceiling, with the reason in the log, instead of
// running for ever: back to the main screen, no result, nothing paid or unlocked.
TEST_F(BattleFlow, ABattleNoFoeCanComeToEndsAtTheCeiling) {
    StartChapter(1);
    const int unlocked = GameGlobalData::UnLockLevelID;
    for (FoeMoveStruct& row : GameJson::FoeMoveJson) row.speed = 0;
    ASSERT_TRUE(FightUntil([&] { return _starter->isOver(); }, LevelCommonState::STALL_LIMIT_SECONDS + 60.0));

    EXPECT_TRUE(_log.Has(Level::Error, "cannot go on: no foe on the stage can walk to the hero for 600 s"));
    EXPECT_EQ(_starter->problem(), "chapter 1 went back to the main screen without a result");
    EXPECT_TRUE(Notifies("GAME_SUCCESS").empty());
    EXPECT_TRUE(Notifies("GAME_FAIL").empty());
    EXPECT_TRUE(Notifies("GAME_RESULT").empty());
    EXPECT_FALSE(LevelManager::Instance().IsFighting());
    EXPECT_EQ(GameGlobalData::UnLockLevelID, unlocked);
    const double stalledFor = T(Notifies("GAME_MAIN").back()) - T(Lines("spawn").front());
    EXPECT_NEAR(stalledFor, LevelCommonState::STALL_LIMIT_SECONDS, 1.0);
}

// Fixture chapter 3: one hard-hitting Brawler and a hero who never presses a key.
TEST_F(BattleFlow, TheHerosDeathEndsTheBattleWithOneGameFail) {
    StartChapter(3);
    ASSERT_TRUE(FightUntil([&] { return !Notifies("GAME_FAIL").empty(); }, 60.0));
    _engine.StepSeconds(3.0);

    const std::vector<Json> deaths = OfKey(OfKey(Lines("anim"), "actor", "Player0"), "name", "dead");
    ASSERT_EQ(deaths.size(), 1u);
    const std::vector<Json> fails = Notifies("GAME_FAIL");
    ASSERT_EQ(fails.size(), 1u);
    const double deadLength = deaths[0]["duration"].get<double>();
    EXPECT_GE(T(fails[0]) - T(deaths[0]), deadLength - 1e-6);
    EXPECT_LE(T(fails[0]) - T(deaths[0]), deadLength + 2 * DT);

    const std::vector<std::string> names = NotifyNamesFrom(0);
    const auto failAt = std::find(names.begin(), names.end(), "GAME_FAIL");
    ASSERT_GE(names.end() - failAt, 3);
    EXPECT_EQ(*(failAt + 1), "GAME_PAUSE");
    EXPECT_EQ(*(failAt + 2), "GAME_RESULT");
    EXPECT_FALSE(GameGlobalData::CurLevelIsPass);
    EXPECT_TRUE(GameManager::FsmMgr()->isPaused());
    EXPECT_TRUE(EnemyManager::Instance().EnemyDict().empty());
    EXPECT_TRUE(LevelManager::Instance().IsFighting());  // kept until the main entry
}

TEST_F(BattleFlow, EveryBlowCostsAttackLessDefenceAndNeverHeals) {
    StartChapter(3);
    // Take one of the Brawler's blows, then strike back.
    ASSERT_TRUE(FightUntil([&] { return !OfKey(Lines("blow"), "target", "Player0").empty(); }, 30.0));
    ASSERT_TRUE(FightUntil([&] { return !OfKey(Lines("blow"), "source", "Player0").empty(); }, 30.0, 0.1));
    const double heroDefence = PlayerManager::Instance().CurPlayer()->unitData->defense();
    const double foeDefence = LevelManager::Instance().GetBasicFoeById(2).defense;
    const std::vector<Json> blows = Lines("blow");
    ASSERT_FALSE(blows.empty());
    bool heroStruck = false;
    bool foeStruck = false;
    for (const Json& blow : blows) {
        SCOPED_TRACE(blow.dump());
        const bool onHero = blow["target"] == "Player0";
        const double defence = onHero ? heroDefence : foeDefence;
        const double attack = -blow["change"].get<double>();
        EXPECT_DOUBLE_EQ(-blow["real"].get<double>(), std::max(0.0, attack - defence));
        (onHero ? heroStruck : foeStruck) = true;
    }
    EXPECT_TRUE(heroStruck);
    EXPECT_TRUE(foeStruck);
}

TEST_F(BattleFlow, PauseFreezesTheMachinesButNotTheAnimations) {
    StartChapter(1);
    ASSERT_TRUE(_engine.StepUntil([&] { return !EnemyManager::Instance().EnemyDict().empty(); }, 60));
    const double firstSpawn = T(Lines("spawn")[0]);
    _engine.Step(30);
    EnemyBase* foe = EnemyManager::Instance().EnemyDict().front().second;
    engine::SkeletonAnimation* heroSkeleton =
        PlayerManager::Instance().CurPlayer()->gameObject().GetComponent<engine::SkeletonAnimation>();
    engine::SkeletonAnimation* foeSkeleton = foe->gameObject().GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(heroSkeleton, nullptr);
    ASSERT_NE(foeSkeleton, nullptr);

    ApplicationFacade::Instance().SendNotification(Commands::GAME_PAUSE);
    const std::size_t pausedFrom = LineCount();
    const float foeX = foe->Node().x;
    const double heroTrack = heroSkeleton->current()->trackTime();
    const double foeTrack = foeSkeleton->current()->trackTime();
    const double pauseSeconds = 3.0;
    _engine.StepSeconds(pauseSeconds);

    for (std::size_t i = pausedFrom; i < LineCount(); ++i) {
        const Json& line = _sink->lines[i];
        EXPECT_NE(line["ev"], "state") << line.dump();
        EXPECT_NE(line["ev"], "spawn") << line.dump();
    }
    EXPECT_FLOAT_EQ(foe->Node().x, foeX);
    EXPECT_NEAR(heroSkeleton->current()->trackTime() - heroTrack, pauseSeconds, 2 * DT);
    EXPECT_NEAR(foeSkeleton->current()->trackTime() - foeTrack, pauseSeconds, 2 * DT);

    ApplicationFacade::Instance().SendNotification(Commands::GAME_RESUME);
    _engine.StepSeconds(2.5);
    const std::vector<Json> spawns = Lines("spawn");
    ASSERT_EQ(spawns.size(), 2u);
    // No wave time passed while paused: the second foe is late by exactly the pause.
    EXPECT_NEAR(T(spawns[1]) - firstSpawn, 2.0 + pauseSeconds, 2 * DT);
}

}  // namespace
}  // namespace flankfist::scenario
