// A save killed at any moment must leave the complete old file or the complete new one. A child
// process saves two alternating stores in a loop and is killed with SIGKILL at a random (seeded)
// moment; the file left behind must be exactly one of the two saves, byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "engine/prefs/PrefsStore.h"
#include "tests/engine/prefs/TempFolder.h"

namespace engine::prefs {
namespace {

// Big enough that writing takes most of a save, different in size and bytes between generations.
PrefsMap Generation(int generation) {
    return {{"generation", generation},
            {"payload", std::string(static_cast<std::size_t>(250000 + generation * 20000), generation == 0 ? 'a' : 'b')},
            {"ratio", generation == 0 ? 0.25F : 0.75F}};
}

void Fill(PrefsStore& store, int generation) {
    for (const auto& [key, value] : Generation(generation)) {
        std::visit(
            [&store, &key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) store.SetInt(key, v);
                if constexpr (std::is_same_v<V, float>) store.SetFloat(key, v);
                if constexpr (std::is_same_v<V, std::string>) store.SetString(key, v);
            },
            value);
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Saves generation 0, 1, 0, 1, ... and writes one byte to `progressFd` after each save.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int progressFd) {
    PrefsStore store(file);
    for (int generation = 1;; generation = 1 - generation) {
        Fill(store, generation);
        if (!store.Save()) ::_exit(2);
        const char done = static_cast<char>('0' + generation);
        if (::write(progressFd, &done, 1) != 1) ::_exit(3);
    }
}

TEST(AtomicSave, AKilledSaveLeavesTheOldOrTheNewFileComplete) {
    // In memory when the machine offers it: syncing to a real disk takes so long that nearly every
    // kill would land in the sync rather than in the write, where a non-atomic save breaks.
    const std::filesystem::path memoryFolder = "/dev/shm";
    testing::TempFolder folder(std::filesystem::is_directory(memoryFolder) ? memoryFolder
                                                                           : std::filesystem::temp_directory_path());
    const auto file = folder.Path() / "prefs.txt";
    {
        PrefsStore first(file);
        Fill(first, 0);
        ASSERT_TRUE(first.Save());
    }
    const std::string saves[] = {SerializePrefs(Generation(0)), SerializePrefs(Generation(1))};

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> savesBeforeKill(1, 3);
    std::uniform_real_distribution<double> fractionOfASave(0.0, 1.0);
    std::chrono::microseconds saveTime{0};
    int seen[2] = {0, 0};
    constexpr int ROUNDS = 40;
    for (int round = 0; round < ROUNDS; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Let a few saves finish, then kill somewhere inside a later one.
        const int wait = savesBeforeKill(random);
        auto last = std::chrono::steady_clock::now();
        for (int done = 0; done < wait; ++done) {
            char progress = 0;
            ASSERT_EQ(::read(pipeFds[0], &progress, 1), 1) << "the saving child stopped";
            const auto now = std::chrono::steady_clock::now();
            if (done > 0) saveTime = std::chrono::duration_cast<std::chrono::microseconds>(now - last);
            last = now;
        }
        if (saveTime.count() > 0) {
            std::this_thread::sleep_for(saveTime * fractionOfASave(random));
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ::close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << " status " << status;

        const std::string left = ReadFile(file);
        const int which = left == saves[0] ? 0 : left == saves[1] ? 1 : -1;
        ASSERT_NE(which, -1) << "round " << round << ": the file is neither save (" << left.size() << " bytes)";
        ++seen[which];

        PrefsStore reloaded(file);
        ASSERT_EQ(reloaded.Load().status, LoadStatus::Loaded);
        EXPECT_EQ(reloaded.GetInt("generation", -1), which);
    }
    // Both outcomes turning up shows the kills landed at different points of the save loop.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

}  // namespace
}  // namespace engine::prefs
