/*
 * Checks the asset source that serves game tables from a flat folder, so that tuned tables can
 * replace shipped ones. A key under Assets.Project.GameJson maps to a .json file directly in that
 * folder, and other keys are refused. One test puts the source in front of a DirectorySource in an
 * AssetSystem to show that it overrides only the tables it has.
 */
#include "engine/assets/TableFolderSource.h"

#include "engine/assets/DirectorySource.h"
#include "tests/engine/assets/AssetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(TableFolderSource, ServesOnlyTableKeysFromItsFolder) {
    test::TempFolder tables;
    tables.Write("Chapter.json", "tuned");
    // This file and Sub/Wave.json do exist, so the refusals below come from the key rules and not
    // from an absent file.
    tables.Write("Enemy_3.prefab", "not a table");
    tables.Write("Sub/Wave.json", "nested");
    TableFolderSource source(tables.Path());
    std::string error;
    ASSERT_TRUE(source.Open(error)) << error;

    std::string bytes;
    // What follows "Assets.Project.GameJson." is the file name, here Chapter.json.
    ASSERT_TRUE(source.Read("Assets.Project.GameJson.Chapter.json", bytes, error)) << error;
    EXPECT_EQ(bytes, "tuned");

    const struct {
        const char* key;
        const char* why;
    } refused[] = {
        {"Assets.Project.GameJson.Hero.json", "a table the folder lacks is left to later sources"},
        {"Assets.Project.Prefabs.Enemy_3.prefab", "not a table key"},
        {"Assets.Project.GameJson.Enemy_3.prefab", "tables are .json"},
        {"Assets.Project.GameJson.Sub.Wave.json", "tables sit directly in the folder"},
        {"Assets.Chapter.json", "not under Project.GameJson"},
        {"Assets.Project.GameJson..Chapter.json", "invalid key"},
    };
    for (const auto& c : refused) EXPECT_FALSE(source.Has(c.key)) << c.key << ": " << c.why;
    // Read has to apply the same rule as Has and say why, even though Enemy_3.prefab is in the
    // folder.
    EXPECT_FALSE(source.Read("Assets.Project.Prefabs.Enemy_3.prefab", bytes, error));
    EXPECT_THAT(error, HasSubstr("not a table key"));
}

TEST(TableFolderSource, WinsOverLaterSourcesForTheTablesItHas) {
    test::TempFolder temp;
    temp.Write("tables/Chapter.json", "overlay chapter");
    temp.Write("assets/Project/GameJson/Chapter.json", "shipped chapter");
    temp.Write("assets/Project/GameJson/Hero.json", "shipped hero");
    AssetSystem assets;
    // Added first, so it is asked first. Swapping the two AddSource lines would give the shipped
    // Chapter.
    assets.AddSource(std::make_unique<TableFolderSource>(temp.Path() / "tables"));
    assets.AddSource(std::make_unique<DirectorySource>(temp.Path() / "assets"));
    assets.Init([](bool ok, const std::string& error) { EXPECT_TRUE(ok) << error; });
    std::map<std::string, std::string> got;
    for (const char* name : {"Chapter", "Hero"}) {
        // The asset's name is the file name without folder or extension, which is why the results
        // are looked up as "Chapter" and "Hero".
        assets.Load(std::string("Assets.Project.GameJson.") + name + ".json",
                    [&](const Asset* asset) { got[asset->name] = asset->bytes; });
    }
    // Completes the loads. Their callbacks refer to got, so they have to run before the checks and
    // before the test returns.
    assets.Pump();
    EXPECT_EQ(got["Chapter"], "overlay chapter");
    EXPECT_EQ(got["Hero"], "shipped hero");
}

TEST(TableFolderSource, OpenFailsForAMissingFolder) {
    test::TempFolder temp;
    // Constructing the source on an absent folder is allowed; Open is what reports it, with the
    // full path in the error.
    TableFolderSource source(temp.Path() / "missing");
    std::string error;
    EXPECT_FALSE(source.Open(error));
    EXPECT_THAT(error, HasSubstr("table folder " + (temp.Path() / "missing").string() + ": does not exist"));
}

}  // namespace
}  // namespace engine
