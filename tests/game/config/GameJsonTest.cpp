/*
 * Exercises one loading round of GameJson: every table arrives as an asset, is parsed and stored
 * in a static array, and the done callback runs once when all fifteen are in and the checker
 * accepts them together. The tests call TableArrived themselves, which lets them pick the order,
 * the asset names and the failures. Results are read from three places: the static arrays, the
 * done counter and the list of reported issues. A round has to be started before tables are fed to
 * it.
 */
#include "game/config/GameJson.h"

#include "tests/game/config/ConfigTestSupport.h"

#include "engine/assets/AssetSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace flankfist {
namespace {

using ::testing::HasSubstr;

// A minimal, valid text for each table.
std::map<std::string, std::string> MinimalTables() {
    // Keyed by table name, so a test can swap one text and leave the rest valid.
    std::map<std::string, std::string> tables;
    // A lone ID is enough for most tables; those that need more are overwritten below.
    for (const std::string_view name : TABLE_NAMES) tables[std::string(name)] = R"([{"ID": 1}])";
    // The least a battle needs: a stage whose wave releases one foe that walks.
    tables["Chapter"] = R"([{"ID": 1, "ChapterLevel": 1, "StageLevel": 1, "BgID": 1, "Wave": [1]}])";
    // The ids form a chain: chapter 1 names wave 1, which names group 1, which releases foe 1,
    // whose FoeMove row has a positive speed.
    tables["Wave"] = R"([{"ID": 1, "GroupID": [1]}])";
    tables["Group"] = R"([{"ID": 1, "EnemyID": [1], "interval": []}])";
    tables["FoeMove"] = R"([{"ID": 1, "speed": 100, "cooldown": []}])";
    return tables;
}

// Bundles a name, the key made from it and the bytes. The name given here decides where the text
// is stored, which need not match the request passed to TableArrived.
engine::Asset AssetNamed(const std::string& name, std::string bytes) {
    return {TableKey(name), name, std::move(bytes)};
}

// Holds one loader and records what it reports: how often it completed and each issue it passed
// on.
class GameJsonTest : public test::TablesTest {
protected:
    // Init against an asset system that is never pumped, so the test feeds the completions.
    void StartRound() {
        json.Init(assets, [this] { ++done; }, [this](const TableIssue& issue) { failures.push_back(issue); });
    }

    // Declared before json, so it is built first and destroyed last, and the loader never outlives
    // the system it was given.
    engine::AssetSystem assets;
    GameJson json;
    int done = 0;
    std::vector<TableIssue> failures;
};

// Arrival order must not matter. Feeding the names backwards would expose any code that stored
// tables by arrival position.
TEST_F(GameJsonTest, ReverseOrderStoresEachTableUnderItsOwnNameAndCompletesOnce) {
    StartRound();
    const auto tables = MinimalTables();
    for (auto name = TABLE_NAMES.rbegin(); name != TABLE_NAMES.rend(); ++name) {
        // Checked before each arrival, so the callback can only have run on the fifteenth.
        EXPECT_EQ(done, 0);
        const engine::Asset asset = AssetNamed(std::string(*name), tables.at(std::string(*name)));
        json.TableArrived(std::string(*name), &asset);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(json.LoadedTableCount(), 15);
    ASSERT_EQ(GameJson::ChapterJson.size(), 1u);
    EXPECT_EQ(GameJson::ChapterJson[0].ChapterLevel, 1);
    EXPECT_EQ(GameJson::LvRewardJson.size(), 1u);
    EXPECT_EQ(GameJson::LanguageJson.size(), 1u);
    EXPECT_TRUE(failures.empty());

    // A late completion does not run the callback a second time.
    const engine::Asset late = AssetNamed("Hero", R"([{"ID": 1}])");
    json.TableArrived("Hero", &late);
    EXPECT_EQ(done, 1);
}

TEST_F(GameJsonTest, AnAssetNamedUnlikeItsRequestIsStoredNowhereButCounts) {
    StartRound();
    const auto tables = MinimalTables();
    for (const std::string_view name : TABLE_NAMES) {
        // Only the asset's own name is wrong; the request below still says "Wave".
        const bool misnamed = name == "Wave";
        const engine::Asset asset = AssetNamed(misnamed ? "Waves" : std::string(name), misnamed ? R"([{"ID": 42}])"
                                                                                              : tables.at(std::string(name)));
        json.TableArrived(std::string(name), &asset);
    }
    // "Waves" matches no table, so the row with ID 42 goes nowhere and the wave array stays empty.
    EXPECT_TRUE(GameJson::WaveJson.empty());
    // All fifteen arrived, but no battle can be fought without waves.
    EXPECT_EQ(done, 0);
    ASSERT_EQ(failures.size(), 1u);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(failures[0].Describe().rfind("Wave.json: the table has no rows", 0), 0u) << failures[0].Describe();
}

// Regression: a foe of speed 0 passed the loader and its battle never ended.
TEST_F(GameJsonTest, TablesThatMakeAnEndlessBattleAreRefusedWithTheCheckersWords) {
    StartRound();
    auto tables = MinimalTables();
    // The text parses and every table is stored; it is the check over the complete set that turns
    // the speed down.
    tables["FoeMove"] = R"([{"ID": 1, "speed": 0, "cooldown": []}])";
    for (const std::string_view name : TABLE_NAMES) {
        const engine::Asset asset = AssetNamed(std::string(name), tables.at(std::string(name)));
        json.TableArrived(std::string(name), &asset);
    }
    // A refused set is reported as an issue instead of completing, so a caller sees one outcome or
    // the other.
    EXPECT_EQ(done, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Describe(), "FoeMove.json row 1 (ID 1), field \"speed\": must be positive: a foe with speed 0 "
                                      "never reaches the hero and the battle never ends");
}

// The asset's name wins over the request: asked for Wave but named Group, the row lands in
// GroupJson and WaveJson stays empty.
TEST_F(GameJsonTest, AnAssetOfAnotherTablesNameReplacesThatTable) {
    StartRound();
    const engine::Asset asset = AssetNamed("Group", R"([{"ID": 8, "EnemyID": [1], "interval": []}])");
    json.TableArrived("Wave", &asset);
    ASSERT_EQ(GameJson::GroupJson.size(), 1u);
    EXPECT_EQ(GameJson::GroupJson[0].ID, 8);
    EXPECT_TRUE(GameJson::WaveJson.empty());
}

TEST_F(GameJsonTest, MissingTableIsReportedWithItsKeyAndNeverCompletes) {
    StartRound();
    const auto tables = MinimalTables();
    for (const std::string_view name : TABLE_NAMES) {
        if (name == "FoeMove") {
            // A null asset stands for a load that failed. It adds a failure and is not counted,
            // hence 14 of 15 below.
            json.TableArrived("FoeMove", nullptr);
            continue;
        }
        const engine::Asset asset = AssetNamed(std::string(name), tables.at(std::string(name)));
        json.TableArrived(std::string(name), &asset);
    }
    EXPECT_EQ(done, 0);
    EXPECT_EQ(json.LoadedTableCount(), 14);
    // With a table missing the load error is the only issue; no complaint from the set check joins
    // it.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].table, "FoeMove");
    EXPECT_THAT(failures[0].Describe(), HasSubstr("\"Assets.Project.GameJson.FoeMove.json\" did not load"));
    ASSERT_EQ(json.Failures().size(), 1u);
}

TEST_F(GameJsonTest, MalformedTableIsNotStoredNotCountedAndReportsRowAndField) {
    // One row is put in beforehand. The malformed text has two, so a size of 1 at the end shows
    // that the old array survived.
    GameJson::FoeJson = {FoeBasicStruct{}};
    StartRound();
    const auto tables = MinimalTables();
    for (const std::string_view name : TABLE_NAMES) {
        // Row 1 is accepted and row 2 fails on its defense of 1.5, yet nothing of the table is
        // stored: it is taken whole or not at all.
        const std::string text = name == "FoeBasic" ? R"([{"ID": 1, "size": [1, 1]}, {"ID": 2, "defense": 1.5}])"
                                                    : tables.at(std::string(name));
        const engine::Asset asset = AssetNamed(std::string(name), text);
        json.TableArrived(std::string(name), &asset);
    }
    EXPECT_EQ(done, 0);
    EXPECT_EQ(json.LoadedTableCount(), 14);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].table, "FoeBasic");
    // Rows are numbered from 1. Here the row number and the ID are both 2, but they are separate
    // values.
    EXPECT_EQ(failures[0].row, 2);
    EXPECT_EQ(failures[0].id, 2);
    EXPECT_EQ(failures[0].field, "defense");
    EXPECT_EQ(GameJson::FoeJson.size(), 1u);  // the earlier array is kept
    EXPECT_THAT(errors.Lines(), testing::Contains(HasSubstr("FoeBasic.json row 2 (ID 2), field \"defense\"")));
}

TEST_F(GameJsonTest, LoadCallBackIgnoresUnknownNames) {
    EXPECT_EQ(json.LoadCallBack("Weapons", R"([{"ID": 1}])"), GameJson::Stored::UnknownName);
    // Names are matched with their case, so "chapter" is not "Chapter".
    EXPECT_EQ(json.LoadCallBack("chapter", R"([{"ID": 1}])"), GameJson::Stored::UnknownName);
    EXPECT_TRUE(GameJson::ChapterJson.empty());
}

// A second load replaces the rows instead of adding to them: two rows, then one, leaves one.
TEST_F(GameJsonTest, LoadCallBackReplacesTheArray) {
    EXPECT_EQ(json.LoadCallBack("Wave", R"([{"ID": 1, "GroupID": [1]}, {"ID": 2, "GroupID": [2]}])"), GameJson::Stored::Yes);
    EXPECT_EQ(json.LoadCallBack("Wave", R"([{"ID": 3, "GroupID": [3]}])"), GameJson::Stored::Yes);
    ASSERT_EQ(GameJson::WaveJson.size(), 1u);
    EXPECT_EQ(GameJson::WaveJson[0].ID, 3);
}

TEST_F(GameJsonTest, ANewRoundStartsCountingAfresh) {
    StartRound();
    const auto tables = MinimalTables();
    const engine::Asset first = AssetNamed("Hero", tables.at("Hero"));
    json.TableArrived("Hero", &first);
    json.TableArrived("Wave", nullptr);
    // Only Hero counts; the null Wave arrival is a failure and leaves the count at 1.
    EXPECT_EQ(json.LoadedTableCount(), 1);
    // Starting again on the same loader clears both the count and the failures, so nothing from
    // the first round counts towards the second.
    StartRound();
    EXPECT_EQ(json.LoadedTableCount(), 0);
    EXPECT_TRUE(json.Failures().empty());
}

}  // namespace
}  // namespace flankfist
