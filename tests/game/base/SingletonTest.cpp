/*
 * Checks how Singleton makes, keeps and forgets its instances: one on first use, a new one after
 * ForgetSingletons, and a single one when threads race for the first. Each test has a manager type
 * of its own, because instances and static counters outlast the test that made them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "game/base/Singleton.h"

namespace flankfist {
namespace {

// Private constructor, as the game's managers have it: only Singleton<CountingManager> can make one.
class CountingManager : public Singleton<CountingManager> {
public:
    // Counts for the whole process, so the test's first check holds only while nothing else asks
    // for this type.
    static inline int constructions = 0;
    int value = 0;

private:
    friend class Singleton<CountingManager>;
    CountingManager() { ++constructions; }
};

TEST(SingletonTest, InstanceIsMadeOnceOnFirstUseAndKeepsItsState) {
    EXPECT_EQ(CountingManager::constructions, 0) << "nothing touched the manager yet";

    CountingManager& first = CountingManager::Instance();
    first.value = 42;
    CountingManager& second = CountingManager::Instance();

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.value, 42);
    EXPECT_EQ(CountingManager::constructions, 1);
}

class ForgottenManager : public Singleton<ForgottenManager> {
public:
    int value = 0;

private:
    friend class Singleton<ForgottenManager>;
    ForgottenManager() = default;
};

TEST(SingletonTest, AForgottenManagerIsMadeAfreshOnItsNextUseAndTheOldOneIsLeftAlone) {
    ForgottenManager& old = ForgottenManager::Instance();
    old.value = 7;

    ForgetSingletons();
    ForgottenManager& fresh = ForgottenManager::Instance();

    EXPECT_NE(&fresh, &old);
    EXPECT_EQ(fresh.value, 0);
    EXPECT_EQ(old.value, 7) << "the old instance is never destroyed";
    EXPECT_EQ(&ForgottenManager::Instance(), &fresh);
    // Both earlier instances are still alive here, so the third cannot be given an address one of
    // them had, and comparing addresses is a sound check.
    ForgetSingletons();
    EXPECT_NE(&ForgottenManager::Instance(), &fresh) << "forgotten again after being made again";
    // Deleting is possible only after the second forgetting: Instance now gives the third object
    // and no longer reaches these two.
    delete &old;  // what the process would keep to its end
    delete &fresh;
}

// Slow to build, so threads that ask together really overlap inside the first construction.
class SlowManager : public Singleton<SlowManager> {
public:
    // Atomic because, should the guard fail, several threads would be in the constructor at once.
    static inline std::atomic<int> constructions = 0;

private:
    friend class Singleton<SlowManager>;
    SlowManager() {
        ++constructions;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

TEST(SingletonTest, ThreadsAskingTogetherShareOneInstance) {
    constexpr int kThreads = 8;
    std::atomic<int> ready = 0;
    std::vector<SlowManager*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            ++ready;
            // No thread asks before all eight are running; otherwise the first could finish
            // building before the last had started.
            while (ready.load() < kThreads) {
                std::this_thread::yield();
            }
            // Each thread writes only its own slot and the vector never grows, so no lock is
            // needed; the slots are read after the joins.
            seen[static_cast<std::size_t>(i)] = &SlowManager::Instance();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    EXPECT_EQ(SlowManager::constructions.load(), 1);
    for (SlowManager* instance : seen) {
        EXPECT_EQ(instance, seen.front());
    }
}

}  // namespace
}  // namespace flankfist
