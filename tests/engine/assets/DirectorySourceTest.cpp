/*
 * Serves assets from loose files under a root folder and checks how keys map to paths. The leading
 * "Assets" stands for the root and the later dots separate folders, except the one before the
 * extension: Assets.Project.GameJson.Chapter.json is Project/GameJson/Chapter.json. Each test
 * builds its folder first, then calls Open, then Has and Read.
 */
#include "engine/assets/DirectorySource.h"

#include "tests/engine/assets/AssetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(DirectorySource, ServesTheFileTheKeyNames) {
    test::TempFolder root;
    root.Write("Project/GameJson/Chapter.json", "[{\"ID\":1}]");
    // The length 8 keeps the leading NUL, and the space after \xff ends the hex escape.
    root.Write("Project/Prefabs/Actor/Enemy/Enemy_3.prefab", std::string("\0\xff bytes", 8));
    DirectorySource source(root.Path());
    std::string error;
    ASSERT_TRUE(source.Open(error)) << error;

    std::string bytes;
    EXPECT_TRUE(source.Has("Assets.Project.GameJson.Chapter.json"));
    ASSERT_TRUE(source.Read("Assets.Project.GameJson.Chapter.json", bytes, error)) << error;
    EXPECT_EQ(bytes, "[{\"ID\":1}]");
    ASSERT_TRUE(source.Read("Assets.Project.Prefabs.Actor.Enemy.Enemy_3.prefab", bytes, error)) << error;
    EXPECT_EQ(bytes, std::string("\0\xff bytes", 8)) << "read as raw bytes";

    EXPECT_FALSE(source.Has("Assets.Project.GameJson.Hero.json"));
    EXPECT_FALSE(source.Read("Assets.Project.GameJson.Hero.json", bytes, error));
    EXPECT_THAT(error, HasSubstr("Hero.json"));
    EXPECT_FALSE(source.Has("Assets.Project.GameJson")) << "a folder is not an asset";
}

// The outside file really exists one level above the root, so a key that escaped would find it.
// The keys try runs of dots, embedded slashes and backslashes, and an absolute path.
TEST(DirectorySource, NeverServesAFileOutsideItsRoot) {
    test::TempFolder temp;
    temp.Write("secret.txt", "outside");
    temp.Write("root/Project/x.txt", "inside");
    DirectorySource source(temp.Path() / "root");
    std::string error;
    ASSERT_TRUE(source.Open(error)) << error;
    std::string bytes;
    const std::vector<std::string> keys = {"Assets...secret.txt", "Assets....secret.txt", "Assets.Project/...secret.txt",
                                           "Assets.Project\\..\\...secret.txt",
                                           "Assets." + (temp.Path() / "secret").string() + ".txt"};
    for (const std::string& key : keys) {
        EXPECT_FALSE(source.Has(key)) << key;
        EXPECT_FALSE(source.Read(key, bytes, error)) << key;
        EXPECT_THAT(error, HasSubstr(key));
    }
    // Shows that the refusals above do not come from a source that serves nothing.
    EXPECT_TRUE(source.Has("Assets.Project.x.txt"));
}

TEST(DirectorySource, OpenFailsForAMissingFolderOrAFile) {
    test::TempFolder temp;
    const auto file = temp.Write("plain.txt", "x");
    for (const auto& [path, reason] : {std::pair{temp.Path() / "nope", "does not exist"}, std::pair{file, "not a folder"}}) {
        DirectorySource source(path);
        std::string error;
        EXPECT_FALSE(source.Open(error));
        EXPECT_THAT(error, HasSubstr(path.string()));
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

}  // namespace
}  // namespace engine
