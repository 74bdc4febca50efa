/*
 * Makes run records by hand, sums them up per chapter and stage, and checks the averages, the
 * killer lists and the three output forms: table, JSON and CSV. Most expected figures come from
 * ThreeRunsOfChapterOne, so a change there means working them out again. The last test sends a
 * single run record through JSON and back.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/sim/SimReport.h"

namespace flankfist {
namespace {

// Maximum health is fixed at 100, so the health left reads directly as a percentage: 40 left is a
// share of 0.4.
StageRecord Stage(int number, bool cleared, double seconds, double damage, double left, const char* killer = "") {
    StageRecord stage;
    stage.stage = number;
    stage.cleared = cleared;
    stage.seconds = seconds;
    stage.damageTaken = damage;
    stage.healthLeft = left;
    stage.healthMax = 100;
    stage.kills = 2;
    stage.killer = killer;
    return stage;
}

RunRecord MakeRun(int chapter, bool won, std::vector<StageRecord> stages) {
    RunRecord run;
    run.chapter = chapter;
    run.won = won;
    // The run's length is the sum of its stages and is taken before the list is moved from, as it
    // could not be relied on afterwards.
    for (const StageRecord& stage : stages) run.seconds += stage.seconds;
    run.stages = std::move(stages);
    return run;
}

// The runs last 40, 30 and 35 seconds and take 60, 20 and 100 damage. Only the third is lost, in
// stage 2, and its killer's name holds a comma and quotes to exercise the CSV quoting.
std::vector<RunRecord> ThreeRunsOfChapterOne() {
    return {MakeRun(1, true, {Stage(1, true, 10, 20, 80), Stage(2, true, 30, 40, 40)}),
            MakeRun(1, true, {Stage(1, true, 20, 0, 100), Stage(2, true, 10, 20, 80)}),
            MakeRun(1, false, {Stage(1, true, 30, 10, 90), Stage(2, false, 5, 90, 0, "Brute, the \"big\" one")})};
}

TEST(SimReport, SumsUpStagesAndChapters) {
    std::vector<RunRecord> runs = ThreeRunsOfChapterOne();
    RunRecord lostEarly = MakeRun(2, false, {Stage(1, false, 4, 100, 0, "Grunt")});
    runs.insert(runs.begin(), lostEarly);  // chapters come out in order whatever the run order

    const std::vector<ChapterSummary> chapters = Summarize(runs);
    ASSERT_EQ(chapters.size(), 2u);
    const ChapterSummary& one = chapters[0];
    EXPECT_EQ(one.chapter, 1);
    EXPECT_EQ(one.runs, 3);
    EXPECT_EQ(one.outcome.cleared, 2);
    EXPECT_NEAR(one.outcome.winRate, 2.0 / 3.0, 1e-9);
    // Clear times and health left are averaged over the two won runs, while damage is averaged
    // over all three. Counting the lost run's 0 health would turn the share of 0.6 into 0.4.
    EXPECT_DOUBLE_EQ(one.outcome.meanClearSeconds, 35.0);  // 40 and 30
    EXPECT_DOUBLE_EQ(one.outcome.worstClearSeconds, 40.0);
    EXPECT_DOUBLE_EQ(one.outcome.meanDamageTaken, 60.0);     // 60, 20 and 100 over three runs
    EXPECT_DOUBLE_EQ(one.outcome.meanHealthLeftShare, 0.6);  // 40 % and 80 % of the winners
    ASSERT_EQ(one.stages.size(), 2u);
    // The lost run counts as having reached stage 2 but not as having cleared it.
    EXPECT_EQ(one.stages[1].outcome.reached, 3);
    EXPECT_EQ(one.stages[1].outcome.cleared, 2);
    // The winners' empty killer names must not form an entry of their own.
    ASSERT_EQ(one.stages[1].outcome.killers.size(), 1u);
    EXPECT_EQ(one.stages[1].outcome.killers[0].count, 1);
    EXPECT_EQ(chapters[1].outcome.cleared, 0);
    EXPECT_EQ(chapters[1].outcome.meanClearSeconds, 0.0) << "no clear, no clear time";
}

// Sentinel comes first with two kills. Archer and Brute have one each, so the name decides,
// although Brute's run came earlier.
TEST(SimReport, KillersMostOftenFirstThenByName) {
    std::vector<RunRecord> runs;
    for (const char* killer : {"Sentinel", "Brute", "Sentinel", "Archer"}) {
        runs.push_back(MakeRun(1, false, {Stage(1, false, 5, 100, 0, killer)}));
    }
    const auto killers = Summarize(runs)[0].outcome.killers;
    ASSERT_EQ(killers.size(), 3u);
    EXPECT_EQ(killers[0].foe, "Sentinel");
    EXPECT_EQ(killers[1].foe, "Archer");
    EXPECT_EQ(killers[2].foe, "Brute");
}

TEST(SimReport, TableJsonAndCsvCarryTheSameFigures) {
    const std::vector<ChapterSummary> chapters = Summarize(ThreeRunsOfChapterOne());
    const ReportHeading heading{"casual", 3, "none", 7, "shipped"};

    std::ostringstream table;
    WriteTable(table, heading, chapters);
    EXPECT_NE(table.str().find("Profile casual, 3 runs per chapter, upgrades none, seed 7"), std::string::npos);
    EXPECT_NE(table.str().find("won 2 of 3 (67%)"), std::string::npos) << table.str();

    const nlohmann::json json = ReportJson(heading, chapters);
    EXPECT_EQ(json["chapters"][0]["cleared"], 2);
    EXPECT_EQ(json["chapters"][0]["stages"][1]["killers"][0]["count"], 1);

    std::ostringstream csv;
    WriteCsv(csv, chapters);
    std::istringstream lines(csv.str());
    std::string header, stage1, stage2, all;
    // The rows come as header, stage 1, stage 2 and then the chapter's total, marked "all".
    std::getline(lines, header);
    std::getline(lines, stage1);
    std::getline(lines, stage2);
    std::getline(lines, all);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(header.rfind("chapter,stage,runs,cleared,win_rate", 0), 0u);
    EXPECT_EQ(all.rfind("1,all,3,2,0.6667,35.000,40.000", 0), 0u) << all;
    // A name with a comma and quotes stays one field.
    EXPECT_NE(stage2.find(",\"Brute, the \"\"big\"\" one:1\","), std::string::npos) << stage2;
}

TEST(RunRecordJson, RoundTrips) {
    RunRecord run = ThreeRunsOfChapterOne()[2];
    // The largest 64-bit value would be rounded if the seed passed through a floating-point number
    // on the way.
    run.seed = 0xFFFFFFFFFFFFFFFFull;
    run.problem = "none";
    run.stages[1].timedOut = true;
    const RunRecord back = nlohmann::json(run).get<RunRecord>();
    // Comparing the JSON forms covers the fields that are written out. The seed is compared
    // directly as well.
    EXPECT_EQ(nlohmann::json(back), nlohmann::json(run));
    EXPECT_EQ(back.seed, run.seed);
}

}  // namespace
}  // namespace flankfist
