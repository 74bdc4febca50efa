/*
 * Drives the battle's level data from small hand-made tables: rows go in through the Add helpers,
 * LevelData or StageData turns them into stages and waves, and stepping a wave hands back the foes
 * it releases. Rows must be added before the object that reads them is built, since stages and
 * waves take their content from the tables at that point. Most timings follow from the fixed step,
 * the 0.1 s start delay and the intervals of a group. The later tests cover how dead foes leave a
 * wave, how a stage hands out its waves, and how a continue replays one.
 */
#include <cmath>
#include <functional>

#include "game/data/FoeData.h"
#include "game/data/LevelData.h"
#include "game/data/StageData.h"
#include "game/data/WaveData.h"
#include "tests/game/data/DataTables.h"

namespace flankfist {
namespace {

// A step that is exact in binary, so the clocks hold no rounding of their own (the stage's start
// delay 0.1 is single precision, slightly above 0.1).
constexpr double DT = 0.125;

class LevelRuntimeTest : public testing::DataTables {
protected:
    // The stage is a local and is gone on return; the wave lives on through the returned pointer
    // alone. The row must already be in the tables together with its waves, groups and foes.
    static std::shared_ptr<WaveData> FirstWaveOf(const ChapterStruct& row) {
        StageData stage(std::make_shared<const ChapterStageConfig>(0, row, 1.0F, 1.0F, 1.0F));
        return stage.checkStageOver();
    }

    // Steps the wave until `seconds` have passed, noting when each foe was released.
    struct Release {
        // Seconds since Run began, taken at the end of the step that released the foe, so it is a
        // multiple of DT and not the exact moment the wave's clock ran out.
        double time;
        int foe;
        float direction;
    };
    // Works in whole steps: 2 seconds are 2 / 0.125 = 16 updates. With killAtOnce each foe loses
    // its full health right after its release, so the following update finds nobody alive and the
    // wave hurries; without it the foes stay and the plain intervals apply.
    static std::vector<Release> Run(WaveData& wave, double seconds, bool killAtOnce) {
        std::vector<Release> releases;
        const auto steps = static_cast<int>(std::lround(seconds / DT));
        for (int i = 1; i <= steps; ++i) {
            for (const auto& foe : wave.update(DT)) {
                releases.push_back({i * DT, foe->id, foe->direction});
                if (killAtOnce) foe->changeCurrentHealth(-foe->health(), false);
            }
        }
        return releases;
    }
};

TEST_F(LevelRuntimeTest, ChaptersAreTheRowsSharingAChapterLevel) {
    AddStage(1, 1, {});
    AddStage(1, 2, {});
    AddStage(2, 1, {});
    AddStage(2, 2, {});
    AddStage(2, 3, {});
    LevelData level;
    level.Init();
    ASSERT_EQ(level.ChapterList.size(), 2U);
    EXPECT_EQ(level.ChapterList[1].size(), 2U);
    EXPECT_EQ(level.ChapterList[2].size(), 3U);
    // ChapterList is keyed by the chapter level, which starts at 1, but the stages inside a
    // chapter are indexed from 0, so [2][2] is the third stage of chapter 2.
    EXPECT_EQ(level.ChapterList[2][2].StageLevel, 3);
}

TEST_F(LevelRuntimeTest, StageLookupsFallBackToTheChaptersFirstStage) {
    AddStage(1, 1, {});
    AddStage(2, 1, {});
    AddStage(2, 2, {});
    LevelData level;
    level.Init();
    GameGlobalData::CurSelectChapter = 2;
    // The one-argument form takes a stage index counted from 0 within the selected chapter, so
    // index 1 of chapter 2 is its stage level 2.
    EXPECT_EQ(level.GetChaperById(1).StageLevel, 2);
    EXPECT_EQ(level.GetChaperById(2).StageLevel, 1);  // index == stage count: the first stage
    EXPECT_EQ(level.GetChaperById(1, 0).ChapterLevel, 1);
    GameGlobalData::UnLockLevelID = 1;
    EXPECT_EQ(level.GetCurUnLockChaper().StageLevel, 2);
    // Falling back to the first stage counts as normal and reports nothing; only the unknown
    // chapter 7 below is reported as a problem.
    EXPECT_TRUE(problems.empty());
    level.GetChaperById(7, 0);
    EXPECT_FALSE(problems.empty());
}

TEST_F(LevelRuntimeTest, MissingIdsGiveTheTablesFirstRow) {
    AddWave(3, {1}, 1);
    AddWave(4, {1}, 2);
    AddGroup(8, {1}, {});
    AddFoe({.id = 5});
    AddFoe({.id = 6});
    LevelData level;
    level.Init();
    EXPECT_EQ(level.GetWaveById(4).ID, 4);
    // No table holds id 99, so each lookup answers with the row added first: wave 3, group 8 and
    // foe 5. The rows made by AddFoe serve all five foe lookups.
    EXPECT_EQ(level.GetWaveById(99).ID, 3);
    EXPECT_EQ(level.GetGroupById(99).ID, 8);
    EXPECT_EQ(level.GetBasicFoeById(6).ID, 6);
    EXPECT_EQ(level.GetBasicFoeById(99).ID, 5);
    EXPECT_EQ(level.GetMoveFoeById(99).ID, 5);
    EXPECT_EQ(level.GetAttackFoeById(99).ID, 5);
    EXPECT_EQ(level.GetSkeletonFoeById(99).ID, 5);
    EXPECT_EQ(level.GetRageFoeById(99).ID, 5);
}

TEST_F(LevelRuntimeTest, ABattleStartsAtTheStageBeingEntered) {
    AddFoe({.id = 1});
    AddGroup(1, {1, 1}, {});
    AddWave(1, {1}, 1);
    AddStage(1, 1, {1});
    AddStage(1, 2, {1, 1});
    LevelData level;
    level.Init();
    GameGlobalData::CurSelectChapter = 1;
    // The entered stage is an index from 0, so 1 means the second stage. Its two waves both use
    // group 1 with two foes, which makes the total 4.
    GameGlobalData::CurEnterLevelID = 1;
    level.StartCreateBattle();
    auto stage = level.checkChapterOver();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->stageIndex, 1);
    EXPECT_EQ(stage->chapterStageConfig().id, 1);
    EXPECT_EQ(stage->totalEnemyCount, 4);

    GameGlobalData::CurEnterLevelID = 2;  // past the chapter's end
    level.StartCreateBattle();
    // Starting a battle has no fallback to the first stage, unlike GetChaperById with the same
    // index: there is simply no stage to hand out.
    EXPECT_EQ(level.checkChapterOver(), nullptr);

    GameGlobalData::CurSelectChapter = 0;  // no chapter chosen
    GameGlobalData::CurEnterLevelID = 0;
    level.StartCreateBattle();
    EXPECT_EQ(level.checkChapterOver(), nullptr);
    EXPECT_FALSE(problems.empty());
}

TEST_F(LevelRuntimeTest, GroupsStartOnceTheEarlierGroupsCouldBeBeaten) {
    SetHeroAttack(10);
    AddFoe({.id = 1, .health = 20});  // 2 blows
    AddFoe({.id = 2, .health = 30});  // 3 blows
    AddGroup(1, {1, 1}, {});          // 4 blows
    AddGroup(2, {2, 2}, {});          // 6 blows
    AddWave(1, {1, 2, 1}, 1.5);
    AddStage(1, 1, {1});
    const auto wave = FirstWaveOf(GameJson::ChapterJson[0]);
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->groups.size(), 3U);
    EXPECT_NEAR(wave->groups[0].firstDelay, 0.1, 1e-6);
    // A group waits for the blows needed by all groups before it, times the wave's 1.5 s: 0.1 + 4
    // * 1.5 = 6.1, then 6.1 + 6 * 1.5 = 15.1 for the third. A group's own blows do not delay it.
    EXPECT_NEAR(wave->groups[1].firstDelay, 6.1, 1e-6);
    EXPECT_NEAR(wave->groups[2].firstDelay, 15.1, 1e-6);
}

TEST_F(LevelRuntimeTest, OneFoePerIntervalAndOverOneIntervalAfterTheLast) {
    AddFoe({.id = 1});
    // One interval is given for two foes, and it serves after both: 0.125 + 3 = 3.125 for the
    // second release, and another 3 s until the wave counts as over at 6.125.
    AddGroup(1, {1, 1}, {3});
    AddWave(1, {1}, 0);
    AddStage(1, 1, {1});
    const auto wave = FirstWaveOf(GameJson::ChapterJson[0]);
    std::vector<double> times;
    double overAt = -1;
    for (int i = 1; i <= 100; ++i) {
        for (const auto& foe : wave->update(DT)) {
            (void)foe;
            times.push_back(i * DT);
        }
        // The check on overAt keeps the first step at which the wave was over; later steps would
        // overwrite it.
        if (wave->over && overAt < 0) overAt = i * DT;
    }
    ASSERT_EQ(times.size(), 2U);  // the foes stay alive throughout
    EXPECT_EQ(times[0], 0.125);   // the first step past the start delay
    EXPECT_EQ(times[1], 3.125);
    EXPECT_EQ(overAt, 6.125);
    EXPECT_EQ(wave->enemyDatas.size(), 2U);
}

TEST_F(LevelRuntimeTest, WithNoFoeAliveTheNextOneComesHalfASecondLater) {
    AddFoe({.id = 1});
    AddGroup(1, {1, 1, 1}, {3});
    AddWave(1, {1}, 0);
    AddStage(1, 1, {1});
    const auto wave = FirstWaveOf(GameJson::ChapterJson[0]);
    const auto releases = Run(*wave, 5, true);
    ASSERT_EQ(releases.size(), 3U);
    // Each foe dies at once, so on the next step the clock jumps to 0.5 s before the next release,
    // which then comes four steps of 0.125 s later.
    EXPECT_EQ(releases[0].time, 0.125);
    // The step at 0.25 finds the first foe dead and leaves 0.5 s to wait, giving 0.75 instead of a
    // release after the full 3 s. The step at 0.875 does the same for the third, giving 1.375.
    EXPECT_EQ(releases[1].time, 0.75);
    EXPECT_EQ(releases[2].time, 1.375);
    // The last foe is dead either way; whether it has already been taken off the list is left open
    // here.
    EXPECT_TRUE(wave->enemyDatas.empty() || wave->enemyDatas.back()->dead());
}

TEST_F(LevelRuntimeTest, SignsOfTheWaveAndTheGroupEntriesChooseTheSide) {
    AddFoe({.id = 5});
    AddFoe({.id = 6});
    AddGroup(2, {5, -6}, {1});
    // The wave's entry -2 means group 2 with its side turned round. Signs multiply: foe 5 keeps
    // the group's -1, while the entry -6 gives -1 * -1 = 1. Ids are used without their sign.
    AddWave(1, {-2}, 0);
    AddStage(1, 1, {1});
    const auto wave = FirstWaveOf(GameJson::ChapterJson[0]);
    EXPECT_EQ(wave->groups[0].direction, -1);
    const auto releases = Run(*wave, 2, false);
    ASSERT_EQ(releases.size(), 2U);
    EXPECT_EQ(releases[0].foe, 5);
    EXPECT_EQ(releases[0].direction, -1);  // enters at the right edge
    EXPECT_EQ(releases[1].foe, 6);
    EXPECT_EQ(releases[1].direction, 1);  // enters at the left edge
}

TEST_F(LevelRuntimeTest, ReleasedFoesAreScaledByTheStageAndKnowTheirWave) {
    AddFoe({.id = 1, .health = 100});
    AddGroup(1, {1}, {});
    AddWave(1, {1}, 0);
    AddStage(1, 1, {1}, 1.5);
    const auto wave = FirstWaveOf(GameJson::ChapterJson[0]);
    const auto released = wave->update(DT);
    ASSERT_EQ(released.size(), 1U);
    // The factor 1.5 comes from the stage row, as FirstWaveOf passes 1.0F for its own three: 100 *
    // 1.5 = 150.
    EXPECT_EQ(released[0]->maxHealth(), 150);
    EXPECT_EQ(released[0]->waveData.lock(), wave);
}

TEST_F(LevelRuntimeTest, AWaveIsOverWhileAFoeStillStands) {
    AddFoe({.id = 1});
    AddGroup(1, {1}, {0.5});
    AddWave(1, {1}, 0);
    AddStage(1, 1, {1});
    const auto wave = FirstWaveOf(GameJson::ChapterJson[0]);
    Run(*wave, 2, false);
    // Over means that nothing more will be released, not that the foes are beaten, so a caller
    // that wants an empty field must look at the foes as well.
    EXPECT_TRUE(wave->over);
    ASSERT_EQ(wave->enemyDatas.size(), 1U);
    EXPECT_FALSE(wave->enemyDatas[0]->dead());
}

TEST_F(LevelRuntimeTest, DeadFoesLeaveTheWavesList) {
    // Killed after its release, or released without any health (no health ever changes then).
    AddFoe({.id = 1});
    AddFoe({.id = 2, .health = 0});
    for (const int id : {1, 2}) {
        SCOPED_TRACE(id);
        AddGroup(id, {id, id}, {10});
        AddWave(id, {id}, 0);
        AddStage(id, 1, {id});
        // The rows pile up over the loop, so the second round finds its own chapter at index 1.
        const auto wave = FirstWaveOf(GameJson::ChapterJson[static_cast<std::size_t>(id - 1)]);
        const auto first = wave->update(DT);
        ASSERT_EQ(first.size(), 1U);
        ASSERT_EQ(first[0]->dead(), id == 2);
        if (id == 1) first[0]->changeCurrentHealth(-100, false);
        // The second foe cannot appear in this update: with nobody alive the wait drops to 0.5 s,
        // longer than one step. An empty list therefore means the first foe was removed.
        wave->update(DT);
        EXPECT_TRUE(wave->enemyDatas.empty());
    }
}

// The wave looks through its foes only after some unit fell or rose: every way a foe's health
// reaches or leaves 0 must reach it, at the next update, as a look at every foe would.
TEST_F(LevelRuntimeTest, TheWaveSeesEveryFallAndRiseAtItsNextUpdate) {
    using Foes = std::vector<std::shared_ptr<FoeData>>;
    // Each case runs on a fresh wave. The act changes health, one more update follows, and the
    // wave's list must then hold exactly the foes named in standing, in the order of their
    // release.
    struct Case {
        const char* name;
        std::function<void(WaveData&, const Foes&)> act;  // with three released foes, the first one killed and seen
        std::vector<int> standing;                         // indices into the released foes
    };
    const auto kill = [](FoeData& foe) { foe.changeCurrentHealth(-foe.health(), false); };
    const std::vector<Case> cases = {
        {"nothing happens", [](WaveData&, const Foes&) {}, {1, 2}},
        {"a blow of exactly its health", [&](WaveData&, const Foes& f) { kill(*f[1]); }, {2}},
        {"a blow far past its health", [](WaveData&, const Foes& f) { f[2]->changeCurrentHealth(-1000, false); }, {1}},
        {"a wound, a quiet step, then the last blow",
         [&](WaveData& wave, const Foes& f) {
             // The update between the two blows lets the wave look after a mere wound; the fall
             // that follows must still be noticed.
             f[1]->changeCurrentHealth(-1, false);
             wave.update(DT);
             kill(*f[1]);
         },
         {2}},
        {"two fall in one frame", [&](WaveData&, const Foes& f) { kill(*f[1]); kill(*f[2]); }, {}},
        {"the dead one is struck again", [](WaveData&, const Foes& f) { f[0]->changeCurrentHealth(-1, false); }, {1, 2}},
        {"a fall and a rise before the wave looks", [&](WaveData&, const Foes& f) { kill(*f[1]); f[1]->revive(); }, {1, 2}},
        {"a fall, a look, a rise", [&](WaveData& wave, const Foes& f) {
             kill(*f[2]);
             wave.update(DT);
             // The look before has already taken the foe off the list, and rising does not bring
             // it back. Had it risen before the look, as in the case above, it would have stayed.
             f[2]->revive();
         },
         {1}},
        {"a heal of a living foe", [](WaveData&, const Foes& f) { f[1]->changeCurrentHealth(+1, false); }, {1, 2}},
    };
    AddFoe({.id = 1});
    AddGroup(1, {1, 1, 1}, {0.125});
    AddWave(1, {1}, 0);
    AddStage(1, 1, {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wave = FirstWaveOf(GameJson::ChapterJson[0]);
        Foes released;
        // With an interval of one step the three foes come in the first three updates. The cap of
        // 8 ends the loop if they do not, and the size check below then fails.
        for (int i = 0; i < 8 && released.size() < 3; ++i) {
            for (const auto& foe : wave->update(DT)) released.push_back(foe);
        }
        ASSERT_EQ(released.size(), 3U);
        kill(*released[0]);
        // Lets the wave remove the first foe before the act, so each case starts from a wave that
        // has nothing left to notice.
        wave->update(DT);
        ASSERT_EQ(wave->enemyDatas.size(), 2U);
        c.act(*wave, released);
        wave->update(DT);
        Foes standing;
        for (int i : c.standing) standing.push_back(released[static_cast<std::size_t>(i)]);
        // Compares pointers, so the list must hold the very same foes, not equal ones.
        EXPECT_EQ(wave->enemyDatas, standing);
    }
}

TEST_F(LevelRuntimeTest, AStageHandsOutItsWavesThenIsOver) {
    AddFoe({.id = 1});
    AddGroup(1, {1}, {});
    AddWave(1, {1}, 0);
    AddWave(2, {1, 1}, 0);
    AddStage(1, 1, {1, 2});
    StageData stage(std::make_shared<const ChapterStageConfig>(0, GameJson::ChapterJson[0], 1.0F, 1.0F, 1.0F));
    EXPECT_EQ(stage.totalEnemyCount, 3);
    const auto first = stage.checkStageOver();
    const auto second = stage.checkStageOver();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->waveConfig().id, 1);
    EXPECT_EQ(second->waveConfig().id, 2);
    // Handing out the last wave does not end the stage; the next call finds none left, returns
    // null and only then sets over. Each call moves the stage on, so it cannot serve as a mere
    // query.
    EXPECT_FALSE(stage.over);
    EXPECT_EQ(stage.checkStageOver(), nullptr);
    EXPECT_TRUE(stage.over);
    stage.curEnemyCount = 1;
    EXPECT_EQ(stage.remainEnemyCount(), 2);
    // One of three foes counted gives 1 / 3 of the bar, with two remaining.
    EXPECT_DOUBLE_EQ(stage.waveBarValue(), 1.0 / 3.0);
}

// A wave's start in the middle of a battle reads no table: each wave is made when the stage starts.
// The stage lets go of a wave it has handed out, so a wave replaced by the next one ends (its foes'
// weak links then find no wave).
TEST_F(LevelRuntimeTest, EveryWaveIsMadeWhenTheStageStartsAndLetGoOnceHandedOut) {
    AddFoe({.id = 1});
    AddGroup(1, {1}, {});
    AddGroup(2, {1, 1}, {});
    AddWave(1, {1}, 0);
    AddWave(2, {2, 1}, 0);
    AddStage(1, 1, {1, 2});
    StageData stage(std::make_shared<const ChapterStageConfig>(0, GameJson::ChapterJson[0], 1.0F, 1.0F, 1.0F));
    // Emptied after the stage is built but before the first wave is asked for, so a wave that
    // still read its rows on being handed out would find none.
    GameJson::WaveJson.clear();
    GameJson::GroupJson.clear();

    std::shared_ptr<WaveData> first = stage.checkStageOver();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->waveConfig().id, 1);
    // A weak pointer watches the first wave without keeping it alive. Assigning the second wave to
    // `first` drops the test's own hold, so it expires only if the stage holds none either.
    const std::weak_ptr<WaveData> handedOut = first;
    first = stage.checkStageOver();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->waveConfig().id, 2);
    EXPECT_EQ(first->waveConfig().totalEnemyCount(), 3);
    EXPECT_EQ(Run(*first, 20, true).size(), 3U);
    EXPECT_TRUE(handedOut.expired());
    EXPECT_TRUE(problems.empty());
}

TEST_F(LevelRuntimeTest, AContinueReplaysTheCurrentWaveThenTheNextFollows) {
    AddFoe({.id = 1});
    AddGroup(1, {1}, {});
    AddGroup(2, {1, 1}, {});
    AddWave(1, {1}, 0);     // 1 foe
    AddWave(2, {2}, 0);     // 2 foes
    AddWave(3, {2, 1}, 0);  // 3 foes
    AddWave(4, {1}, 0);     // 1 foe
    AddStage(1, 1, {1, 2, 3, 4});
    StageData stage(std::make_shared<const ChapterStageConfig>(0, GameJson::ChapterJson[0], 1.0F, 1.0F, 1.0F));
    std::shared_ptr<WaveData> wave;
    for (int i = 0; i < 3; ++i) wave = stage.checkStageOver();
    ASSERT_EQ(wave->waveConfig().id, 3);
    stage.curEnemyCount = 4;  // waves 1 and 2, and one foe of wave 3
    // The foes are left standing, so the wave releases all of its three and reaches its end, which
    // is the state the revive has to undo.
    Run(*wave, 20, false);
    ASSERT_TRUE(wave->over);

    stage.revive();
    wave->revive();
    // The count falls back to the foes of the waves before the current one, 1 + 2 = 3, so the one
    // already counted in wave 3 is not counted twice when the wave is replayed.
    EXPECT_EQ(stage.curEnemyCount, 3);
    EXPECT_FALSE(wave->over);
    EXPECT_TRUE(wave->enemyDatas.empty());
    EXPECT_EQ(Run(*wave, 20, true).size(), 3U);  // the wave plays again from its start
    const auto next = stage.checkStageOver();
    ASSERT_NE(next, nullptr);
    // The replay does not move the stage back: the wave already held is reused, and the next call
    // gives wave 4, not wave 3 again.
    EXPECT_EQ(next->waveConfig().id, 4);
}

TEST_F(LevelRuntimeTest, AnEmptyGroupIsOverAfterItsStartDelay) {
    AddGroup(1, {}, {});
    AddWave(1, {1}, 0);
    AddStage(1, 1, {1});
    const auto wave = FirstWaveOf(GameJson::ChapterJson[0]);
    // The first step, 0.125 s, is already past the 0.1 s delay, and with no entries there is no
    // interval to wait for.
    EXPECT_TRUE(wave->update(DT).empty());
    EXPECT_TRUE(wave->over);
}

}  // namespace
}  // namespace flankfist
