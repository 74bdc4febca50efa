/*
 * Tests the whole life of a save: values go from the global holders through the data manager into
 * the prefs store and its file, then back after a simulated restart. The chapter table must be set
 * before InitData, because the length of the progress list follows it. The later tests cover
 * tables that shrink and grow, the traced save, a corrupt file, a failed write and a progress
 * reset.
 */
#include "game/progress/GameDataManager.h"

#include <fstream>
#include <sstream>

#include "engine/prefs/Prefs.h"
#include "engine/trace/Trace.h"
#include "game/progress/GamePrefsHelper.h"
#include "tests/game/progress/ProgressFixture.h"

namespace flankfist {
namespace {

// Binary mode keeps line endings as they are on disk, so two results can be compared byte for
// byte.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class GameDataManagerTest : public testing::ProgressFixture {
protected:
    // As a new process would: the holder back at its start values, the store read from disk.
    void Restart() {
        // The globals are reset first, so whatever a test finds afterwards was loaded from the
        // file and is not left over from before. InitData comes last because it reads from the
        // store that Open has just filled.
        testsupport::ResetProgressGlobals();
        engine::prefs::Open(PrefsFile());
        GameDataManager::Instance().InitData();
    }
};

TEST_F(GameDataManagerTest, AFreshInstallStartsWithTheDefaults) {
    SetChapters({2, 3, 1});
    GameDataManager::Instance().InitData();
    EXPECT_EQ(GameGlobalData::gold, 1000.0);
    EXPECT_EQ(GameGlobalData::diamond, 0.0F);
    EXPECT_TRUE(GameGlobalData::isSound);
    EXPECT_TRUE(GameGlobalData::IsShake);
    EXPECT_EQ(GameGlobalData::UnLockLevelID, 1);
    EXPECT_EQ(GameGlobalData::CurEnterLevelID, 1);
    EXPECT_EQ(GameGlobalData::CurWeaponType, 0);
    EXPECT_EQ(PlayerUpgradeManager::Instance().GetUpgradeHpTimes(), 0);
    // One zero per chapter of the table, so three chapters give three entries.
    EXPECT_EQ(GameGlobalData::CurPassLeveList, (std::vector<int>{0, 0, 0}));
}

TEST_F(GameDataManagerTest, EverySavedValueComesBackInTheNextProcess) {
    SetChapters({2, 3, 1});
    GameDataManager::Instance().InitData();
    GameGlobalData::gold = 1234.5;
    // 0.1 has no exact binary form, so the exact comparison after the restart also shows that no
    // precision is lost on disk.
    GameGlobalData::diamond = 0.1F;
    GameGlobalData::isSound = false;
    GameGlobalData::IsShake = true;
    GameGlobalData::UnLockLevelID = 3;
    GameGlobalData::CurEnterLevelID = 2;
    GameGlobalData::CurWeaponType = 1;
    GameGlobalData::CurPassLeveList = {2, 3, 0};
    auto& upgrades = PlayerUpgradeManager::Instance();
    upgrades.upgradeHpTimes = 4;
    upgrades.upgradeAckTimes = 5;
    upgrades.upgradeDefTimes = 6;
    // Never saved: every process starts them afresh.
    GameGlobalData::CurSelectChapter = 2;
    // Set away from its start value, so the check after the restart can tell that it was not
    // saved.
    GameGlobalData::CurLevelIsPass = true;
    ASSERT_TRUE(GameDataManager::Instance().SaveData());

    Restart();
    EXPECT_EQ(GameGlobalData::gold, 1234.5);
    EXPECT_EQ(GameGlobalData::diamond, 0.1F);
    EXPECT_FALSE(GameGlobalData::isSound);
    EXPECT_TRUE(GameGlobalData::IsShake);
    EXPECT_EQ(GameGlobalData::UnLockLevelID, 3);
    EXPECT_EQ(GameGlobalData::CurEnterLevelID, 2);
    EXPECT_EQ(GameGlobalData::CurWeaponType, 1);
    EXPECT_EQ(GameGlobalData::CurPassLeveList, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(upgrades.GetUpgradeHpTimes(), 4);
    EXPECT_EQ(upgrades.GetUpgradeAckTimes(), 5);
    EXPECT_EQ(upgrades.GetUpgradeDefTimes(), 6);
    EXPECT_EQ(GameGlobalData::CurSelectChapter, 0);
    EXPECT_FALSE(GameGlobalData::CurLevelIsPass);
    // Gold is kept as text, not as a float like the diamonds, so a double survives in full.
    EXPECT_EQ(engine::prefs::Store().GetString("GameGold"), "1234.5");
}

TEST_F(GameDataManagerTest, ChapterProgressIsOneKeyPerChapterWithoutACount) {
    SetChapters({1, 1, 1, 1, 1});
    GameDataManager::Instance().InitData();
    GameGlobalData::CurPassLeveList = {1, 1, 1, 1, 0};
    ASSERT_TRUE(GameDataManager::Instance().SaveData());
    const auto& store = engine::prefs::Store();
    // Five chapters use the suffixes 0 to 4, so the first key that must be absent ends in 5.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(store.HasKey("GameCurLevelId" + std::to_string(i))) << i;
    EXPECT_FALSE(store.HasKey("GameCurLevelId5"));
    EXPECT_FALSE(store.HasKey("GameCurLevelIdCount"));
}

TEST_F(GameDataManagerTest, ProgressOfChaptersTheTableNoLongerHasIsIgnoredButKept) {
    SetChapters({1, 1, 1, 1});
    GameDataManager::Instance().InitData();
    GameGlobalData::CurPassLeveList = {1, 1, 1, 1};
    ASSERT_TRUE(GameDataManager::Instance().SaveData());

    SetChapters({1, 1});  // an older table
    Restart();
    EXPECT_EQ(GameGlobalData::CurPassLeveList, (std::vector<int>{1, 1}));
    // Saves while only two chapters are known. It must leave the keys of chapters 2 and 3 alone,
    // as the next step reads them back.
    ASSERT_TRUE(GameDataManager::Instance().SaveData());

    SetChapters({1, 1, 1, 1, 1});  // a newer one: the old entries are still there, the new chapter is 0
    Restart();
    // The first four entries come from the store; the fifth has no key yet and reads as 0.
    EXPECT_EQ(GameGlobalData::CurPassLeveList, (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(GameDataManagerTest, ASaveIsTracedWithTheKeysWritten) {
    SetChapters({1, 1});
    GameDataManager::Instance().InitData();
    // Installed after InitData, so the single line expected below can only come from the save.
    auto sink = std::make_shared<engine::trace::MemorySink>();
    engine::trace::SetSink(sink);
    const bool saved = GameDataManager::Instance().SaveData();
    // Detached before the assertions, so a failing one cannot leave this sink installed for later
    // tests.
    engine::trace::SetSink(nullptr);
    ASSERT_TRUE(saved);
    ASSERT_EQ(sink->lines.size(), 1U);
    EXPECT_EQ(sink->lines[0]["ev"], "save");
    const auto& keys = sink->lines[0]["keys"];
    // Two of the twelve keys belong to the two chapters, GameCurLevelId0 and GameCurLevelId1. The
    // count therefore changes with the table set above and with every value added to the save.
    ASSERT_EQ(keys.size(), 12U);
    EXPECT_EQ(keys.front(), "GameGold");
    EXPECT_EQ(keys.back(), "GameCurLevelId1");
    for (const auto& key : keys) EXPECT_TRUE(engine::prefs::Store().HasKey(key.get<std::string>())) << key;
}

TEST_F(GameDataManagerTest, SavingTwiceWithoutChangesWritesTheSameFile) {
    SetChapters({2});
    GameDataManager::Instance().InitData();
    ASSERT_TRUE(GameDataManager::Instance().SaveData());
    // Keeps the bytes of the first save, so the second is compared as a whole file, including the
    // order of its entries.
    const std::string first = ReadFile(PrefsFile());
    ASSERT_TRUE(GameDataManager::Instance().SaveData());
    EXPECT_EQ(ReadFile(PrefsFile()), first);
    EXPECT_FALSE(first.empty());
}

TEST_F(GameDataManagerTest, ACorruptSaveGivesDefaultsAndStaysOnDisk) {
    SetChapters({2, 2});
    {
        // The inner block closes the stream, which flushes the text to disk before Open reads it.
        std::ofstream out(PrefsFile(), std::ios::binary);
        out << "flankfist-prefs\t1\ns\tGameGold\t5000\n";  // cut off before its end marker
    }
    const auto opened = engine::prefs::Open(PrefsFile());
    ASSERT_EQ(opened.status, engine::prefs::LoadStatus::MovedAside);
    GameDataManager::Instance().InitData();
    EXPECT_EQ(GameGlobalData::gold, 1000.0);
    // Nothing is salvaged from the damaged file: even its readable gold entry of 5000 gives way to
    // the default of 1000.
    EXPECT_EQ(GameGlobalData::CurPassLeveList, (std::vector<int>{0, 0}));

    GameGlobalData::gold = 1100;
    ASSERT_TRUE(GameDataManager::Instance().SaveData());
    // The new save goes to the usual path, while the damaged bytes stay unchanged under the path
    // that Open reported.
    EXPECT_EQ(ReadFile(opened.movedTo), "flankfist-prefs\t1\ns\tGameGold\t5000\n");
    Restart();
    EXPECT_EQ(GameGlobalData::gold, 1100.0);
}

TEST_F(GameDataManagerTest, AFailedSaveIsReported) {
    SetChapters({1});
    { std::ofstream(folder.Path() / "file") << "x"; }
    // "file" is a regular file, so no folder of that name can be created and writing below it has
    // to fail.
    engine::prefs::Open(folder.Path() / "file" / "prefs.txt");  // its folder cannot be made
    GameDataManager::Instance().InitData();
    // Drops whatever opening the bad path reported, so the one problem counted below belongs to
    // SaveData.
    problems.clear();
    EXPECT_FALSE(GameDataManager::Instance().SaveData());
    EXPECT_EQ(problems.size(), 1U);
}

// Reset writes the fresh-install save in one go: read back in a new process it is a fresh
// install, and the keys that are not progress (the settings) are still there.
TEST_F(GameDataManagerTest, ResetProgressWritesTheFreshInstallSaveAndKeepsTheSettings) {
    SetChapters({2, 3});
    GameDataManager::Instance().InitData();
    GameGlobalData::gold = 77.0;
    GameGlobalData::UnLockLevelID = 2;
    GameGlobalData::CurPassLeveList = {2, 1};
    PlayerUpgradeManager::Instance().upgradeAckTimes = 3;
    ASSERT_TRUE(GameDataManager::Instance().SaveData());
    // Written straight to the store, past the progress holders, to stand for a key that the reset
    // must not touch.
    engine::prefs::Store().SetFloat("Settings.MusicVolume", 0.25F);

    ASSERT_TRUE(GameDataManager::Instance().ResetProgress());
    EXPECT_EQ(GameGlobalData::gold, 1000.0) << "the live values are the fresh ones at once";
    EXPECT_EQ(GameGlobalData::CurPassLeveList, (std::vector<int>{0, 0}));

    // The checks above saw only the live values; after the restart the same defaults must come
    // from the file.
    Restart();
    EXPECT_EQ(GameGlobalData::gold, 1000.0);
    EXPECT_EQ(GameGlobalData::UnLockLevelID, 1);
    EXPECT_EQ(GameGlobalData::CurPassLeveList, (std::vector<int>{0, 0}));
    EXPECT_EQ(PlayerUpgradeManager::Instance().GetUpgradeAckTimes(), 0);
    EXPECT_FLOAT_EQ(engine::prefs::Store().GetFloat("Settings.MusicVolume", 1.0F), 0.25F);
}

}  // namespace
}  // namespace flankfist
