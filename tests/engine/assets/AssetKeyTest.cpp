/*
 * Checks the translation between dotted asset keys and relative file paths in both directions, and
 * the short name taken from a key. Keys that could lead outside the root, or that name no file,
 * must fail with an error giving both the reason and the key.
 */
#include "engine/assets/AssetKey.h"
#include "engine/assets/AssetSystem.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The "Assets." prefix is dropped and dots become slashes, except the last, which stays as the dot
// of the extension. Spaces are kept as they are.
TEST(AssetKey, MapsKeysToPathsBelowTheRoot) {
    const struct {
        const char* key;
        const char* path;
    } cases[] = {
        {"Assets.Project.GameJson.Chapter.json", "Project/GameJson/Chapter.json"},
        {"Assets.Project.Prefabs.Actor.Enemy.Enemy_3.prefab", "Project/Prefabs/Actor/Enemy/Enemy_3.prefab"},
        {"Assets.Project.Sound.hit 1.mp3", "Project/Sound/hit 1.mp3"},
        {"Assets.Readme.txt", "Readme.txt"},
    };
    for (const auto& c : cases) {
        std::filesystem::path path;
        std::string error;
        ASSERT_TRUE(asset_key::ToRelativePath(c.key, path, error)) << c.key << ": " << error;
        EXPECT_EQ(path, std::filesystem::path(c.path)) << c.key;
    }
}

TEST(AssetKey, RejectsKeysThatCouldEscapeTheRootOrNameNothing) {
    const struct {
        std::string key;
        const char* reason;
    } cases[] = {
        {"Project.GameJson.Chapter.json", "does not start with"},
        {"assets.Project.Chapter.json", "does not start with"},
        {"Assets.json", "no file name and extension"},
        {"Assets.", "no file name and extension"},
        {"Assets...secret.txt", "empty segment"},
        {"Assets.Project..GameJson.Chapter.json", "empty segment"},
        {"Assets.Project.GameJson.Chapter.", "empty segment"},
        {"Assets.Project/../../etc.passwd.txt", "slash"},
        {"Assets./etc.passwd", "slash"},
        {"Assets.Project.Game\\Json.Chapter.json", "backslash"},
        {"Assets.C:.Windows.ini", "colon"},
        {std::string("Assets.Project.Chap\0ter.json", 28), "control character"},
        {"Assets.Project.Chap\nter.json", "control character"},
    };
    for (const auto& c : cases) {
        std::filesystem::path path;
        std::string error;
        EXPECT_FALSE(asset_key::ToRelativePath(c.key, path, error)) << c.key;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.key << " gave: " << error;
        EXPECT_NE(error.find(c.key), std::string::npos) << "the error names the key: " << error;
    }
}

TEST(AssetKey, FileKeysRoundTripAndUnnameableFilesAreRefused) {
    std::string key;
    std::string error;
    ASSERT_TRUE(asset_key::FromRelativePath("Project/Prefabs/UI/Main.prefab", key, error)) << error;
    EXPECT_EQ(key, "Assets.Project.Prefabs.UI.Main.prefab");

    // A further dot would not survive the way back: Chapter.old.json would turn into the key part
    // Chapter.old.json, which reads as a file old.json in a folder Chapter.
    for (const char* path : {"Project/GameJson/Chapter.old.json", "Project/Game.Json/Chapter.json",
                             "Project/GameJson/README", "Project/GameJson/.json", "../outside.json",
                             "/etc/passwd.txt"}) {
        EXPECT_FALSE(asset_key::FromRelativePath(path, key, error)) << path;
        EXPECT_NE(error.find("no asset key can name this file"), std::string::npos) << path << ": " << error;
    }
}

// The name is what lies between the last two dots, or before the only dot. The "Assets." prefix is
// not required, and a text without a dot has no name.
TEST(AssetKey, NameOfKeyIsTheFileNameWithoutExtension) {
    const struct {
        const char* key;
        const char* name;
    } cases[] = {
        {"Assets.Project.GameJson.Chapter.json", "Chapter"},
        {"Assets.Project.Prefabs.Actor.Enemy.Enemy_3.prefab", "Enemy_3"},
        {"Chapter.json", "Chapter"},
        {"json", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetSystem::NameOfKey(c.key), c.name) << c.key;
}

}  // namespace
}  // namespace engine
