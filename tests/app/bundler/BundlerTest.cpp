/*
 * Follows asset files from a source folder into bundles and back out. ScanAssets plans the bundles
 * and collects warnings and errors, WriteBundleFolder writes the plan with a manifest and clears
 * out stale bundles, and BundleSource reads a written bundle as the game would. Writing receives
 * only the planned bundles, so the scan's errors have to be checked by whoever calls it. Tests
 * build their own temporary folders and share no files.
 */
#include "app/bundler/AssetScan.h"
#include "app/bundler/BundleFolder.h"
#include "engine/assets/BundleSource.h"
#include "game/config/RunTimeEncrypt.h"
#include "tests/engine/assets/AssetTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bundler {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const Scrambler SCRAMBLE = &flankfist::RunTimeEncrypt::EncyptOrDesAssetBunlde;

// Keeps the order of the plan, so the tests can check the sorting as well as the keys.
std::vector<std::string> KeysOf(const PlannedBundle& bundle) {
    std::vector<std::string> keys;
    for (const auto& entry : bundle.entries) keys.push_back(entry.key);
    return keys;
}

// Four files that belong in two bundles, two hidden ones (a file and a folder) and one outside
// Project. Wave is written before Chapter and UI before Actor, so sorted keys do not simply mirror
// the order of writing.
void WriteSampleAssets(const engine::test::TempFolder& assets) {
    assets.Write("Project/GameJson/Wave.json", "[{\"ID\":1}]");
    assets.Write("Project/GameJson/Chapter.json", "[{\"ID\":1}]");
    assets.Write("Project/Prefabs/UI/Main/levelItem.prefab", "{}");
    assets.Write("Project/Prefabs/Actor/Hero/Player.prefab", "{\"name\":\"Player\"}");
    assets.Write("Project/GameJson/.Chapter.json.swp", "editor junk");
    assets.Write("Project/.hidden/Secret.json", "skipped");
    assets.Write("README.md", "notes for designers");
}

TEST(Bundler, PacksOneBundlePerProjectFolderWithSortedKeys) {
    engine::test::TempFolder assets;
    WriteSampleAssets(assets);
    const ScanResult scan = ScanAssets(assets.Path());
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(scan.errors.empty()) << scan.errors.front();
    ASSERT_EQ(scan.bundles.size(), 2u);
    EXPECT_EQ(scan.bundles[0].name, "GameJson");
    // A key is the path with dots for slashes and "Assets" in front: Project/GameJson/Chapter.json
    // becomes Assets.Project.GameJson.Chapter.json. The folder right under Project names the
    // bundle; deeper folders only lengthen the key.
    EXPECT_THAT(KeysOf(scan.bundles[0]),
                ElementsAre("Assets.Project.GameJson.Chapter.json", "Assets.Project.GameJson.Wave.json"));
    EXPECT_EQ(scan.bundles[1].name, "Prefabs");
    EXPECT_THAT(KeysOf(scan.bundles[1]), ElementsAre("Assets.Project.Prefabs.Actor.Hero.Player.prefab",
                                                     "Assets.Project.Prefabs.UI.Main.levelItem.prefab"));
    ASSERT_EQ(scan.warnings.size(), 1u) << "hidden files are skipped silently";
    EXPECT_THAT(scan.warnings[0], HasSubstr("README.md"));
}

TEST(Bundler, WrittenBundlesOpenWithTheGamesHookAndRebuildByteIdentical) {
    engine::test::TempFolder assets;
    engine::test::TempFolder out;
    WriteSampleAssets(assets);
    std::string error;
    ASSERT_TRUE(WriteBundleFolder(ScanAssets(assets.Path()).bundles, out.Path(), SCRAMBLE, error)) << error;
    EXPECT_EQ(engine::test::ReadAll(out.Path() / MANIFEST_NAME), "GameJson.bundle\nPrefabs.bundle\n");

    engine::BundleSource prefabs(out.Path() / "Prefabs.bundle", SCRAMBLE);
    ASSERT_TRUE(prefabs.Open(error)) << error;
    std::string bytes;
    ASSERT_TRUE(prefabs.Read("Assets.Project.Prefabs.Actor.Hero.Player.prefab", bytes, error)) << error;
    EXPECT_EQ(bytes, "{\"name\":\"Player\"}");
    EXPECT_FALSE(prefabs.Has("Assets.Project.GameJson.Chapter.json"));

    // Without the hook the same kind of file must fail to open, which a bundle stored in plain
    // form would not.
    engine::BundleSource unscrambled(out.Path() / "GameJson.bundle", nullptr);
    EXPECT_FALSE(unscrambled.Open(error)) << "the file on disk is scrambled";

    const std::string first = engine::test::ReadAll(out.Path() / "GameJson.bundle");
    // Pretend the bundle is old: an unchanged bundle is left alone, not rewritten.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // The rebuilt bytes are equal either way, so only the file time can tell a skipped write from
    // a repeated one.
    std::filesystem::last_write_time(out.Path() / "GameJson.bundle", old);
    ASSERT_TRUE(WriteBundleFolder(ScanAssets(assets.Path()).bundles, out.Path(), SCRAMBLE, error)) << error;
    EXPECT_EQ(engine::test::ReadAll(out.Path() / "GameJson.bundle"), first);
    EXPECT_EQ(std::filesystem::last_write_time(out.Path() / "GameJson.bundle"), old);
}

TEST(Bundler, RemovesBundlesOfFoldersThatNoLongerExist) {
    engine::test::TempFolder assets;
    engine::test::TempFolder out;
    WriteSampleAssets(assets);
    std::string error;
    ASSERT_TRUE(WriteBundleFolder(ScanAssets(assets.Path()).bundles, out.Path(), SCRAMBLE, error)) << error;
    out.Write("notes.txt", "not ours");
    std::filesystem::remove_all(assets.Path() / "Project" / "Prefabs");

    // The folder is scanned again because the plan decides what stays: Prefabs is no longer in it,
    // so its bundle goes and the manifest shrinks to one line.
    ASSERT_TRUE(WriteBundleFolder(ScanAssets(assets.Path()).bundles, out.Path(), SCRAMBLE, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "GameJson.bundle"));
    EXPECT_FALSE(std::filesystem::exists(out.Path() / "Prefabs.bundle"));
    EXPECT_TRUE(std::filesystem::exists(out.Path() / "notes.txt")) << "only .bundle files are cleaned up";
    EXPECT_EQ(engine::test::ReadAll(out.Path() / MANIFEST_NAME), "GameJson.bundle\n");
}

TEST(Bundler, AnEmptyOrMissingAssetFolderPacksNothing) {
    engine::test::TempFolder temp;
    for (const auto& assets : {temp.Path() / "empty", temp.Path() / "missing"}) {
        std::filesystem::create_directories(temp.Path() / "empty");
        // Written again on each pass, since the pass before has removed it; an empty plan must
        // still clean the output folder.
        temp.Write("out/Stale.bundle", "old");
        const ScanResult scan = ScanAssets(assets);
        EXPECT_TRUE(scan.errors.empty()) << assets;
        EXPECT_TRUE(scan.bundles.empty()) << assets;
        std::string error;
        ASSERT_TRUE(WriteBundleFolder(scan.bundles, temp.Path() / "out", SCRAMBLE, error)) << error;
        EXPECT_EQ(engine::test::ReadAll(temp.Path() / "out" / MANIFEST_NAME), "");
        EXPECT_FALSE(std::filesystem::exists(temp.Path() / "out" / "Stale.bundle"));
    }
}

TEST(Bundler, FilesNoKeyCanNameAreErrorsNamingTheFile) {
    // Dots separate the parts of a key, so a further dot in a name makes it ambiguous:
    // Project/Game.Json/Chapter.json would get the same key as Project/Game/Json/Chapter.json.
    // README has no extension to end its key, and Loose.json lies directly under Project, where no
    // folder names a bundle.
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"Project/Loose.json", "belong to no bundle"},
        {"Project/GameJson/Chapter.old.json", "no asset key can name this file"},
        {"Project/GameJson/README", "no asset key can name this file"},
        {"Project/Game.Json/Chapter.json", "no asset key can name this file"},
    };
    for (const auto& c : cases) {
        engine::test::TempFolder assets;
        // A valid neighbour in a fresh folder, so the single error expected below can only come
        // from the file under test.
        assets.Write("Project/GameJson/Chapter.json", "[]");
        assets.Write(c.file, "x");
        const ScanResult scan = ScanAssets(assets.Path());
        ASSERT_EQ(scan.errors.size(), 1u) << c.file;
        EXPECT_THAT(scan.errors[0], HasSubstr(c.file));
        EXPECT_THAT(scan.errors[0], HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace bundler
