// GameJson against the real asset system: the shipped tables from a folder and from a packed
// bundle, and the three ways loading can fail (a malformed table, a missing one, a corrupt
// bundle), each of which must be reported by name instead of leaving the caller waiting.

#include "game/config/GameJson.h"
#include "game/config/RunTimeEncrypt.h"

#include "tests/game/config/ConfigTestSupport.h"

#include "engine/assets/AssetSystem.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/DirectorySource.h"
#include "engine/assets/TableFolderSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flankfist {
namespace {

using ::testing::HasSubstr;

// Works on the bytes in place, so the returned value can be dropped. ShippedTablesBundle scrambles
// with the same call: applying it a second time gives the first bytes back.
void Unscramble(std::string& bytes) { RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes); }

// The shipped tables packed and scrambled as the bundler writes them.
std::string ShippedTablesBundle() {
    std::vector<engine::bundle::Entry> entries;
    for (const std::string_view name : TABLE_NAMES) {
        // Entries are stored under TableKey, the full key a table is asked for by, such as
        // "Assets.Project.GameJson.LvReward.json", and not under the bare name.
        entries.push_back({TableKey(name), engine::test::ReadAll(test::ShippedTablesDir() / (std::string(name) + ".json"))});
    }
    std::string bytes;
    std::string error;
    // EXPECT rather than ASSERT, since ASSERT leaves with a bare return, which a function giving
    // back a string cannot do.
    EXPECT_TRUE(engine::bundle::Write(entries, bytes, error)) << error;
    return RunTimeEncrypt::EncyptOrDesAssetBunlde(bytes);
}

class AssetLoadingTest : public test::TablesTest {
protected:
    // Opens the sources, loads every table and pumps until nothing is pending.
    void LoadAll() {
        // The answer is collected by the Pump that follows. A failed opening does not stop
        // LoadAll: the tables are asked for all the same, which is how the corrupt bundle test
        // sees each one fail.
        assets.Init([this](bool ok, const std::string& error) {
            initOk = ok;
            initError = error;
        });
        assets.Pump();
        // Calls are counted rather than flagged, so a second completion would show up as 2.
        json.Init(assets, [this] { ++done; }, [this](const TableIssue& issue) { failures.push_back(issue); });
        // A fixed number of rounds instead of a wait for done: in the failing cases done is never
        // called, and such a loop would not end.
        for (int frame = 0; frame < 3; ++frame) assets.Pump();
    }

    // Declared before json, so it is destroyed after it; json is handed this system in Init.
    engine::AssetSystem assets;
    GameJson json;
    bool initOk = false;
    std::string initError;
    int done = 0;
    std::vector<TableIssue> failures;
};

TEST_F(AssetLoadingTest, ShippedTablesLoadFromTheAssetFolder) {
    assets.AddSource(std::make_unique<engine::DirectorySource>(test::RepoRoot() / "assets"));
    LoadAll();
    ASSERT_TRUE(initOk) << initError;
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(GameJson::ChapterJson.empty());
    EXPECT_FALSE(GameJson::FoeJson.empty());
    EXPECT_FALSE(GameJson::UpgradeHpJson.empty());
}

TEST_F(AssetLoadingTest, ShippedTablesLoadFromABundle) {
    engine::test::TempFolder folder;
    const auto file = folder.Write("GameJson.bundle", ShippedTablesBundle());
    // The file on disk is scrambled, and the source gets Unscramble to undo that on reading. Rows
    // in the arrays therefore prove the whole way from packing to parsing.
    assets.AddSource(std::make_unique<engine::BundleSource>(file, Unscramble));
    LoadAll();
    ASSERT_TRUE(initOk) << initError;
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(GameJson::LvRewardJson.size(), 5u);
}

TEST_F(AssetLoadingTest, MalformedTableIsReportedWithTableRowAndField) {
    // Order matters: for a table both sources have, the one added first wins. The broken FoeBasic
    // thus hides the shipped one, while the shipped folder fills in what the fixtures lack.
    assets.AddSource(std::make_unique<engine::TableFolderSource>(test::FixturesDir() / "malformed"));
    assets.AddSource(std::make_unique<engine::DirectorySource>(test::RepoRoot() / "assets"));
    LoadAll();
    // One bad table is enough to hold back the done call, even though the other 14 of the 15 are
    // loaded.
    EXPECT_EQ(done, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Describe(), "FoeBasic.json row 2 (ID 2), field \"defense\": expected an integer, found 1.5");
    // The rows before the bad one are not kept either: a table is stored whole or not at all.
    EXPECT_TRUE(GameJson::FoeJson.empty());
    EXPECT_EQ(json.LoadedTableCount(), 14);
}

TEST_F(AssetLoadingTest, MissingTableIsReportedByKey) {
    engine::test::TempFolder folder;
    for (const std::string_view name : TABLE_NAMES) {
        if (name == "LvReward") continue;
        const std::string file = std::string(name) + ".json";
        folder.Write(file, engine::test::ReadAll(test::ShippedTablesDir() / file));
    }
    assets.AddSource(std::make_unique<engine::TableFolderSource>(folder.Path()));
    LoadAll();
    // A folder that lacks a table still opens well; the gap shows only when that table is asked
    // for.
    ASSERT_TRUE(initOk) << initError;
    EXPECT_EQ(done, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].table, "LvReward");
    EXPECT_THAT(failures[0].message, HasSubstr("\"Assets.Project.GameJson.LvReward.json\" did not load"));
}

// What the simulator does before it forks its runs: the tables parsed once, and a later load takes
// the kept rows only for the very bytes they were parsed from.
TEST_F(AssetLoadingTest, KeptTablesAreTakenForTheSameBytesOnlyAndABrokenTableIsNotKept) {
    engine::test::TempFolder folder;
    for (const std::string_view name : TABLE_NAMES) {
        const std::string file = std::string(name) + ".json";
        // Hero is cut off in the middle of its first row, so it cannot be parsed, while the other
        // tables hold the shipped bytes.
        folder.Write(file, name == "Hero" ? std::string("[{\"ID\": ") : engine::test::ReadAll(test::ShippedTablesDir() / file));
    }
    {
        // This system is gone before the real load starts, so the kept rows must not lean on it.
        engine::AssetSystem keeping;
        keeping.AddSource(std::make_unique<engine::TableFolderSource>(folder.Path()));
        keeping.Init([](bool, const std::string&) {});
        keeping.Pump();
        EXPECT_EQ(GameJson::KeepParsed(keeping), static_cast<int>(TABLE_NAMES.size()) - 1);
    }
    EXPECT_TRUE(GameJson::ChapterJson.empty()) << "keeping leaves the arrays alone";

    assets.AddSource(std::make_unique<engine::DirectorySource>(test::RepoRoot() / "assets"));
    LoadAll();
    ASSERT_TRUE(initOk) << initError;
    // Hero has no kept rows, so it has to be parsed from the shipped bytes here for the round to
    // complete.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(failures.empty());
    const std::size_t shippedWaves = GameJson::WaveJson.size();
    ASSERT_GT(shippedWaves, 1u);

    EXPECT_EQ(json.LoadCallBack("Wave", R"([{"ID": 9, "GroupID": [1]}])"), GameJson::Stored::Yes);
    ASSERT_EQ(GameJson::WaveJson.size(), 1u) << "other bytes are parsed, not taken from the kept rows";
    EXPECT_EQ(GameJson::WaveJson[0].ID, 9);
    // The shipped bytes again, after the load above has already had them: the full row count must
    // come back, neither the single row just stored nor an emptied table.
    EXPECT_EQ(json.LoadCallBack("Wave", engine::test::ReadAll(test::ShippedTablesDir() / "Wave.json")),
              GameJson::Stored::Yes);
    EXPECT_EQ(GameJson::WaveJson.size(), shippedWaves);

    engine::AssetSystem none;
    EXPECT_EQ(GameJson::KeepParsed(none), 0) << "nothing left kept for later tests";
}

TEST_F(AssetLoadingTest, CorruptBundleFailsInitByFileAndEveryTableByKey) {
    engine::test::TempFolder folder;
    std::string bytes = ShippedTablesBundle();
    // Flips a single bit in the middle, for example 0x41 to 0x51. The byte is sure to differ and
    // the length stays the same, so the damage lies in the content alone.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
    const auto file = folder.Write("GameJson.bundle", bytes);
    assets.AddSource(std::make_unique<engine::BundleSource>(file, Unscramble));
    LoadAll();
    EXPECT_FALSE(initOk);
    EXPECT_THAT(initError, HasSubstr("GameJson.bundle"));
    EXPECT_EQ(done, 0);
    // One failure for each table, not one for the bundle, so a caller waiting on any table hears
    // about it.
    ASSERT_EQ(failures.size(), 15u);
    EXPECT_EQ(failures[0].table, "Language");
    EXPECT_THAT(failures[0].message, HasSubstr("Assets.Project.GameJson.Language.json"));
}

TEST_F(AssetLoadingTest, CompletionsOfAnEarlierRoundAreIgnored) {
    assets.AddSource(std::make_unique<engine::DirectorySource>(test::RepoRoot() / "assets"));
    assets.Init([](bool, const std::string&) {});
    assets.Pump();
    int firstRound = 0;
    json.Init(assets, [&] { ++firstRound; });
    // Begun with no Pump in between, while the first round is still waiting for its loads.
    json.Init(assets, [this] { ++done; });
    for (int frame = 0; frame < 3; ++frame) assets.Pump();
    EXPECT_EQ(firstRound, 0);
    EXPECT_EQ(done, 1);
    // The count belongs to the second round alone: 15, not 30.
    EXPECT_EQ(json.LoadedTableCount(), 15);
}

}  // namespace
}  // namespace flankfist
