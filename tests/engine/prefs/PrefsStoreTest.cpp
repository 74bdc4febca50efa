/*
 * Exercises PrefsStore against real files, from plain round trips to damaged, blocked, unreadable
 * and half-written ones. The fixture gives each test its own folder and collects the log messages
 * that are not Info, so a test can demand either silence or an exact number of reports. Results
 * are checked through a second store or the raw bytes on disk where a value still held in memory
 * could pass for a saved one. The tests that use the process-wide Store() finish with Open({}), so
 * that their values do not reach later tests.
 */
#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine::prefs {
namespace {

// A file that cannot be opened reads as an empty string, so comparing the result with non-empty
// bytes also proves that the file is there.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Folder entries come in no fixed order, so callers compare the result with at most one expected
// path.
std::vector<std::filesystem::path> MovedAsideCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetConsoleEnabled(false);
        // The lambda holds this, so TearDown has to remove the listener before the fixture is
        // destroyed. The text arrives as a view and is copied into _problems to outlive the call.
        _listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) _problems.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::log::RemoveListener(_listener);
        engine::log::SetConsoleEnabled(true);
    }

    std::filesystem::path File() const { return _folder.Path() / "prefs.txt"; }

    testing::TempFolder _folder;
    std::vector<std::string> _problems;
    int _listener = 0;
};

TEST_F(PrefsStoreTest, ValuesSurviveSaveAndLoad) {
    PrefsStore store(File());
    // The values are chosen to be hard to write as text: 0.1F has no exact binary form yet must
    // come back bit for bit, and the string holds quotes, a line break and multi-byte characters
    // in a file format made of lines.
    store.SetInt("GameUnLockLevelID", 3);
    store.SetFloat("GameDiamond", 0.1F);
    store.SetString("GameGold", "say \"hi\"\n金币");
    ASSERT_TRUE(store.Save());

    PrefsStore reloaded(File());
    EXPECT_EQ(reloaded.Load().status, LoadStatus::Loaded);
    EXPECT_EQ(reloaded.GetInt("GameUnLockLevelID"), 3);
    EXPECT_EQ(reloaded.GetFloat("GameDiamond"), 0.1F);
    EXPECT_EQ(reloaded.GetString("GameGold"), "say \"hi\"\n金币");
    EXPECT_TRUE(_problems.empty());
}

TEST_F(PrefsStoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    PrefsStore store(File());
    store.SetString("key", "text");
    // The key exists but holds a string, so the number getters return the caller's default instead
    // of trying to convert the text.
    EXPECT_EQ(store.GetInt("key", 7), 7);
    EXPECT_EQ(store.GetFloat("key", 1.5F), 1.5F);
    EXPECT_EQ(store.GetInt("absent", -4), -4);
    EXPECT_EQ(store.GetString("absent", "dflt"), "dflt");

    store.SetInt("key", 5);  // another type replaces the value
    EXPECT_EQ(store.GetInt("key"), 5);
    EXPECT_EQ(store.GetString("key", "none"), "none");
}

TEST_F(PrefsStoreTest, HasKeyAndDeleteKey) {
    PrefsStore store(File());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    // Deleting a key that does not exist must do nothing.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
    PrefsStore reloaded(File());
    reloaded.Load();
    EXPECT_FALSE(reloaded.HasKey("a"));
}

TEST_F(PrefsStoreTest, AMissingFileIsAFreshStart) {
    PrefsStore store(File());
    // A first start is told apart from a damaged file: the status is Missing and nothing is logged
    // as a problem.
    EXPECT_EQ(store.Load().status, LoadStatus::Missing);
    EXPECT_FALSE(store.HasKey("GameGold"));
    EXPECT_TRUE(_problems.empty());
}

TEST_F(PrefsStoreTest, LoadReplacesWhatIsInMemory) {
    PrefsStore store(File());
    store.SetInt("saved", 1);
    ASSERT_TRUE(store.Save());
    // This value is set after the save, so it exists in memory alone and the load has to drop it
    // rather than merge the file into it.
    store.SetInt("unsaved", 2);
    store.Load();
    EXPECT_TRUE(store.HasKey("saved"));
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(PrefsStoreTest, SaveCreatesMissingFolders) {
    PrefsStore store(_folder.Path() / "deep" / "er" / "prefs.txt");
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    PrefsStore reloaded(_folder.Path() / "deep" / "er" / "prefs.txt");
    EXPECT_EQ(reloaded.Load().status, LoadStatus::Loaded);
    EXPECT_EQ(reloaded.GetInt("a"), 1);
}

TEST_F(PrefsStoreTest, ACorruptFileGivesDefaultsAndIsKeptOnDisk) {
    const std::string garbage = "flankfist-prefs\t1\ni\tGameUnLockLevelID\t9\n";  // cut short: no end marker
    WriteFile(File(), garbage);

    PrefsStore store(File());
    const LoadResult result = store.Load();
    EXPECT_EQ(result.status, LoadStatus::MovedAside);
    EXPECT_FALSE(store.HasKey("GameUnLockLevelID"));
    // One report has to name both the original file and the place it went, so that the player can
    // find the copy.
    ASSERT_EQ(_problems.size(), 1U);
    EXPECT_NE(_problems[0].find(File().string()), std::string::npos);
    EXPECT_NE(_problems[0].find(result.movedTo.string()), std::string::npos);

    // The player's bytes are kept, under a name that carries the date.
    ASSERT_EQ(MovedAsideCopies(_folder.Path()), std::vector<std::filesystem::path>{result.movedTo});
    EXPECT_EQ(ReadFile(result.movedTo), garbage);
    EXPECT_FALSE(std::filesystem::exists(File()));

    // Playing on and saving writes a fresh file and leaves the kept copy alone.
    store.SetInt("GameUnLockLevelID", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(result.movedTo), garbage);
    PrefsStore reloaded(File());
    EXPECT_EQ(reloaded.Load().status, LoadStatus::Loaded);
    EXPECT_EQ(reloaded.GetInt("GameUnLockLevelID"), 2);
}

TEST_F(PrefsStoreTest, TwoCorruptFilesInOneSecondAreBothKept) {
    // The two loads run back to back, so a name built from the time alone could come out the same
    // twice. The second move must find a free name instead of replacing the first copy.
    WriteFile(File(), "first");
    PrefsStore store(File());
    const auto first = store.Load();
    WriteFile(File(), "second");
    const auto second = store.Load();
    ASSERT_EQ(first.status, LoadStatus::MovedAside);
    ASSERT_EQ(second.status, LoadStatus::MovedAside);
    EXPECT_NE(first.movedTo, second.movedTo);
    EXPECT_EQ(ReadFile(first.movedTo), "first");
    EXPECT_EQ(ReadFile(second.movedTo), "second");
}

TEST_F(PrefsStoreTest, AFolderInPlaceOfTheFileIsMovedAside) {
    // This makes a non-empty folder at the very path where the store expects its file. It has to
    // be moved whole, contents included, which frees the path for the save below.
    std::filesystem::create_directories(File() / "inside");
    PrefsStore store(File());
    const auto result = store.Load();
    EXPECT_EQ(result.status, LoadStatus::MovedAside);
    EXPECT_TRUE(std::filesystem::is_directory(result.movedTo / "inside"));
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
}

// Makes a folder refuse renames and new files for as long as it lives: read-only for an ordinary
// user; immutable for root, whom permissions do not stop.
class LockedFolder {
public:
    explicit LockedFolder(const std::filesystem::path& folder) : _folder(folder) {
        if (::geteuid() != 0) {
            // Without the write permission, entries can still be listed and opened but not
            // created, renamed or removed.
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            _locked = true;
            return;
        }
        // The descriptor stays open for the object's whole life: the destructor clears the flag
        // through it, and a valid _fd is also how it knows that the root branch was taken.
        _fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int flags = 0;
        if (_fd >= 0 && ::ioctl(_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            // The flags are read first and written back with one bit added, so the folder's other
            // flags survive. A file system without such flags makes a call fail, which leaves
            // _locked false and lets the test skip itself.
            _locked = ::ioctl(_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~LockedFolder() {
        // The lock must be undone before the fixture's TempFolder is destroyed, since neither an
        // immutable nor a read-only folder lets its entries be removed.
        if (_fd >= 0) {
            int flags = 0;
            if (::ioctl(_fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(_fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(_fd);
        } else if (_locked) {
            std::filesystem::permissions(_folder, std::filesystem::perms::owner_all);
        }
    }
    // A copy would unlock the folder and close the same descriptor a second time.
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool Locked() const { return _locked; }

private:
    std::filesystem::path _folder;
    int _fd = -1;
    bool _locked = false;
};

TEST_F(PrefsStoreTest, AFileThatCanBeNeitherReadNorMovedIsNeverOverwritten) {
    const std::string only = "the only copy, damaged";
    WriteFile(File(), only);
    PrefsStore store(File());
    {
        // The file is written before this point because a locked folder takes no new files. The
        // inner scope ends the lock before the save, so the refusal below comes from what the
        // store remembers and not from the folder.
        LockedFolder lock(_folder.Path());
        if (!lock.Locked()) GTEST_SKIP() << "cannot lock a folder on this file system";
        EXPECT_EQ(store.Load().status, LoadStatus::Blocked);
    }
    // Even with the folder writable again, this session never writes over the player's file.
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadFile(File()), only);
    EXPECT_TRUE(MovedAsideCopies(_folder.Path()).empty());
    EXPECT_EQ(_problems.size(), 2U);  // the failed move, the refused save
}

// Regression: every save killed mid-write left its temporary file behind, for good.
TEST_F(PrefsStoreTest, TemporariesOfKilledSavesAreRemovedAtTheNextLoadAndNothingElse) {
    WriteFile(File(), "flankfist-prefs\t1\ni\ta\t1\nend\t1\n");
    const std::filesystem::path folder = _folder.Path();
    // These two names carry the store's own file name, ".tmp." and exactly six letters or digits,
    // and nobody holds them locked, so they count as leftovers.
    WriteFile(folder / "prefs.txt.tmp.Ab12Cd", "half a save");
    WriteFile(folder / "prefs.txt.tmp.zz99ZZ", "another");
    // Each name misses the pattern in one way: five characters, seven characters, another file's
    // name, a hyphen, or no temporary name at all. The last one fits the pattern and is spared
    // just because of its lock.
    const std::vector<std::string> kept = {"prefs.txt.tmp.short", "prefs.txt.tmp.Ab12Cd7", "other.txt.tmp.Ab12Cd",
                                           "prefs.txt.tmp.Ab-2Cd", "notes.txt", "prefs.txt.tmp.Live00"};
    for (const std::string& name : kept) WriteFile(folder / name, "not ours to remove");
    // A save in progress holds its temporary file locked (flock locks of two opened descriptions
    // exclude each other even within one process).
    const int live = ::open((folder / "prefs.txt.tmp.Live00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    // The lock has to be held until Load returns; closing the descriptor earlier would release it
    // and turn the file into a leftover.
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    PrefsStore store(File());
    const LoadResult result = store.Load();
    ::close(live);
    EXPECT_EQ(result.status, LoadStatus::Loaded);
    EXPECT_EQ(result.staleTemporaries, 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.txt.tmp.Ab12Cd"));
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.txt.tmp.zz99ZZ"));
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_EQ(store.GetInt("a"), 1);
}

// Regression: a save the game may not read was taken for a corrupt one, moved aside, and play
// started from defaults. It must be left alone and the store must refuse to save over it.
TEST_F(PrefsStoreTest, ASaveTheSystemWillNotLetUsReadIsLeftAloneAndNeverOverwritten) {
    const std::string save = "flankfist-prefs\t1\ni\tGameUnLockLevelID\t4\nend\t1\n";
    WriteFile(File(), save);
    std::filesystem::permissions(File(), std::filesystem::perms::none);
    // Root reads anything, so the load runs in a child that is an ordinary user.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through its exit code, since a failed expectation here would be
        // recorded in the child's memory and lost to the parent. It leaves by _exit and never
        // returns into the test, where destroying the fixture would delete the folder the parent
        // still has to check.
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(10);
        PrefsStore store(File());
        const LoadResult result = store.Load();
        if (result.status != LoadStatus::Unreadable) ::_exit(11);
        if (result.problem.find(File().string() + ": Permission denied") == std::string::npos) ::_exit(12);
        store.SetInt("GameUnLockLevelID", 1);
        if (store.Save() || store.LastSaveError().empty()) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this must hold before WEXITSTATUS means
    // anything.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no setuid, 11: status, 12: message, 13: saved anyway";
    // Without this an ordinary user could not read the file back for the comparison.
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadFile(File()), save);
    EXPECT_TRUE(MovedAsideCopies(_folder.Path()).empty());
}

TEST_F(PrefsStoreTest, AFailedSaveKeepsTheOldFileAndTheValuesInMemory) {
    PrefsStore good(File());
    good.SetInt("a", 1);
    ASSERT_TRUE(good.Save());
    const std::string before = ReadFile(File());

    // A file where the folder should be: the folder cannot be made, so the save fails.
    WriteFile(_folder.Path() / "blocker", "x");
    PrefsStore store(_folder.Path() / "blocker" / "prefs.txt");
    store.SetInt("a", 2);
    EXPECT_FALSE(store.Save());
    // The failed save must not cost the player the values in memory.
    EXPECT_EQ(store.GetInt("a"), 2);
    ASSERT_EQ(_problems.size(), 1U);
    EXPECT_NE(_problems[0].find("blocker"), std::string::npos);
    EXPECT_EQ(ReadFile(File()), before);
}

// A store built without a path has nowhere to write, and Save reports that as a failure. The next
// test covers the store from OpenInMemory, whose File() is empty too but whose Save succeeds.
TEST_F(PrefsStoreTest, AStoreWithoutAFileRefusesToSave) {
    PrefsStore store;
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(_problems.size(), 1U);
}

TEST_F(PrefsStoreTest, AnInMemoryStoreSavesWithoutWritingAndKeepsItsValues) {
    // This value is planted to show that OpenInMemory starts an empty store instead of keeping the
    // old values.
    Store().SetInt("left over", 1);
    OpenInMemory();
    EXPECT_FALSE(Store().HasKey("left over"));
    Store().SetInt("GameUnLockLevelID", 3);
    EXPECT_TRUE(Store().Save());
    EXPECT_TRUE(Store().LastSaveError().empty());
    EXPECT_EQ(Store().GetInt("GameUnLockLevelID"), 3);
    EXPECT_TRUE(Store().File().empty());
    EXPECT_TRUE(_problems.empty());
    Open({});
}

TEST_F(PrefsStoreTest, SavingLeavesNoTemporaryFilesBehind) {
    PrefsStore store(File());
    // Saving repeatedly covers both the first save, which creates the file, and later ones, which
    // replace it.
    for (int i = 0; i < 3; ++i) {
        store.SetInt("a", i);
        ASSERT_TRUE(store.Save());
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(_folder.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"prefs.txt"});
}

TEST_F(PrefsStoreTest, OpenMakesTheProcessStoreAndDropsThePreviousOne) {
    Store().SetInt("left over", 1);
    {
        // The file is written by a separate store, so the process store can know the level just
        // from loading it in Open.
        PrefsStore seed(File());
        seed.SetInt("GameUnLockLevelID", 4);
        ASSERT_TRUE(seed.Save());
    }
    EXPECT_EQ(Open(File()).status, LoadStatus::Loaded);
    EXPECT_EQ(Store().GetInt("GameUnLockLevelID"), 4);
    EXPECT_FALSE(Store().HasKey("left over"));
    EXPECT_EQ(Store().File(), File());
    Open({});  // leave no file-backed store to later tests
}

}  // namespace
}  // namespace engine::prefs
