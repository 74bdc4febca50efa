/*
 * Feeds hand-written trace lines to a RunLedger and checks the run record it makes of them.
 * Notifications open and close stages, while spawns and blows fill in kills, damage, health and
 * the killer. The stage index does not travel in the lines the tests write: it sits in the global
 * GameGlobalData::CurEnterLevelID, so it has to be set before the notification that opens the next
 * stage.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/progress/GameGlobalData.h"
#include "game/sim/RunLedger.h"

namespace flankfist {
namespace {

using engine::trace::Fields;

// The stage index is global and outlives a test, so it is cleared on both sides of each one. The
// ledger is new for each test because the framework builds a fresh fixture object.
class RunLedgerTest : public ::testing::Test {
protected:
    void SetUp() override { GameGlobalData::CurEnterLevelID = 0; }
    void TearDown() override { GameGlobalData::CurEnterLevelID = 0; }

    void Notify(double t, const char* name) { ledger.Write({{"t", t}, {"f", 0}, {"ev", "notify"}, {"name", name}}); }
    // Ties an actor key to a foe number. A later blow carries only the key, so this line is what
    // lets the record name the killer.
    void Spawn(double t, const char* key, int foe) {
        ledger.Write({{"t", t}, {"f", 0}, {"ev", "spawn"}, {"key", key}, {"foe", foe}});
    }
    // Damage is negative and healing positive, and health is what the target has left after the
    // blow. A null source is written as a null value, since a string cannot be built from a null
    // pointer.
    void Blow(double t, const char* source, const char* target, double real, double health) {
        ledger.Write({{"t", t},
                      {"f", 0},
                      {"ev", "blow"},
                      {"source", source == nullptr ? Fields(nullptr) : Fields(source)},
                      {"target", target},
                      {"change", real},
                      {"real", real},
                      {"health", health},
                      {"max", 300.0}});
    }
    static std::string Name(int id) { return id == 2 ? "Brawler" : "Grunt"; }

    RunLedger ledger;
};

// The first stage runs from 1.0 to 11.0, giving 10 seconds, and the whole run from 1.0 to 13.5,
// giving 12.5. Only the 8 points that hit the player count as damage taken, not the blows on the
// foe.
TEST_F(RunLedgerTest, StagesAreBookedFromStartToClearAndTheFallNamesTheKiller) {
    Notify(1.0, "GAME_START");
    Notify(1.0, "BATTLE_VIEW_INIT");  // the first stage's own refresh opens nothing new
    Spawn(2.0, "Enemy_1_0", 1);
    Blow(3.0, "Player0", "Enemy_1_0", -20, 20);
    Blow(3.5, "Enemy_1_0", "Player0", -8, 292);
    Blow(4.0, "Player0", "Enemy_1_0", -20, 0);
    Blow(4.1, "Player0", "Enemy_1_0", -20, 0);  // a second blow on a fallen foe is no second kill
    // The index counts from zero, so 1 is booked as stage 2.
    GameGlobalData::CurEnterLevelID = 1;
    Notify(11.0, "BATTLE_VIEW_INIT");
    Spawn(12.0, "Enemy_2_1", 2);
    // This blow takes the player to 0 health. Its source was spawned as foe 2, which Name turns
    // into "Brawler".
    Blow(13.0, "Enemy_2_1", "Player0", -292, 0);
    Notify(13.5, "GAME_FAIL");
    Blow(14.0, "Enemy_2_1", "Player0", -5, 0);  // after the result nothing counts

    ASSERT_TRUE(ledger.battleOver());
    const RunRecord run = ledger.Record(Name);
    EXPECT_FALSE(run.won);
    EXPECT_FALSE(run.timedOut);
    EXPECT_DOUBLE_EQ(run.seconds, 12.5);
    ASSERT_EQ(run.stages.size(), 2u);
    const StageRecord& first = run.stages[0];
    EXPECT_EQ(first.stage, 1);
    EXPECT_TRUE(first.cleared);
    EXPECT_DOUBLE_EQ(first.seconds, 10.0);
    EXPECT_DOUBLE_EQ(first.damageTaken, 8);
    EXPECT_EQ(first.kills, 1);
    EXPECT_EQ(first.killer, "");
    const StageRecord& second = run.stages[1];
    EXPECT_EQ(second.stage, 2);
    EXPECT_FALSE(second.cleared);
    EXPECT_DOUBLE_EQ(second.damageTaken, 292);
    EXPECT_DOUBLE_EQ(second.healthLeft, 0);
    EXPECT_EQ(second.killer, "Brawler");
}

// No further stage opens here, so the success notification itself has to close the running one as
// cleared.
TEST_F(RunLedgerTest, AWonChapterClosesItsLastStageAsCleared) {
    Notify(1.0, "GAME_START");
    Blow(2.0, "Enemy_1_0", "Player0", 15, 300);  // a heal is no damage
    Notify(40.0, "GAME_SUCCESS");
    const RunRecord run = ledger.Record(Name);
    EXPECT_TRUE(run.won);
    ASSERT_EQ(run.stages.size(), 1u);
    EXPECT_TRUE(run.stages[0].cleared);
    EXPECT_DOUBLE_EQ(run.stages[0].damageTaken, 0);
}

TEST_F(RunLedgerTest, ARunOutOfTimeEndsItsStageNeitherClearedNorLost) {
    ledger.TimeOut(0.5);
    EXPECT_FALSE(ledger.battleOver()) << "no battle, nothing to call off";
    Notify(1.0, "GAME_START");
    Blow(50.0, "Enemy_1_0", "Player0", -8, 292);
    // The last line came at 50.0, yet the stage is booked up to the time given here: 900 - 1 = 899
    // seconds.
    ledger.TimeOut(900.0);
    ASSERT_TRUE(ledger.battleOver());
    const RunRecord run = ledger.Record(Name);
    EXPECT_FALSE(run.won);
    EXPECT_TRUE(run.timedOut);
    ASSERT_EQ(run.stages.size(), 1u);
    EXPECT_TRUE(run.stages[0].timedOut);
    EXPECT_DOUBLE_EQ(run.stages[0].seconds, 899.0) << "the stage lasts until the run is called off";
    EXPECT_DOUBLE_EQ(run.seconds, 899.0);
}

// A run traced only for its books builds the lines the books read and no other: not the
// notifications sent every frame.
TEST(RunLedgerWants, TheNotificationsThatOpenAndCloseStagesAndTheBlowsAndSpawns) {
    const RunLedger ledger;
    for (const char* name : {"GAME_START", "BATTLE_VIEW_INIT", "GAME_SUCCESS", "GAME_FAIL"}) {
        EXPECT_TRUE(ledger.WantsAbout("notify", name)) << name;
    }
    // For notifications the name decides; for the other kinds checked here the event kind is
    // enough, even with an empty second argument.
    EXPECT_FALSE(ledger.WantsAbout("notify", "BG_VIEW_MVOE"));
    EXPECT_TRUE(ledger.WantsAbout("blow", "Player0"));
    EXPECT_TRUE(ledger.WantsAbout("spawn", ""));
    EXPECT_FALSE(ledger.WantsAbout("state", ""));
}

}  // namespace
}  // namespace flankfist
